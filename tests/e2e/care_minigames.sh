#!/usr/bin/env bash
# Each of the eleven care actions of the stats menu, by taps, touches and drags alone, on an animal whose every need
# is open: each action is one run of the game on the save the last one left (so every action also
# survives a restart). Where a minigame needs a place to touch, a probe run of the same steps reads
# it from `dump` first (the game runs the same way every time). At the end the save shows every need
# closed, the stats raised, one reward per action, and the ball bought in the carousel kept and chosen.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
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

# The stats menu of one need of Rex.
open_need() { printf 'wait 1\ntap RightMenu/AnimalsButton\nwait 0.6\ntap 1\nwait 1.2\ntap AnimalStatusTray/%sButton\nwait 1.2\n' "$1"; }
finish() { printf 'dump\ntap FinishButton\nwait 1\ntap Panel/OkButton\nwait 1\ndump\n'; }
# Plays a script that ends in `finish`: the minigame before the finish must show `$2` ($3 says what failed);
# prints the dump after the reward.
play_finish() {
  local lines; lines="$(play "$1"$'\n'"$(finish)")"
  printf '%s\n' "$lines" | tail -n2 | sed -n 1p | has "$2" \
    || fail "$3: $(printf '%s\n' "$lines" | tail -n2 | sed -n 1p | grep -o '"minigame":{[^}]*}')"
  printf '%s\n' "$lines" | tail -n1
}
# Runs a script on the save; prints the dump lines.
play() { "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err" <<<"$1" || fail "script failed: $(tail -3 "$WORK/err")"; }
# Runs a script on a copy of the save and prints its last dump's minigame.
probe() {
  rm -rf "$WORK/probe"; cp -r "$D" "$WORK/probe"
  "$LORVALE" --data-dir "$WORK/probe" --script - 2>"$WORK/err" <<<"$1"$'\ndump' | tail -n1 \
    | grep -o '"minigame":{.*' | sed 's/,"tools":.*//' || fail "probe failed: $(tail -3 "$WORK/err")"
}
# The first point of a field of the probe: "x y".
point() { printf '%s' "$1" | grep -o "\"$2\":\[[-0-9]*,[-0-9]*\]" | sed -n 1p | grep -o '[-0-9]*,[-0-9]*' | tr , ' '; }
# Every point of a list field: "x y" lines.
points() { printf '%s' "$1" | sed -n "s/.*\"$2\":\[\(\[[^\"]*\]\)\].*/\1/p" | grep -o '\[[-0-9]*,[-0-9]*\]' | tr -d '[]' | tr , ' '; }
rex() { printf '%s' "$1" | grep -o '"id":"1","name":"Rex"[^}]*}'; }
done_action() {  # the dump after an action: the care action counted and its need closed
  local out="$1" need="$2" count="$3"
  rex "$out" | has "\"$need\"" && fail "the $need need is still open: $(rex "$out")"
  actions=$((actions + 1))
  [ "$count" = "$actions" ] || fail "expected $count actions"
}
actions=0
needs_of() { rex "$1" | grep -o '"needs":\[[^]]*\]'; }

before="$(play 'wait 1
dump')"
coins0="$(field "$before" goldCoins)"
money0="$(field "$before" money)"
[ "$(needs_of "$before")" = '"needs":["Examine","Medicine","Bandage","Food","Water","Snack","Clean","Wash","Walk","Pet","Ball"]' ] \
  || fail "Rex does not start with every need open: $(needs_of "$before")"

# ---- Health ----
s="$(open_need Health)"$'\ntap HealthActions/ExamineButton\nwait 2.5'
for stage in 1 2 3; do
  t="$(point "$(probe "$s")" target)"; [ -n "$t" ] || fail "no reticle at stage $stage"
  s="$s"$'\n'"touch $t began"$'\nwait 4.5\n'"touch $t ended"$'\nframes 1'
done
out="$(play_finish "$s" '"type":"Examine","progress":100' "the check-up did not reach 100")"; done_action "$out" Examine 1

out="$(play_finish "$(open_need Health)"$'\ntap HealthActions/MedicineButton\nwait 1\ntap Panel/NormalButton\nwait 7' \
  '"type":"Medicine","progress":100' "the medicine bowl did not empty")"
done_action "$out" Medicine 2

s="$(open_need Health)"$'\ntap HealthActions/BandageButton\nwait 2.5'
m="$(probe "$s")"; aim="$(point "$m" hoseTarget)"; [ -n "$aim" ] || fail "no rinse aim: $m"
s="$s"$'\n'"touch $aim began"$'\nwait 7\n'"touch $aim ended"$'\nframes 1\ntap NextButton\nwait 1'
m="$(probe "$s")"; wound="$(point "$m" wound)"; [ -n "$wound" ] || fail "no wound to cover: $m"
s="$s"$'\n'"touch $wound began"$'\nwait 2\n'"touch $wound ended"$'\nframes 1'
out="$(play_finish "$s" '"progress":50,"goal":50,"phase":"CanFinish","stage":"bandAid"' "the band-aid did not land")"
done_action "$out" Bandage 3
rex "$out" | has '"woundLevel":0' || fail "the wound is still there: $(rex "$out")"

# ---- Food ----
for item in Food Water Snack; do
  out="$(play_finish "$(open_need Food)"$'\ntap FoodActions/'"$item"$'Button\nwait 1\ntap Panel/NormalButton\nwait 7' \
    "\"type\":\"$item\",\"progress\":100" "the $item bowl did not empty")"
  done_action "$out" "$item" $((actions + 1))
