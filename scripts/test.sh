#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them all, after a short run of the fuzz
# harnesses (scripts/fuzz.sh) where clang is installed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
# ccache, where installed, makes a re-run after a small change quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
echo "test.sh: building the sanitized tests in build/test" >&2
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLORVALE_SANITIZE=ON -DLORVALE_TESTS=ON \
      "${launcher[@]}" >/dev/null
cmake --build "$root/build/test"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Mesa's OpenGL driver keeps some memory for the whole run: not ours to report (see the file).
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
# A short run of every fuzz harness at once, where clang is installed
# (LORVALE_FUZZ_SECONDS sets how long; 0 skips them).
fuzz_status=0
fuzz_seconds="${LORVALE_FUZZ_SECONDS:-60}"
if command -v clang++ >/dev/null && [ "$fuzz_seconds" != 0 ]; then
  bash "$root/scripts/fuzz.sh" "$fuzz_seconds" || fuzz_status=$?
fi
echo "test.sh: running the tests (ctest)" >&2
cd "$root/build/test"
if ! ctest --output-on-failure -j "$(nproc)"; then
  # LeakSanitizer's own tracer can crash at exit ("Tracer caught signal 11") while a driver thread ends at the
  # same moment: a fault of the tool, not of the test. Only then are the failed tests run once more.
  if grep -q "LeakSanitizer has encountered a fatal error" Testing/Temporary/LastTest.log; then
    echo "test.sh: LeakSanitizer itself crashed in a test; running the failed tests once more" >&2
    ctest --output-on-failure --rerun-failed
  else
    exit 1
  fi
fi
if [ "$fuzz_status" != 0 ]; then
  echo "test.sh: the fuzz harnesses reported a finding (see above)" >&2
  exit "$fuzz_status"
fi
