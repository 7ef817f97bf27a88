#!/usr/bin/env bash
# Each of the eleven care actions of the stats menu, by taps, touches and drags alone, on an animal whose every need
# is open: one case a need (health, food, hygiene, fun, and the ball game), each on its own copy of that save;
# each action is one run of the game on the save the last one left (so every action also survives a restart).
# The script talks to the running game: where a minigame needs a place to touch, it reads it from a `dump` at
# that moment and sends the touches that follow. Every action counts once toward the level; at the end of a
# case the save shows its needs closed, its stat raised, one reward per action, what was paid, and the ball
# bought in the carousel kept and chosen.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
# A fresh data folder in $D with Rex, every need open.
new_save() {
D="$WORK/$1"
mkdir -p "$D"
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2]}}},
 "Animals": {
"1": {"CageId": {"int": 1}, "Name": {"string": "Rex"}, "ModelName": {"string": "DogBeagle"}, "TextureIndex": {"int": 0},
  "Health": {"int": 20}, "ActiveExamine": {"bool": true}, "ActiveMedicine": {"bool": true},
  "ActiveBandage": {"bool": true}, "WoundLevel": {"int": 2}, "WoundLocation": {"int": 0},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": 20}, "ActiveFood": {"bool": true},
  "ActiveWater": {"bool": true}, "ActiveSnacke": {"bool": true}, "Hygiene": {"int": 20}, "WashLevel": {"int": 3},
  "CleanLevel": {"int": 3}, "ActiveClean": {"bool": true}, "ActiveWash": {"bool": true}, "Fun": {"int": 20},
  "ActiveWalk": {"bool": true}, "ActivePet": {"bool": true}, "ActiveBall": {"bool": true}}
}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
}

# A run of the game on the save that reads its script lines from this one as they come: `say` sends
# lines, `look` asks for a dump and leaves it in $LOOK (and the minigame part in $MINIGAME), `stop`
# ends the script and waits for the game to save and quit.
trap '' PIPE
start() {
  rm -f "$WORK/to_game" "$WORK/from_game"
  mkfifo "$WORK/to_game" "$WORK/from_game"
  "$LORVALE" --data-dir "$D" --script - <"$WORK/to_game" >"$WORK/from_game" 2>"$WORK/err" &
  GAME_PID=$!
  exec {TO_GAME}>"$WORK/to_game" {FROM_GAME}<"$WORK/from_game"
}
say() { printf '%s\n' "$1" >&"$TO_GAME" || fail "the game stopped: $(tail -3 "$WORK/err")"; }
look() {
  say dump
  IFS= read -r -t 600 LOOK <&"$FROM_GAME" || fail "no dump from the game: $(tail -3 "$WORK/err")"
  MINIGAME="$(printf '%s' "$LOOK" | grep -o '"minigame":{.*' | sed 's/,"tools":.*//')" || true
}
stop() {
  exec {TO_GAME}>&-
  wait "$GAME_PID" || fail "script failed: $(tail -3 "$WORK/err")"
  exec {FROM_GAME}<&-
}
# The stats menu of one need of Rex, in a new run; the first run of a case (see `begin`) reads the start first.
open_need() {
  start
  say 'wait 1'
  if [ -z "$LAST" ]; then
    look
    LAST="$LOOK"
    coins0="$(field "$LAST" goldCoins)"
    money0="$(field "$LAST" money)"
    PROGRESS="$(progress "$LAST")"
    [ "$(needs_of "$LAST")" = '["Examine","Medicine","Bandage","Food","Water","Snack","Clean","Wash","Walk","Pet","Ball"]' ] \
      || fail "Rex does not start with every need open: $(needs_of "$LAST")"
  fi
  say "$(printf 'tap RightMenu/AnimalsButton\nwait 0.6\ntap 1\nwait 1.2\ntap AnimalStatusTray/%sButton\nwait 1.2' "$1")"
}
# Ends the run: the minigame must show `$1` ($2 says what failed); leaves the dump after the reward in $OUT.
finish() {
  look
  printf '%s' "$LOOK" | has "$1" || fail "$2: $(printf '%s' "$LOOK" | grep -o '"minigame":{[^}]*}')"
  say $'tap FinishButton\nwait 1\ntap Panel/OkButton\nwait 1'
  look
  OUT="$LOOK"
  stop
}
# Runs a whole script on the save; prints the dump lines.
play() { "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err" <<<"$1" || fail "script failed: $(tail -3 "$WORK/err")"; }
# The first point of a field of the minigame: "x y".
point() { printf '%s' "$MINIGAME" | grep -o "\"$1\":\[[-0-9]*,[-0-9]*\]" | sed -n 1p | grep -o '[-0-9]*,[-0-9]*' | tr , ' '; }
# Every point of a list field: "x y" lines.
points() { printf '%s' "$MINIGAME" | sed -n "s/.*\"$1\":\[\(\[[^\"]*\]\)\].*/\1/p" | grep -o '\[[-0-9]*,[-0-9]*\]' | tr -d '[]' | tr , ' '; }
rex() { jget "$1" 'animals[id=1]'; }
# Where the level stands: "LEVEL CARE-ACTIONS-COUNTED".
progress() { printf '%s %s' "$(field "$1" level)" "$(field "$1" careActionsCompleted)"; }
done_action() {  # the dump after an action: its need closed, and the care action counted once toward the level
  local out="$1" need="$2" level done needed
  rex "$out" | has "\"$need\"" && fail "the $need need is still open: $(rex "$out")"
  read -r level done <<<"$PROGRESS"
  needed="$(field "$LAST" careActionsNeeded)"
  if [ "$needed" -gt 0 ] && [ $((done + 1)) -ge "$needed" ]; then PROGRESS="$((level + 1)) 0"; levels=$((levels + 1)); else PROGRESS="$level $((done + 1))"; fi
  [ "$(progress "$out")" = "$PROGRESS" ] || fail "after $need the level stands at '$(progress "$out")', expected '$PROGRESS'"
  actions=$((actions + 1))
  LAST="$out"
}
needs_of() { jget "$1" 'animals[id=1].needs'; }

