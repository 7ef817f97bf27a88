#!/usr/bin/env bash
# Installs what is missing, builds one sanitized tree (build/test: AddressSanitizer and
# UndefinedBehaviorSanitizer, with clang also the fuzz harnesses; see scripts/sanitized-tree.sh),
# runs a short pass of the fuzz harnesses and then every test.
#   LORVALE_FUZZ_SECONDS  how long each fuzz harness runs (default 60; 0 skips them)
#   LORVALE_JOBS          parallel build steps and tests (default: the cores this process may use,
#                         at most one for each GiB of free memory)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/test"
started=$SECONDS
took() { local s=$((SECONDS - $1)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }
step() { echo "test.sh [$(took "$started")]: $*" >&2; }

step "installing what is missing (scripts/install-deps.sh)"
bash "$root/scripts/install-deps.sh"
[[ "${LORVALE_JOBS:-1}" =~ ^[1-9][0-9]*$ ]] || { echo "test.sh: LORVALE_JOBS must be a whole number above 0, not '$LORVALE_JOBS'" >&2; exit 2; }
# How many compilers or tests run at once: one a core that this process may use (nproc follows
# taskset and a container's limit), but no more than one for each GiB of memory free now, as a
# sanitized compile or test takes up to some 750 MB, and a machine that runs short of memory
# crawls for everyone on it. LORVALE_JOBS sets the number.
parallel() {
  if [ -n "${LORVALE_JOBS:-}" ]; then echo "$LORVALE_JOBS"; return; fi
  local cores free_gib
  cores="$(nproc)"
  free_gib="$(awk '/^MemAvailable:/ {print int($2 / 1048576)}' /proc/meminfo 2>/dev/null || echo "$cores")"
  [ "${free_gib:-0}" -ge 1 ] || free_gib=1
  echo $((free_gib < cores ? free_gib : cores))
}
fuzz_seconds="${LORVALE_FUZZ_SECONDS:-60}"
[[ "$fuzz_seconds" =~ ^[0-9]+$ ]] || { echo "test.sh: LORVALE_FUZZ_SECONDS must be a whole number, not '$fuzz_seconds'" >&2; exit 2; }

step "configuring build/test"
bash "$root/scripts/sanitized-tree.sh" "$build" -DLORVALE_TESTS=ON
t=$SECONDS
jobs="$(parallel)"
step "building build/test, $jobs steps at a time (ninja prints each step)"
cmake --build "$build" -j "$jobs"
build_time="$(took "$t")"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa's OpenGL driver keeps some memory for the whole run: not ours to report (see the file). The leak
# check leaves thread-local storage out of its scan (use_tls=0; see tests/CMakeLists.txt).
export LSAN_OPTIONS="use_tls=0:suppressions=$root/tests/lsan.supp:print_suppressions=0"

# The fuzz harnesses were built in the same tree where clang is installed.
fuzz_status=0
fuzz_time="skipped"
if ! grep -q '^LORVALE_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  step "clang++ is not installed: the fuzz harnesses are not built and not run"
elif [ "$fuzz_seconds" = 0 ]; then
  step "LORVALE_FUZZ_SECONDS=0: the fuzz pass is skipped"
else
  t=$SECONDS
  step "running the fuzz harnesses for $fuzz_seconds s (LORVALE_FUZZ_SECONDS)"
  LORVALE_FUZZ_TREE="$build" bash "$root/scripts/fuzz.sh" "$fuzz_seconds" || fuzz_status=$?
  fuzz_time="$(took "$t")"
fi

# Each ctest entry is one process on one thread (the unit tests a suite or a few small suites a process,
# see tests/support/gtest_groups.cmake): Mesa's software renderer draws on the test's own thread (no pool
# of driver threads a test, which at one test a core overloaded the machine).
export LP_NUM_THREADS=0
t=$SECONDS
jobs="$(parallel)"
step "running the tests (ctest, $jobs at a time)"
cd "$build"
ctest_args=(--output-on-failure -j "$jobs")
if ! ctest "${ctest_args[@]}"; then
  # LeakSanitizer's own tracer can crash at exit ("Tracer caught signal 11") while a driver thread ends at the
  # same moment: a fault of the tool, not of the test. Only then are the failed entries run once more (a unit
  # test entry holds a suite: its leak report, printed at the process's exit, is the whole entry's).
  lsan_crashed() { grep -q "LeakSanitizer has encountered a fatal error" Testing/Temporary/LastTest.log; }
  lsan_crashed || exit 1
  step "LeakSanitizer itself crashed in a test; running the failed tests once more"
  if ! ctest "${ctest_args[@]}" --rerun-failed; then
    lsan_crashed || exit 1
    # The same tool crash twice: the tests run a last time with AddressSanitizer and
    # UndefinedBehaviorSanitizer as before but without the leak check, which cannot run here.
    step "LeakSanitizer crashed again; the failed tests run once more without the leak check (they must pass so)"
    ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" ctest "${ctest_args[@]}" --rerun-failed
    step "warning: the leak check was skipped for the tests above, as LeakSanitizer could not run them"
  fi
fi
step "done: build $build_time, fuzz pass $fuzz_time, tests $(took "$t")"
if [ "$fuzz_status" != 0 ]; then
  echo "test.sh: the fuzz harnesses reported a finding (see above)" >&2
  exit "$fuzz_status"
fi
