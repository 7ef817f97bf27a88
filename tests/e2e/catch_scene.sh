#!/usr/bin/env bash
# From a hand-written save past the tutorial: a lost-pet poster opened from the developer page is
# accepted and its catch scene plays out by touches read from `dump`: a snack bought and thrown on
# each stage, the pet stroked on the last one to the catch, and the scene back to the shelter with
# the reward offered; a second poster's scene is left, the pet runs away and the scene ends.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
R="$WORK/resources"
mkdir -p "$D"
cp -r "$(dirname "$0")/../../data" "$R"
sed -i -e 's/"developerMenuEnabled": false/"developerMenuEnabled": true/' \
       -e 's/"developerMenuPasswordEnabled": true/"developerMenuPasswordEnabled": false/' "$R/GameSettings.json"
printf '{"ProgressionData": {"GameManager": {"Money": {"int": 1000}, "GoldCoins": {"int": 40}, "Level": {"int": 6}}}}\n' > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

coproc GAME { "$LORVALE" --data-dir "$D" --resources "$R" --script - 2>"$WORK/err"; }
send() { for c in "$@"; do printf '%s\n' "$c" >&"${GAME[1]}"; done; }
# The "catch" part of a dump as one line of "key=value" words (empty for a dump without one), read by one
# interpreter for the whole script, a line in and a line out: the waits below read hundreds of dumps.
CATCH_WORDS='
import json, sys
for line in sys.stdin:
    try:
        c = json.loads(line)["catch"]
        words = "none" if c is None else " ".join(k + "=" + json.dumps(v, separators=(",", ":"))
                                                  for k, v in c.items() if k != "snackButtons")
    except (ValueError, KeyError, TypeError, AttributeError):
        words = ""
    print(words, flush=True)
'
mkfifo "$WORK/catch_in" "$WORK/catch_out"
python3 -c "$CATCH_WORDS" <"$WORK/catch_in" >"$WORK/catch_out" &
exec {CATCH_IN}>"$WORK/catch_in" {CATCH_OUT}<"$WORK/catch_out"
DUMP=""
CATCH=""
dump() {
  send dump
  IFS= read -r DUMP <&"${GAME[0]}" || fail "the game stopped: $(tail -n 20 "$WORK/err")"
  printf '%s\n' "$DUMP" >&"$CATCH_IN" && IFS= read -r CATCH <&"$CATCH_OUT" || fail "the dump reader stopped"
}
# The "catch" part of the last dump.
catch() { printf '%s\n' "$CATCH"; }
cfield() {
  local words w
  IFS=' ' read -r -a words <<<"$CATCH"
  for w in "${words[@]}"; do
    [[ "$w" == "$1="* ]] && { w="${w#*=}"; printf '%s\n' "${w//\"/}"; }
  done
  return 0
}
point() { cfield "$1" | tr -d '[]' | tr ',' ' '; }
# Waits (in steps of 0.25 s, at most $2 seconds) until the catch field $1 reads $3.
await() {
  local i
  for i in $(seq $(( $2 * 4 ))); do
    dump
    [ "$(cfield "$1")" = "$3" ] && return 0
    send "wait 0.25"
  done
  fail "catch $1 did not become $3: $(catch)"
}
open_poster() {
  send "tap TopMenu/OptionsButton" "wait 0.6"
  for _ in $(seq 20); do send "tap OptionsTab/VersionNumber"; done
  send "tap DevMenu/Content/ShowLostAnimalButton" "wait 3"
  send "tap UI/UI_AnswerLayer/UI_CatchMinigameMain/PosterView/Poster/AcceptButton" "wait 5"
  dump
  printf '%s' "$DUMP" | has '"scenes":\["KelMain","CatchAnimal' || fail "no catch scene: $DUMP"
  [ "$(cfield tutorialView)" = true ] || fail "the explanation is not shown: $(catch)"
  send "tap CatchScene/UI_CatchMinigame/TutorialView/Panel/ContinueButton"
  await hidden 15 true
}
# Buys the biscuit and throws it at the stage's point.
throw_snack() {
  send "wait 1" "tap CatchScene/UI_CatchMinigame/SnackPanel/SnackButtons/SnackButton0" "wait 0.5"
  dump
  [ "$(cfield snackInHand)" = Biscuit ] || fail "no biscuit in hand: $(catch)"
  local from to
  from="$(point throwFrom)"; to="$(point throwTo)"
  [ -n "$from" ] && [ -n "$to" ] || fail "no throw points: $(catch)"
  send "touch $from began" "touch $to moved" "wait 1" "touch $to ended"
}

