#!/usr/bin/env bash
# Builds the libFuzzer harnesses and runs each of them at the same time for the given number of
# seconds (default 60).
#   bash scripts/fuzz.sh [SECONDS] [HARNESS...]
# Harnesses: save_decode_fuzz, save_store_fuzz, preferences_fuzz, game_load_fuzz, csv_fuzz, content_cache_fuzz.
# They are built in the sanitized tree of scripts/test.sh (build/test) when that tree has them
# (it is built with clang), else in a tree of their own, build/fuzz; LORVALE_FUZZ_TREE names
# another. The corpus grows in TREE/corpus/NAME; a finding is written to TREE/findings/NAME/
# and makes the script exit with 1. Replay one with
#   TREE/fuzz/NAME TREE/findings/NAME/crash-...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
harnesses=("$@")
[ "${#harnesses[@]}" -gt 0 ] || harnesses=(save_decode_fuzz save_store_fuzz preferences_fuzz game_load_fuzz csv_fuzz content_cache_fuzz)
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is not installed" >&2; exit 2; }

build="${LORVALE_FUZZ_TREE:-}"
if [ -z "$build" ]; then
  build="$root/build/fuzz"
  grep -qs '^LORVALE_FUZZ:BOOL=ON' "$root/build/test/CMakeCache.txt" && build="$root/build/test"
fi
if ! grep -qs '^LORVALE_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  echo "fuzz.sh: configuring the sanitized clang tree $build" >&2
  bash "$root/scripts/sanitized-tree.sh" "$build" -DLORVALE_TESTS=OFF
fi
echo "fuzz.sh: building the fuzz harnesses in $build" >&2
cmake --build "$build" -j "${LORVALE_JOBS:-$(nproc)}" --target lorvale lorvale_import "${harnesses[@]}"

echo "fuzz.sh: running ${#harnesses[@]} harnesses for ${seconds} s" >&2
# Seeds: the shipped databases, and a real save and preferences made by a short run.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/run" "$seeds/save_decode_fuzz" "$seeds/save_store_fuzz" "$seeds/preferences_fuzz" "$seeds/game_load_fuzz" \
         "$seeds/csv_fuzz" "$seeds/content_cache_fuzz"
"$build/app/lorvale" --data-dir "$seeds/run" --seconds 3 >/dev/null 2>&1
cp "$root/data/Data.json" "$root/data/InitialDatabase.json" "$seeds/run/SaveData" "$seeds/save_decode_fuzz/"
head -c 512 /dev/zero | tr '\0' '\1' > "$seeds/save_store_fuzz/ones"
cp "$seeds/run/preferences.json" "$seeds/preferences_fuzz/"
{ printf '\000'; cat "$root/data/Data.json"; } > "$seeds/game_load_fuzz/version0"
{ printf '\001'; cat "$seeds/run/SaveData"; } > "$seeds/game_load_fuzz/version1"
"$build/tools/lorvale_import" export "$root/data/species.json" "$seeds/csv_fuzz/species.csv" >/dev/null
# The content cache starts from nothing: the harness's own round trip finds the file's shape.
printf '\000\001\000\000\000\377\377\377\377\001\000\000\000\000\000\000\000\013' > "$seeds/content_cache_fuzz/header"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
for name in "${harnesses[@]}"; do
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  # The whole game starts in each run of game_load_fuzz: fewer, slower runs.
  limits=(-timeout=25 -max_len=65536)
  [ "$name" = game_load_fuzz ] && limits=(-timeout=90 -max_len=16384)
  "$build/fuzz/$name" -max_total_time="$seconds" "${limits[@]}" -rss_limit_mb=4096 \
      -artifact_prefix="$build/findings/$name/" -print_final_stats=1 \
      "$build/corpus/$name" "$seeds/$name" >"$build/findings/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!harnesses[@]}"; do
  name="${harnesses[$i]}"
  if wait "${pids[$i]}"; then
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$name.log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz: $name: no finding in ${seconds} s ($runs runs)"
  else
    echo "fuzz: $name: FINDING, see $build/findings/$name.log" >&2
    tail -n 30 "$build/findings/$name.log" >&2
    status=1
  fi
done
exit "$status"
