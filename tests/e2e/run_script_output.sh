#!/usr/bin/env bash
# scripts/run.sh keeps standard output for the game: whatever the install and the
# build print goes to standard error. The build tools are stand-ins that talk a lot.
source "$(dirname "$0")/lib.bash"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
root="$WORK/repo"
mkdir -p "$root/scripts" "$root/build/release/app" "$WORK/bin"
cp "$repo/scripts/run.sh" "$repo/scripts/install-deps.sh" "$root/scripts/"
ln -s "$(realpath "$LORVALE_BINARY")" "$root/build/release/app/lorvale"
for tool in cmake dpkg-query; do
  cat > "$WORK/bin/$tool" <<'TOOL'
#!/bin/sh
echo "[1/2] Building CXX object something.o"
echo "install ok installed"
TOOL
  chmod +x "$WORK/bin/$tool"
done
out="$(PATH="$WORK/bin:$PATH" bash "$root/scripts/run.sh" --data-dir "$WORK/data" --frames 0 2>"$WORK/err")" \
  || fail "run.sh failed: $(grep -v '^\[log' "$WORK/err")"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "standard output is not one line: $out"
expect_field "$out" saveLoaded true
has "Building CXX object" "$WORK/err" || fail "the build output was lost instead of going to standard error"
echo "run_script_output passed"
