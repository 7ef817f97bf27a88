#!/usr/bin/env bash
# A hand-written save past the main tutorial with four map slots: one whose deadline passed long ago is refilled
# at once without its old animals, one that runs until the year 9000 comes back with its animals and chances, one
# never saved gets its slot's default hour, and one still cooling stays empty. The car level comes from the save.
# A second run finds the same slots, and a `clock` jump leaves them for the map to notice.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
animal() {  # slot, animal, name, model, chance
  printf '"%sA%sName": {"string": "%s"}, "%sA%sModelName": {"string": "%s"}, "%sA%sTextureIndex": {"int": 0}, "%sA%sChance": {"int": %s}' \
    "$1" "$2" "$3" "$1" "$2" "$4" "$1" "$2" "$1" "$2" "$5"
}
# Ticks of 2000-01-01 and 9000-01-01.
PAST=630822816000000000
FAR=2839809888000000000
cat > "$D/SaveData" <<JSON
{"ProgressionData": {"CarController": {"CarLevel": {"int": 1}},
 "MapController": {
  "0AvailableAt": {"string": "0"}, "0AvailableUnitl": {"string": "$PAST"}, "0Quality": {"string": "Green"},
  "0Species": {"string": "Cat"}, "0XCoord": {"float": 0.03}, "0YCoord": {"float": 0.5},
  $(animal 0 0 Oldcat CatTabby 30),
  "1AvailableAt": {"string": "0"}, "1AvailableUnitl": {"string": "$FAR"}, "1Quality": {"string": "Purple"},
  "1Species": {"string": "Dog;Rabbit"}, "1XCoord": {"float": 0.2}, "1YCoord": {"float": 0.6},
  $(animal 1 0 Rex DogBeagle 20), $(animal 1 1 Hop Rabbit1 30), $(animal 1 2 Fido DogLabrador 50),
  "3AvailableAt": {"string": "$FAR"}, "3AvailableUnitl": {"string": ""}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
run() { "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err" || fail "$(cat "$WORK/err")"; }
# Slot N of a dump line, as the text between its "slot" key and the next slot's.
slot() { printf '%s' "$1" | grep -o '"map":{"slots":\[.*\],"open"' | sed 's/{"slot":/\n/g' | sed -n "$(( $2 + 2 ))p"; }
val() { printf '%s' "$1" | grep -o "\"$2\":[^,}]*" | head -n1 | cut -d: -f2-; }

first="$(printf 'dump\n' | run)"
s0="$(slot "$first" 0)"; s1="$(slot "$first" 1)"; s2="$(slot "$first" 2)"; s3="$(slot "$first" 3)"
[ "$(val "$s0" available)" = true ] || fail "the long-expired slot was not refilled: $s0"
left="$(val "$s0" secondsLeft | cut -d. -f1)"
[ "$left" -ge 299 ] && [ "$left" -le 7200 ] || fail "a refilled location runs 5 minutes to 2 hours, not $left s"
if printf '%s' "$s0" | grep -q Oldcat; then fail "the refilled location kept the old animals: $s0"; fi
printf '%s' "$s1" | has '"species":\["Dog","Rabbit"\]' || fail "the saved species did not load: $s1"
printf '%s' "$s1" | has '"chances":\[20,30,50\]' || fail "the saved chances did not load: $s1"
printf '%s' "$s1" | has '"name":"Rex","model":"DogBeagle"' || fail "the saved animals did not load: $s1"
[ "$(val "$s1" condition)" = '"Purple"' ] || fail "the saved condition did not load: $s1"
left="$(val "$s2" secondsLeft | cut -d. -f1)"
[ "$left" -ge 3590 ] && [ "$left" -le 3600 ] || fail "a slot never saved gets its default hour, not $left s: $s2"
[ "$(val "$s3" available)" = false ] || fail "the cooling slot opened: $s3"
printf '%s' "$s3" | has '"location":null' || fail "a cooling slot shows a location: $s3"
printf '%s' "$first" | has '"car":{"level":1,"max":4,"systemEnabled":true,' || fail "the car level did not load"

# The second run finds the same locations; a clock jump past every deadline is noticed by the map, not the dump.
second="$(printf 'dump\nclock 2030-01-01T00:00\nwait 0.1\ndump\n' | run)"
again="$(printf '%s\n' "$second" | sed -n 1p)"; later="$(printf '%s\n' "$second" | sed -n 2p)"
[ "$(val "$(slot "$again" 0)" deadline)" = "$(val "$s0" deadline)" ] || fail "the refilled location was not saved"
printf '%s' "$(slot "$again" 1)" | has '"chances":\[20,30,50\]' || fail "the chances were lost on the second run"
[ "$(val "$(slot "$later" 2)" secondsLeft)" = 0.0 ] || fail "the clock jump did not reach the deadline: $(slot "$later" 2)"
echo ok
