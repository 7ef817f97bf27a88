#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
# Extra arguments go to lorvale (for example: --script my.script).
# Standard output carries only the game's own output; the build reports on
# standard error.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLORVALE_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target lorvale >&2
exec "$root/build/release/app/lorvale" "$@"
