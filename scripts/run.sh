#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
# Extra arguments go to lorvale (for example: --script my.script).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLORVALE_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target lorvale
exec "$root/build/release/app/lorvale" "$@"
