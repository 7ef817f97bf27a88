#!/usr/bin/env bash
# Each of the sixteen models on its details screen, reached by taps: `dump`'s `view` puts the animal wholly inside
# the frame, between a fifth and two thirds of its height. Twelve animals fill the cages of one run, the other four
# a second run.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs

animal() {  # id cage model
  cat <<JSON
"$1": {"CageId": {"int": $2}, "Name": {"string": "$3"}, "ModelName": {"string": "$3"}, "TextureIndex": {"int": 0},
  "Health": {"int": 100}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": 100}, "ActiveFood": {"bool": false},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": 100}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": 100},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}
JSON
}

# Runs the game on a save holding the given models, opens the first one's details and steps through the others
# with the next button; one dump a model, in $WORK/dumps.
show() {
  local D="$WORK/data$#" i=0 script
  mkdir -p "$D"
  {
    printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0,1,2,3,4,5,6,7,8,9,10,11]}}},\n "Animals": {\n'
    for m in "$@"; do
      [ "$i" -gt 0 ] && printf ',\n'
      animal $((i + 1)) "$i" "$m"
      i=$((i + 1))
    done
    printf '}}\n'
  } > "$D/SaveData"
  printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
  script=$'wait 1\ntap RightMenu/AnimalsButton\nwait 0.6\ntap 1\nwait 2.5\ndump'
  for ((i = 1; i < $#; i++)); do script="$script"$'\ntap AnimalDetailsMenu/NextButton\nwait 2.5\ndump'; done
  printf '%s\n' "$script" | "$LORVALE" --data-dir "$D" --size 960x540 --script - >>"$WORK/dumps" 2>"$WORK/err" \
    || fail "script failed: $(tail -3 "$WORK/err")"
}

show CatTabby CatPersian CatSiamese DogBeagle DogLabrador DogDachshund Rabbit1 Rabbit2 Hedgehog GuineaPig Koala Panther
show Kangaroo Alpaca Lion Crocodile

python3 - "$WORK/dumps" <<'PY' || fail "an animal is not framed on its details screen"
import json, sys
seen = set()
bad = []
for line in open(sys.argv[1]):
    d = json.loads(line)
    if d["activeScreen"] != "AnimalDetailsMenu":
        bad.append("screen " + d["activeScreen"])
        continue
    shown = [e["text"] for e in d["elements"] if e["path"].endswith("AnimalDetailsMenu/NameLabel")]
    width, height = d["view"]["screen"]
    for o in d["view"]["objects"]:
        if not shown or o["kind"] != "animal" or o["model"] != shown[0]:
            continue
        seen.add(o["model"])
        x, y, w, h = o["rect"]
        if x < 0 or y < 0 or x + w > width or y + h > height:
            bad.append("%s is cut by the frame: %s" % (o["model"], o["rect"]))
        if not height / 5 <= h <= height * 2 / 3:
            bad.append("%s is %.0f of %d pixels high" % (o["model"], h, height))
models = {"CatTabby", "CatPersian", "CatSiamese", "DogBeagle", "DogLabrador", "DogDachshund", "Rabbit1", "Rabbit2",
          "Hedgehog", "GuineaPig", "Koala", "Panther", "Kangaroo", "Alpaca", "Lion", "Crocodile"}
bad += ["%s is not in the view" % m for m in sorted(models - seen)]
print("\n".join(bad), file=sys.stderr)
sys.exit(1 if bad else 0)
PY
echo "animal_views passed"
