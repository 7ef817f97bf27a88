# Helpers for the end-to-end scripts: $LORVALE is the executable under test.
set -euo pipefail
LORVALE="$1"
# The scripts test the headless game, also on a desktop.
unset DISPLAY WAYLAND_DISPLAY
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# Like `grep -q`, but reads all its input: under pipefail an early exit would fail the writer with SIGPIPE.
has() { grep "$@" >/dev/null; }
# The value of a top-level field of a dump line (numbers, booleans, null, strings without quotes).
field() { printf '%s' "$1" | grep -o "\"$2\":[^,}]*" | sed -n 1p | cut -d: -f2- | tr -d '"'; }
expect_field() {
  local got; got="$(field "$1" "$2")"
  [ "$got" = "$3" ] || fail "$2 is '$got', expected '$3' in: $1"
}
