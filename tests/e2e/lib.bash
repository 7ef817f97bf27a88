# Helpers for the end-to-end scripts: $LORVALE is the executable under test.
set -euo pipefail
LORVALE="$1"
LORVALE_BINARY="$1"
# The case to run, for a script made of cases (see `run_cases`).
E2E_CASE="${2:-}"
# The scripts test the headless game, also on a desktop.
unset DISPLAY WAYLAND_DISPLAY
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
# Like `grep -q`, but reads all its input: under pipefail an early exit would fail the writer with SIGPIPE.
has() { grep "$@" >/dev/null; }
# Dump values are read through one JSON reader (tests/e2e/dumpjson.py: `economy.money`, `animals.0.name`,
# `animals[name=Rex].needs`; a first name not at the top is the first field of that name anywhere).
E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command -v python3 >/dev/null || { echo "SKIP: python3 is needed to read the dump"; exit 0; }
# The interpreter itself, found once: a `python3` on the PATH may be a version manager's shim (pyenv's is a
# shell script that looks the version up), which made each of a script's hundreds of reads cost a tenth of a
# second and more. A folder of the script's own, first on the PATH, holds a link to the interpreter: every
# `python3` runs it straight away (and `$!` of one started in the background is the interpreter itself).
PYTHON3="$(python3 -c 'import sys; print(sys.executable)' 2>/dev/null || true)"
if [ -x "$PYTHON3" ]; then
  mkdir -p "$WORK/bin"
  ln -s "$PYTHON3" "$WORK/bin/python3"
  PATH="$WORK/bin:$PATH"
fi
# `jget DUMP PATH`: the value at PATH in the first dump line holding it; fails (status 3) where none does.
jget() { printf '%s\n' "$1" | python3 "$E2E_DIR/dumpjson.py" "$2"; }
# `field DUMP PATH`: the same, empty where no line holds it.
field() { jget "$1" "$2" 2>/dev/null || true; }
# `expect_field DUMP PATH VALUE`: fails naming the field, what it held and what was expected.
expect_field() {
  local got; got="$(field "$1" "$2")"
  [ "$got" = "$3" ] || fail "$2 is '$got', expected '$3'"
}

# A new game starts inside the main tutorial. `tutorial_done DIR` gives DIR a save whose five tutorial
# chains are complete and whose daily reward is taken (a save without a "DailyRewardsController" of its
# own would open the reward screen at every start): it adds the tutorial's entry to the hand-written JSON
# save there (a new save when there is none) and leaves a save that already has the entry, or that the
# game wrote, as it is.
DAILY_TAKEN_ENTRY='"DailyRewardsController": {"LastYear": {"int": 9999}, "LastDayOfYear": {"int": 366}, "LastClaimedReward": {"int": 0}}'
TUTORIAL_DONE_ENTRY='"TutorialController": {"ShelterTutorialLevel": {"int": 99}, "MapTutorialLevel": {"int": 99}, "UpgradeTutorialLevel": {"int": 99}, "PhotoModeTutorialLevel": {"int": 99}, "AgiltyTutorialLevel": {"int": 99}, "AgiltyTutorialAnimalId": {"string": ""}, "CashRewardAcquired": {"bool": false}}'
tutorial_done() {
  local dir="$1" save="$1/SaveData" entry="$TUTORIAL_DONE_ENTRY, $DAILY_TAKEN_ENTRY"
  mkdir -p "$dir"
  if [ ! -s "$save" ]; then
    printf '{"ProgressionData": {%s}}\n' "$entry" > "$save"
    [ -f "$dir/preferences.json" ] || printf '{"saveVersion":{"int":0}}' > "$dir/preferences.json"
    return
  fi
  # Only a plain JSON save is written by hand; the game's own is scrambled.
  [ "$(head -c 1 "$save")" = "{" ] || return 0
  has '"TutorialController"' "$save" && return 0
  has '"DailyRewardsController"' "$save" && entry="$TUTORIAL_DONE_ENTRY"
  sed -i -e 's/"ProgressionData"[[:space:]]*:[[:space:]]*{[[:space:]]*}/"ProgressionData": {'"$entry"'}/' "$save"
  has '"TutorialController"' "$save" && return 0
  if has '"ProgressionData"' "$save"; then
    sed -i -e '0,/"ProgressionData"[[:space:]]*:[[:space:]]*{/s//"ProgressionData": {'"$entry"', /' "$save"
  else
    sed -i -e '0,/{/s//{"ProgressionData": {'"$entry"'}, /' "$save"
  fi
}
# A player who answered the consent screen before (both consents refused), so that it does not open:
# `consents_answered DIR` adds the two answers to DIR's preferences. Every run of "$LORVALE" gets its --data-dir
# ready so; the scripts of the consent screen itself call "$LORVALE_BINARY".
CONSENTS_ANSWERED='"ANALYTICS_CONSENT": {"int": 0}, "ADVERTISEMENT_CONSENT": {"int": 0}'
consents_answered() {
  local prefs="$1/preferences.json"
  mkdir -p "$1"
  if [ ! -s "$prefs" ] || ! grep -q '"' "$prefs"; then
    printf '{%s}\n' "$CONSENTS_ANSWERED" > "$prefs"
    return
  fi
  grep -q '"ANALYTICS_CONSENT"' "$prefs" && return 0
  sed -i -e '0,/{/s//{'"$CONSENTS_ANSWERED"', /' "$prefs"
}
with_data_dirs() {
  local step="$1" a prev=""
  shift
  for a in "$@"; do
    [ "$prev" = "--data-dir" ] && "$step" "$a"
    prev="$a"
  done
}
lorvale_consents_answered() {
  with_data_dirs consents_answered "$@"
  "$LORVALE_BINARY" "$@"
}
LORVALE=lorvale_consents_answered
# From here on every run of "$LORVALE" gets its --data-dir ready with `tutorial_done` first.
# A run that is killed calls "$LORVALE_BINARY" itself: in the background `$!` would be the wrapper's subshell.
tutorial_done_runs() { LORVALE=lorvale_tutorial_done; }
lorvale_tutorial_done() {
  with_data_dirs tutorial_done "$@"
  with_data_dirs consents_answered "$@"
  "$LORVALE_BINARY" "$@"
}

# A script made of independent cases, each a function `case_NAME() {` at the start of a line that makes its
# own data folder, ends with `run_cases`: ctest runs each case as a test of its own (e2e.SCRIPT.NAME, with
# NAME after the executable), side by side; without a name every case runs, in the order of the script.
run_cases() {
  local name
  if [ -n "$E2E_CASE" ]; then
    declare -F "case_$E2E_CASE" >/dev/null || fail "no case '$E2E_CASE' in $0"
    "case_$E2E_CASE"
    return
  fi
  for name in $(sed -n 's/^case_\([a-z0-9_]*\)() {.*/\1/p' "$0"); do "case_$name"; done
}
