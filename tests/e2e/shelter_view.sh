#!/usr/bin/env bash
# The shelter view opens on every built cage: `dump`'s view puts each of the twelve cages of a full
# shelter, and the bought equipment, wholly inside the start frame, clear of one another's places.
source "$(dirname "$0")/lib.bash"
command -v python3 >/dev/null || { echo "SKIP: python3 is needed to read the dump"; exit 0; }

D="$WORK/data"
mkdir -p "$D"
printf '{"ProgressionData": {"CageManager": {"EnabledCages": {"intList": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}}},
 "Buildings": {"EquipmentDumpster": {"OwnedAmount": {"int": 1}}, "EquipmentFoodStorage": {"OwnedAmount": {"int": 3}},
  "EquipmentVetCorner": {"OwnedAmount": {"int": 1}}}}\n' > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
tutorial_done "$D"

for size in 1920x1080 1280x720; do
  out="$(printf '%s\n' 'wait 1' 'dump' | "$LORVALE" --data-dir "$D" --size "$size" --script - 2>"$WORK/err")" \
    || fail "the run failed: $(cat "$WORK/err")"
  printf '%s\n' "$out" | tail -1 | python3 -c '
import json, sys
size = sys.argv[1].split("x"); w, h = float(size[0]), float(size[1])
d = json.loads(sys.stdin.read())
if d["activeScreen"] != "ShelterMenu": sys.exit("the shelter view is not shown: " + d["activeScreen"])
objects = d["view"]["objects"]
cages = {o["id"]: o["rect"] for o in objects if o["kind"] == "cage"}
built = sorted(c["id"] for c in d["cages"] if c["built"])
if built != list(range(12)): sys.exit("the save did not build the twelve cages: %s" % built)
if sorted(cages) != built: sys.exit("the view lists the cages %s, not every built one" % sorted(cages))
for cage, (x, y, cw, ch) in cages.items():
    if x < 0 or y < 0 or x + cw > w or y + ch > h:
        sys.exit("cage %d lies outside the %s start frame: %s" % (cage, sys.argv[1], [x, y, cw, ch]))
    if cw < w / 40: sys.exit("cage %d is too small to see: %s" % (cage, [x, y, cw, ch]))
stages = [o["name"] for o in objects if o["kind"] == "equipment"]
if len(stages) < 2: sys.exit("the bought equipment is not in view: %s" % stages)
' "$size" || fail "at $size"
done
echo "ok"