send "wait 1"
open_poster
money_before="$(field "$DUMP" money)"
# Two stages: thrown, eaten, the next stage's point.
for stage in 0 1; do
  [ "$(cfield stage)" = "$stage" ] || fail "not on stage $stage: $(catch)"
  throw_snack
  await pet 10 EatingSnack
  await stage 8 $(( stage + 1 ))
  await pet 8 WaitingForNextSnack
done
[ "$(field "$DUMP" money)" = "$(( money_before - 100 ))" ] || fail "two biscuits cost 100: $DUMP"
# The last stage: the pet eats without end and is stroked to the catch.
throw_snack
await pet 10 EatingSnack
dump
at="$(point petTouch)"
[ -n "$at" ] || fail "nowhere to stroke the pet: $(catch)"
set -- $at
send "touch $1 $2 began"
for i in $(seq 80); do
  dump
  [ "$(cfield pet)" = Caught ] && break
  at="$(point petTouch)"; [ -n "$at" ] && set -- $at
  for j in 0 12 0 12; do send "touch $(( $1 + j )) $2 moved"; done
done
send "touch $1 $2 ended"
dump
[ "$(cfield pet)" = Caught ] || fail "the pet was not caught: $(catch)"
[ "$(cfield progress)" = 1.0 ] || [ "$(cfield progress)" = 1 ] || fail "the progress is not full: $(catch)"
# 2.5 s after the catch the scene unloads and the summary offers the reward.
send "wait 6"; dump
expect_field "$DUMP" scenes '["KelMain"]'
[ "$(catch)" = none ] || fail "the scene is still reported: $DUMP"
printf '%s' "$DUMP" | has 'UI_CatchMinigameMain/SummarySuccess' || fail "no success summary: $DUMP"

# The second poster: the player leaves, the pet runs off and the scene ends without a catch.
money="$(field "$DUMP" money)"; coins="$(field "$DUMP" goldCoins)"
send "tap UI/UI_AnswerLayer/UI_CatchMinigameMain/SummarySuccess/ClaimButton" "wait 1"; dump
expect_field "$DUMP" money "$(( money + 500 ))"
expect_field "$DUMP" goldCoins "$(( coins + 5 ))"
open_poster
send "wait 1" "tap CatchScene/UI_CatchMinigame/ExitButton" "wait 0.5"
dump
[ "$(cfield confirmExit)" = true ] || fail "leaving is not confirmed first: $(catch)"
send "tap CatchScene/UI_CatchMinigame/ConfirmExitView/Panel/YesButton" "wait 0.5"
dump
[ "$(cfield pet)" = RunningAway ] || fail "the pet does not run away: $(catch)"
for _ in $(seq 40); do
  send "wait 0.5"; dump
  printf '%s' "$DUMP" | has 'UI_CatchMinigameMain/SummaryFailure' && break
done
expect_field "$DUMP" scenes '["KelMain"]'
printf '%s' "$DUMP" | has 'UI_CatchMinigameMain/SummaryFailure' || fail "no failure summary: $DUMP"
send quit
wait "$GAME_PID" 2>/dev/null || true
if grep -E "error|ERROR" "$WORK/err" | grep -v "^\[log\] Renderer" >/dev/null; then fail "errors in the log: $(grep -E 'error|ERROR' "$WORK/err")"; fi
echo "catch_scene passed"