done

# ---- Hygiene ----
s="$(open_need Hygiene)"$'\ntap HygieneActions/CleanButton\nwait 1.5\ntap SelectButton\nwait 2'
m="$(probe "$s")"
mapfile -t dirt < <(points "$m" dirt)
[ "${#dirt[@]}" -ge 4 ] || fail "no dirt to sweep: $m"
# Sweep along the dirt, four points a stroke.
for ((i = 0; i + 3 < ${#dirt[@]}; i += 4)); do s="$s"$'\n'"drag ${dirt[i]} ${dirt[i+3]} 1.5"; done
out="$(play_finish "$s"$'\nwait 0.5' '"type":"Clean","progress":100,"goal":100,"phase":"CanFinish"' "the cage is not clean")"
done_action "$out" Clean 7

s="$(open_need Hygiene)"$'\ntap HygieneActions/WashButton\nwait 1.5\ntap SelectButton\nwait 2'
m="$(probe "$s")"; aim="$(point "$m" hoseTarget)"; [ -n "$aim" ] || fail "no hose target: $m"
s="$s"$'\n'"touch $aim began"$'\nframes 30\n'"touch $aim ended"$'\nframes 1'
for round in 1 2 3; do
  m="$(probe "$s"$'\nwait 0.5')"
  printf '%s' "$m" | has '"phase":"CanFinish"' && break
  mapfile -t dirt < <(points "$m" dirt)
  for ((i = 0; i < ${#dirt[@]}; i += 2)); do
    j=$((i + 1 < ${#dirt[@]} ? i + 1 : i)); s="$s"$'\n'"drag ${dirt[i]} ${dirt[j]} 0.6"
  done
done
s="$s"$'\nwait 0.5'
out="$(play_finish "$s" '"type":"Wash","progress":100,"goal":100,"phase":"CanFinish","painted":' "the coat is not washed")"
done_action "$out" Wash 8
rex "$out" | has '"washDirt":0,"cleanDirt":0' || fail "the dirt is still on: $(rex "$out")"

# ---- Fun ----
s="$(open_need Fun)"$'\ntap FunActions/WalkButton\nwait 1'
for i in $(seq 1 80); do s="$s"$'\ntouch 960 400 began\ntouch 960 400 ended\nframes 1'; done
out="$(play_finish "$s" '"type":"Walk","progress":100' "the walk did not fill")"; done_action "$out" Walk 9

s="$(open_need Fun)"$'\ntap FunActions/PetButton\nwait 1'
m="$(probe "$s")"; read -r x y <<<"$(point "$m" animal)"; [ -n "$x" ] || fail "no animal to pet: $m"
for i in $(seq 1 20); do s="$s"$'\n'"drag $((x - 150)) $y $((x + 150)) $y 0.5"$'\n'"drag $((x + 150)) $y $((x - 150)) $y 0.5"; done
out="$(play_finish "$s" '"type":"Pet","progress":100' "not petted enough")"; done_action "$out" Pet 10

# The ball: the tennis ball is bought in the carousel (120 money), then the select button starts with it.
s="$(open_need Fun)"$'\ntap FunActions/BallButton\nwait 1\ntap RightButton\nwait 0.6\ntap SelectButton\nwait 0.6\ndump\ntap SelectButton\nwait 1.5'
bought="$(play "$s"$'\nquit' | sed -n 1p)"
[ "$(field "$bought" money)" -eq $((money0 - 15 - 2 - 1 - 3 - 120 + 250 * 2)) ] || fail "the tennis ball did not cost 120: $bought"
printf '%s' "$bought" | has '"toys":{"default":"BallBasic","unlocked":\["BallBasic","BallTennis"\]}' \
  || fail "the tennis ball is not unlocked: $bought"
# That run stopped in the ball game: the purchase and the choice were saved, so the carousel now
# opens on the tennis ball. Now the throws.
s="$(open_need Fun)"$'\ntap FunActions/BallButton\nwait 1\ntap SelectButton\nwait 1.5'
m="$(probe "$s")"; read -r bx by <<<"$(point "$m" ball)"; [ -n "$bx" ] || fail "no ball in hand: $m"
for throw in 1 2 3; do s="$s"$'\n'"drag $bx $((by + 50)) $bx $((by + 800)) 0.3"$'\nwait 3'; done
s="$s"$'\nwait 4'
out="$(play_finish "$s" '"type":"Ball","progress":100' "the ball game did not fill")"; done_action "$out" Ball 11

# ---- After a restart ----
again="$(play 'wait 1
dump')"
[ "$(needs_of "$again")" = '"needs":[]' ] || fail "needs are open after the restart: $(needs_of "$again")"
for stat in health food hygiene fun; do
  v="$(rex "$again" | grep -o "\"$stat\":[0-9]*" | cut -d: -f2)"
  [ "$v" -ge 90 ] || fail "$stat is $v after every care action"
done
# Three gold coins for each of the eleven actions (the medicine and food items were the normal ones), paid once.
[ "$(field "$again" goldCoins)" -eq $((coins0 + 11 * 3)) ] || fail "the rewards were not paid once each: $(field "$again" goldCoins)"
expect_field "$again" level 3
printf '%s' "$again" | has '"toys":{"default":"BallTennis","unlocked":\["BallBasic","BallTennis"\]}' \
  || fail "the tennis ball is not kept unlocked and chosen: $again"
echo "care_minigames passed"
