#!/usr/bin/env bash
# A save with three animals in cages loads; minutes of play lower their needs;
# after a restart the same animals come back with the lowered stats.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
animal() {  # id cage name model health food hygiene fun
  cat <<JSON
"$1": {"CageId": {"int": $2}, "Name": {"string": "$3"}, "ModelName": {"string": "$4"}, "TextureIndex": {"int": 0},
  "Health": {"int": $5}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": $6}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": $7}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": $8},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}
JSON
}
{
  printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2]}}},\n "Animals": {\n'
  animal 1 0 Luna CatTabby 100 100 100 100; printf ',\n'
  animal 3 1 Max DogBeagle 100 100 100 100; printf ',\n'
  animal 4 2 Bella DogBeagle 100 100 100 100
  printf '}}\n'
} > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"

stat() {  # dump animal-id field
  field "$1" "animals[id=$2].$3"
}

first="$(printf 'wait 1\ndump\nwait 600\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
start="$(printf '%s\n' "$first" | sed -n 1p)"
later="$(printf '%s\n' "$first" | sed -n 2p)"
for id in 1 3 4; do [ -n "$(stat "$start" $id name)" ] || fail "animal $id was not restored: $start"; done
[ "$(stat "$start" 1 name)" = Luna ] || fail "animal 1 is not Luna"
[ "$(stat "$start" 4 cage)" = 2 ] || fail "Bella is not in cage 2"
printf '%s' "$start" | has '"id":2,"built":true,"occupied":true,"animal":"4"' || fail "cage 2 does not hold Bella"
lowered=0
for id in 1 3 4; do
  for f in health food hygiene fun; do
    a="$(stat "$start" $id $f)"; b="$(stat "$later" $id $f)"
    [ "$b" -le "$a" ] || fail "$f of $id rose from $a to $b"
    [ "$b" -lt "$a" ] && lowered=$((lowered + 1))
  done
done
[ "$lowered" -gt 0 ] || fail "ten minutes lowered no need: $later"
printf '%s' "$later" | has '"needs":\["' || fail "no care need opened after ten minutes"

again="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(cat "$WORK/err")"
for id in 1 3 4; do
  for f in health food hygiene fun; do
    b="$(stat "$later" $id $f)"; c="$(stat "$again" $id $f)"
    [ "$c" = "$b" ] || fail "$f of $id came back as $c, saved as $b"
  done
done
expect_field "$again" appSession 2
echo "animals_decay passed"