# A case starts on a fresh save, where every need is open (its first `open_need` looks).
begin() {
  new_save "$1"
  actions=0 levels=0 LAST=""
}
# A case ends with a restart: the needs of its stat are closed and the stat is raised, the rewards were paid once
# each (three gold coins an action), the money is less by what was paid ($1) and more by 250 a level gained, and the
# level is kept.
after_restart() {
  local paid="$1" stat="$2" v; shift 2
  again="$(play 'wait 1
dump')"
  for need in "$@"; do needs_of "$again" | has "\"$need\"" && fail "$need is open after the restart: $(needs_of "$again")"; done
  v="$(rex "$again" | grep -o "\"$stat\":[0-9]*" | cut -d: -f2)"
  [ "$v" -ge 90 ] || fail "$stat is $v after its care actions"
  # Three gold coins for each action (the medicine and food items were the normal ones), paid once.
  [ "$(field "$again" goldCoins)" -eq $((coins0 + actions * 3)) ] || fail "the rewards were not paid once each: $(field "$again" goldCoins)"
  [ "$(field "$again" money)" -eq $((money0 - paid + 250 * levels)) ] || fail "the money after paying $paid: $(field "$again" money)"
  [ "$(progress "$again")" = "$PROGRESS" ] || fail "the level after the restart: $(progress "$again")"
}

case_health() {
begin health
open_need Health
say $'tap HealthActions/ExamineButton\nwait 2.5'
for stage in 1 2 3; do
  look; t="$(point target)"; [ -n "$t" ] || fail "no reticle at stage $stage"
  say "touch $t began"$'\nwait 4.5\n'"touch $t ended"$'\nframes 1'
done
finish '"type":"Examine","progress":100' "the check-up did not reach 100"; done_action "$OUT" Examine

open_need Health
say $'tap HealthActions/MedicineButton\nwait 1\ntap Panel/NormalButton\nwait 7'
finish '"type":"Medicine","progress":100' "the medicine bowl did not empty"; done_action "$OUT" Medicine

open_need Health
say $'tap HealthActions/BandageButton\nwait 2.5'
look; aim="$(point hoseTarget)"; [ -n "$aim" ] || fail "no rinse aim: $MINIGAME"
say "touch $aim began"$'\nwait 7\n'"touch $aim ended"$'\nframes 1\ntap NextButton\nwait 1'
look; wound="$(point wound)"; [ -n "$wound" ] || fail "no wound to cover: $MINIGAME"
say "touch $wound began"$'\nwait 2\n'"touch $wound ended"$'\nframes 1'
finish '"progress":50,"goal":50,"phase":"CanFinish","stage":"bandAid"' "the band-aid did not land"
done_action "$OUT" Bandage
rex "$OUT" | has '"woundLevel":0' || fail "the wound is still there: $(rex "$OUT")"
# The medicine was the normal one: 15.
after_restart 15 health Examine Medicine Bandage
}

