#!/usr/bin/env bash
# Builds the benchmarks (Release, build/bench), runs them and writes the table of
# their medians, with the machine and its load, to build/bench/results/table.md.
# With --readme the table also replaces the one in README.md between its
# "bench-table" markers, so that the README shows what a run measured.
#
#   bash scripts/bench.sh [--readme] [--repetitions N] [--filter REGEX]
#
# The benchmark programs are every target bench/ builds; --filter passes a
# --benchmark_filter to each of them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readme=0
repetitions=5
filter=""
while [ $# -gt 0 ]; do
  case "$1" in
    --readme) readme=1 ;;
    --repetitions) repetitions="$2"; shift ;;
    --filter) filter="$2"; shift ;;
    *) echo "bench.sh: unknown option '$1'" >&2; exit 2 ;;
  esac
  shift
done
command -v python3 >/dev/null || { echo "bench.sh: python3 writes the table; install it" >&2; exit 1; }

build="$root/build/bench"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
echo "bench.sh: building the benchmarks in build/bench" >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLORVALE_BENCH=ON -DLORVALE_TESTS=OFF \
      "${launcher[@]}" >/dev/null
programs=()
for src in "$root"/bench/*.cpp; do programs+=("$(basename "$src" .cpp)"); done
cmake --build "$build" --target "${programs[@]}"

results="$build/results"
rm -rf "$results"
mkdir -p "$results"
load="$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
for program in "${programs[@]}"; do
  echo "bench.sh: running $program" >&2
  args=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true
        --benchmark_out="$results/$program.json" --benchmark_out_format=json)
  [ -n "$filter" ] && args+=(--benchmark_filter="$filter")
  "$build/bench/$program" "${args[@]}" >/dev/null
done

python3 - "$results" "$repetitions" "$load" "$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)" \
  > "$results/table.md" <<'PY'
import glob, json, os, sys

results, repetitions, load_before, load_after = sys.argv[1:5]
standard = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
            "aggregate_unit", "error_occurred", "error_message", "label"}
units = {"ns": "ns", "us": "µs", "ms": "ms", "s": "s"}

def number(v):
    if v == int(v) and abs(v) < 1e6:
        return str(int(v))
    for digits in (3, 2, 1):
        if abs(v) < 10 ** (4 - digits):
            return f"{v:.{digits}f}"
    return f"{v:.0f}"

context = None
rows = []
for path in sorted(glob.glob(os.path.join(results, "*.json"))):
    if os.path.getsize(path) == 0:  # no row of that program matched --filter
        continue
    with open(path) as f:
        data = json.load(f)
    context = context or data.get("context", {})
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("error_occurred"):
            rows.append((os.path.basename(path)[:-5], b["run_name"], "failed: " + b.get("error_message", ""), ""))
            continue
        counters = ", ".join(f"{k} {number(v)}" for k, v in b.items()
                             if k not in standard and isinstance(v, (int, float)))
        if b.get("label"):  # what the row found, in words (the screen of the longest frame)
            counters = f"{counters}, {b['label']}" if counters else b["label"]
        time = f"{number(b['real_time'])} {units.get(b['time_unit'], b['time_unit'])}"
        rows.append((os.path.basename(path)[:-5], b.get("run_name", b["name"]), time, counters))

cpu = "unknown processor"
try:
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                cpu = line.split(":", 1)[1].strip()
                break
except OSError:
    pass
date = (context or {}).get("date", "")
build = (context or {}).get("library_build_type", "")
print(f"Measured by `scripts/bench.sh` on {date[:10]}: {cpu}, {os.cpu_count()} cores, load average "
      f"{load_before} before and {load_after} after; medians of {repetitions} repetitions "
      f"(the benchmark library itself is a {build} build).")
print()
print("| program | benchmark | median time | counters (medians) |")
print("|---|---|---:|---|")
for program, name, time, counters in rows:
    print(f"| {program} | `{name}` | {time} | {counters} |")
PY

cat "$results/table.md"
if [ "$readme" = 1 ]; then
  python3 - "$root/README.md" "$results/table.md" <<'PY'
import sys
readme, table = sys.argv[1:3]
begin, end = "<!-- bench-table:begin -->", "<!-- bench-table:end -->"
text = open(readme, encoding="utf-8").read()
if begin not in text or end not in text:
    sys.exit("bench.sh: README.md has no bench-table markers")
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
new = open(table, encoding="utf-8").read()
open(readme, "w", encoding="utf-8").write(head + begin + "\n" + new + end + tail)
PY
  echo "bench.sh: README.md's table replaced" >&2
fi
