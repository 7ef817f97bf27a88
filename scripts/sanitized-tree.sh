#!/usr/bin/env bash
# Configures the sanitized tree that scripts/test.sh and scripts/fuzz.sh build in:
#   bash scripts/sanitized-tree.sh DIR [CMAKE-ARGS...]
# Debug, AddressSanitizer and UndefinedBehaviorSanitizer. With clang++ installed it is built with
# clang and libFuzzer's coverage instrumentation (LORVALE_FUZZ), so that one build serves the tests
# and the fuzz harnesses; without clang it is the default compiler's build without the harnesses.
# ccache is used where installed. A tree made with another compiler is made afresh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"
shift
args=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DLORVALE_SANITIZE=ON)
compiler=""
if command -v clang++ >/dev/null; then
  compiler="$(command -v clang++)"
  args+=(-DCMAKE_CXX_COMPILER="$compiler" -DLORVALE_FUZZ=ON)
  # lld links the large sanitized programs in a fraction of the default linker's time.
  command -v ld.lld >/dev/null && args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
fi
command -v ccache >/dev/null && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fresh=()
cache="$dir/CMakeCache.txt"
if [ -f "$cache" ]; then
  had="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")"
  if [ -n "$compiler" ] && [ "$had" != "$compiler" ]; then
    echo "sanitized-tree.sh: $dir was configured with ${had:-another compiler}; configuring it afresh with $compiler" >&2
    fresh=(--fresh)
  fi
fi
cmake "${fresh[@]}" -S "$root" -B "$dir" "${args[@]}" "$@" >/dev/null