case_food() {
begin food
for item in Food Water Snack; do
  open_need Food
  say $'tap FoodActions/'"$item"$'Button\nwait 1\ntap Panel/NormalButton\nwait 7'
  finish "\"type\":\"$item\",\"progress\":100" "the $item bowl did not empty"
  done_action "$OUT" "$item"
done
# The normal food, water and snack: 2, 1 and 3.
after_restart 6 food Food Water Snack
}

case_hygiene() {
begin hygiene
open_need Hygiene
say $'tap HygieneActions/CleanButton\nwait 1.5\ntap SelectButton\nwait 2'
look
mapfile -t dirt < <(points dirt)
[ "${#dirt[@]}" -ge 4 ] || fail "no dirt to sweep: $MINIGAME"
# Sweep along the dirt, four points a stroke.
for ((i = 0; i + 3 < ${#dirt[@]}; i += 4)); do say "drag ${dirt[i]} ${dirt[i+3]} 1.5"; done
say 'wait 0.5'
finish '"type":"Clean","progress":100,"goal":100,"phase":"CanFinish"' "the cage is not clean"
done_action "$OUT" Clean

open_need Hygiene
say $'tap HygieneActions/WashButton\nwait 1.5\ntap SelectButton\nwait 2'
look; aim="$(point hoseTarget)"; [ -n "$aim" ] || fail "no hose target: $MINIGAME"
say "touch $aim began"$'\nframes 30\n'"touch $aim ended"$'\nframes 1'
for round in 1 2 3; do
  say 'wait 0.5'; look
  printf '%s' "$MINIGAME" | has '"phase":"CanFinish"' && break
  mapfile -t dirt < <(points dirt)
  for ((i = 0; i < ${#dirt[@]}; i += 2)); do
    j=$((i + 1 < ${#dirt[@]} ? i + 1 : i)); say "drag ${dirt[i]} ${dirt[j]} 0.6"
  done
done
say 'wait 0.5'
finish '"type":"Wash","progress":100,"goal":100,"phase":"CanFinish","painted":' "the coat is not washed"
done_action "$OUT" Wash
rex "$OUT" | has '"washDirt":0,"cleanDirt":0' || fail "the dirt is still on: $(rex "$OUT")"
after_restart 0 hygiene Clean Wash
}

case_fun() {
begin fun
open_need Fun
say $'tap FunActions/WalkButton\nwait 1'
for i in $(seq 1 80); do say $'touch 960 400 began\ntouch 960 400 ended\nframes 1'; done
finish '"type":"Walk","progress":100' "the walk did not fill"; done_action "$OUT" Walk

open_need Fun
say $'tap FunActions/PetButton\nwait 1'
look; read -r x y <<<"$(point animal)"; [ -n "$x" ] || fail "no animal to pet: $MINIGAME"
for i in $(seq 1 20); do say "drag $((x - 150)) $y $((x + 150)) $y 0.5"$'\n'"drag $((x + 150)) $y $((x - 150)) $y 0.5"; done
finish '"type":"Pet","progress":100' "not petted enough"; done_action "$OUT" Pet

# The ball: the tennis ball is bought in the carousel (120 money), then the select button starts with it.
open_need Fun
say $'tap FunActions/BallButton\nwait 1\ntap RightButton\nwait 0.6\ntap SelectButton\nwait 0.6'
look; bought="$LOOK"
say $'tap SelectButton\nwait 1.5\nquit'
stop
[ "$(field "$bought" money)" -eq $((money0 - 120 + 250 * levels)) ] || fail "the tennis ball did not cost 120: $bought"
printf '%s' "$bought" | has '"toys":{"default":"BallBasic","unlocked":\["BallBasic","BallTennis"\]}' \
  || fail "the tennis ball is not unlocked: $bought"
# That run stopped in the ball game: the purchase and the choice were saved, so the carousel now
# opens on the tennis ball. Now the throws.
open_need Fun
say $'tap FunActions/BallButton\nwait 1\ntap SelectButton\nwait 1.5'
look; read -r bx by <<<"$(point ball)"; [ -n "$bx" ] || fail "no ball in hand: $MINIGAME"
for throw in 1 2 3; do say "drag $bx $((by + 50)) $bx $((by + 800)) 0.3"$'\nwait 3'; done
say 'wait 4'
finish '"type":"Ball","progress":100' "the ball game did not fill"; done_action "$OUT" Ball
after_restart 120 fun Walk Pet Ball

printf '%s' "$again" | has '"toys":{"default":"BallTennis","unlocked":\["BallBasic","BallTennis"\]}' \
  || fail "the tennis ball is not kept unlocked and chosen: $again"
}

run_cases
