#!/usr/bin/env bash
# The jump-runner training of a pen animal, played by touches timed from `dump`: the entry is paid, the
# first run is jumped to the end (a win), a try again after a video is lost on purpose at the fourth
# obstacle, and leaving raises the animal's training level by the gains of both runs; the level is
# back after a restart. The script talks to the running game (see care_minigames.sh).
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"GameManager": {"Level": {"int": 12}, "Money": {"int": 1000}, "GoldCoins": {"int": 50}},
  "CageManager": {"EnabledCages": {"intList": [0, 1, 2]}}},
 "Animals": {
"1": {"CageId": {"int": -100}, "Name": {"string": "Rex"}, "ModelName": {"string": "DogBeagle"}, "TextureIndex": {"int": 0},
  "Health": {"int": 100}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": 0},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": 100}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": 100}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": 100},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}},
 "ChampionshipAnimals": {
"1": {"AgilitPenSlotId": {"string": "1"}, "TrainingLevel": {"int": 30}, "FirstNutrimentChecked": {"bool": true},
  "FirstTrainingChecked": {"bool": false}, "StartedChampionshipsCount": {"int": 0},
  "CompletedChampionshipsCount": {"int": 0}, "WonChampionshipsCount": {"int": 0}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

trap '' PIPE
start() {
  rm -f "$WORK/to_game" "$WORK/from_game"
  mkfifo "$WORK/to_game" "$WORK/from_game"
  "$LORVALE" --data-dir "$D" --script - <"$WORK/to_game" >"$WORK/from_game" 2>"$WORK/err" &
  GAME_PID=$!
  exec {TO_GAME}>"$WORK/to_game" {FROM_GAME}<"$WORK/from_game"
}
say() { printf '%s\n' "$1" >&"$TO_GAME" || fail "the game stopped: $(tail -3 "$WORK/err")"; }
# Leaves the dump in $LOOK and its training part in $T.
look() {
  say dump
  IFS= read -r -t 600 LOOK <&"$FROM_GAME" || fail "no dump from the game: $(tail -3 "$WORK/err")"
  T="$(jget "$LOOK" training)"
}
stop() {
  exec {TO_GAME}>&-
  wait "$GAME_PID" || fail "script failed: $(tail -3 "$WORK/err")"
  exec {FROM_GAME}<&-
}
tf() { field "$T" "$1"; }
# A touch anywhere on the screen, as a player taps.
tap_screen() { say $'touch 960 700 began\ntouch 960 700 ended'; }
# Where the run stands, read from one dump by one reader: the phase, then how near the next obstacle is
# (`jump`: 0.05 to 0.25 ahead with the animal on the ground, `far`: beyond 1.2, `mid`: beyond 0.5,
# `near`: closer, `none`: no obstacle ahead) and whether it is a long one.
# One reader for the whole script, a line in and a line out: a run reads some hundreds of dumps, and an
# interpreter started for each took longer than the game's frames.
RUN_STATE='
import json, sys
for line in sys.stdin:
    t = json.loads(line).get("training") or {}
    o = t.get("nextObstacle") or {}
    d = o.get("distance")
    if d is None:
        where = "none"
    elif 0.05 <= d <= 0.25 and t.get("grounded") is True and (t.get("animal") or {}).get("y", 0) < 0.05:
        where = "jump"
    else:
        where = "far" if d > 1.2 else "mid" if d > 0.5 else "near"
    print(t.get("phase"), where, "true" if o.get("big") is True else "false", flush=True)
'
coproc RUN_STATE_READER { python3 -c "$RUN_STATE"; }
run_state() {
  printf '%s\n' "$1" >&"${RUN_STATE_READER[1]}" || fail "the dump reader stopped"
  IFS=' ' read -r phase where big <&"${RUN_STATE_READER[0]}" || fail "the dump reader stopped"
  [ "$phase" != None ] || fail "no training in the dump"
}
# Plays the run to its end: jumps every obstacle when it is close (a long one with a second tap in the
# air); with $1, only that many obstacles, and the next one ends the run.
play_run() {
  local clear="${1:-1000}" cleared=0 i phase where big
  tap_screen
  for i in $(seq 1 4000); do
    say dump
    IFS= read -r -t 600 LOOK <&"$FROM_GAME" || fail "no dump from the game: $(tail -3 "$WORK/err")"
    run_state "$LOOK"
    if [ "$phase" != "Running" ]; then
      T="$(jget "$LOOK" training)"
      return 0
    fi
    if [ "$cleared" -lt "$clear" ] && [ "$where" = jump ]; then
      tap_screen
      cleared=$((cleared + 1))
      # A long obstacle: the second jump near the end of the first one.
      [ "$big" = true ] && say $'wait 0.7\ntouch 960 700 began\ntouch 960 700 ended'
    elif [ "$where" = far ]; then
      say 'frames 12'
    elif [ "$where" = mid ]; then
      say 'frames 3'
    else
      say 'frames 1'
    fi
  done
  fail "the run did not end: $T"
}

start
say 'wait 1'
look
expect_field "$T" active false
# The pen animal's Train button, then the confirmation's Confirm (10 gold coins).
say $'train 1\nwait 0.8\ntap UI_GoToDinoTrainingView/Panel/ConfirmButton\nwait 3'
look
expect_field "$T" sceneLoaded true
expect_field "$T" phase Prepared
expect_field "$T" hint TapToStart
expect_field "$LOOK" goldCoins 40
printf '%s' "$T" | has '"record":{"animal":"1","level":30,"gain":0' || fail "the record of Rex: $T"

# A won run: every obstacle jumped.
play_run
expect_field "$T" phase Ended
expect_field "$T" progress 1.0
expect_field "$T" gain 15
say 'wait 4'
look
expect_field "$T" phase Summary
printf '%s' "$T" | has '"summary":{"success":true,"distance":"Distance: 500M"' || fail "a won run's summary: $T"
printf '%s' "$T" | has '"level":"45%","gain":"+10%","bonus":"+5%","trainAgain":true,"trainAgainCost":null,"trainAgainVideo":true' ||
  fail "the won run's level, gain, bonus and the video try: $T"
say 'screenshot '"$WORK"'/won.png'

# Try again after a video: the same track from the start, nothing paid in gold.
say $'video completed\ntap SummaryView/Panel/TrainAgainButton\nwait 1'
look
expect_field "$T" phase Prepared
expect_field "$T" hint TapToStart
expect_field "$LOOK" goldCoins 40
printf '%s' "$T" | has '"animal":{"x":0.0' || fail "the animal is back at the start: $T"

# A lost run: three obstacles jumped, the fourth ends it at a known progress.
play_run 3
expect_field "$T" phase Ended
progress="$(tf progress)"
want="$(awk -v p="$progress" 'BEGIN { printf "%d", 15 + int(10 * p + 1e-6) }')"
awk -v p="$progress" 'BEGIN { exit !(p > 0.4 && p < 0.5) }' || fail "the fourth obstacle stands at 21 of 48 metres: $T"
expect_field "$T" gain "$want"
say 'wait 1.5'
look
printf '%s' "$T" | has '"summary":{"success":false' || fail "a lost run's summary: $T"
metres="$(awk -v p="$progress" 'BEGIN { printf "%d", int(500 * p) }')"
printf '%s' "$T" | has "\"distance\":\"Distance: ${metres}M\"" || fail "the distance of the lost run ($metres): $T"
printf '%s' "$T" | has "\"gain\":\"+$((want - 15))%\",\"bonus\":null" || fail "the lost run's gain: $T"
say 'screenshot '"$WORK"'/lost.png'

# Leaving brings Rex's level up by both runs' gains.
say $'tap SummaryView/Panel/LeaveButton\nwait 4'
look
expect_field "$T" active false
expect_field "$T" sceneLoaded false
expect_field "$T" timeScale 1.0
expect_field "$T" gravity -9.81
printf '%s' "$T" | has "\"penLevels\":{\"1\":$((30 + want))}" || fail "Rex's training level after the training: $T"
say 'wait 1'
stop

# After a restart the raised level is back.
start
say 'wait 1'
look
printf '%s' "$T" | has "\"penLevels\":{\"1\":$((30 + want))}" || fail "Rex's training level after a restart: $T"
stop
echo "training: won, retried after a video, lost at $progress, level $((30 + want)) kept"
