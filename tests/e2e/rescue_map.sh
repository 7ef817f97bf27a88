#!/usr/bin/env bash
# The rescue map and the car from a hand-written save past the main tutorial, with no car, 200 gold coins,
# 5000 money, two free cages, a daily NewAnimals mission and four saved locations that run until the year 9000.
# Run 1: a marker asks for a car (no refuse button without one); car level 1 comes free with its drive through
# the gate, its label and the bottom menu's button; the saved location boosts, rescues, redraws and takes its
# animal into a free cage, which opens its details, counts the mission and cools the slot.
# Run 2: the cooldown survives the restart; two minutes later the slot gets a new location with its own animals;
# a search for cats takes from a temporary location without touching the slots; car level 2 is bought for its
# price and replaces the parked car. Run 3: a clock jump past the deadlines expires the slots, which cool for two
# minutes and refill.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
command -v python3 >/dev/null || fail "python3 is needed to read the dumps"
animal() {  # slot, animal, name, model, chance
  printf '"%sA%sName": {"string": "%s"}, "%sA%sModelName": {"string": "%s"}, "%sA%sTextureIndex": {"int": 0}, "%sA%sChance": {"int": %s}' \
    "$1" "$2" "$3" "$1" "$2" "$4" "$1" "$2" "$1" "$2" "$5"
}
slot() {  # slot, species, x
  printf '"%sAvailableAt": {"string": "0"}, "%sAvailableUnitl": {"string": "%s"}, "%sQuality": {"string": "Green"}, "%sSpecies": {"string": "%s"}, "%sXCoord": {"float": %s}, "%sYCoord": {"float": 0.6}' \
    "$1" "$1" "$FAR" "$1" "$1" "$2" "$1" "$3" "$1"
}
# Ticks of 9000-01-01.
FAR=2839809888000000000
cat > "$D/SaveData" <<JSON
{"ProgressionData": {
 "GameManager": {"GoldCoins": {"int": 200}, "Money": {"int": 5000}},
 "CageManager": {"EnabledCages": {"intList": [0, 1, 2, 3]}},
 "MissionController": {"DailyYear": {"int": 2099}, "DailyDay": {"int": 1}, "WeeklyYear": {"int": 2099}, "WeeklyDay": {"int": 1},
  "DailySlotsMissions": {"intList": [0, 4, 2, 3]}, "DailySlotsMissionsProgress": {"intList": [0, 0, 0, 0]},
  "WeeklySlotsMissions": {"intList": [1, 2, 3, 4]}, "WeeklySlotsMissionsProgress": {"intList": [0, 0, 0, 0]},
  "CompletedMissions": {"stringList": []}},
 "MapController": {
  $(slot 0 Dog 0.03), $(animal 0 0 Rex DogBeagle 30), $(animal 0 1 Bella DogLabrador 40), $(animal 0 2 Max DogDachshund 30),
  $(slot 1 Cat 0.2), $(slot 2 Rabbit 0.37), $(slot 3 Cat 0.54)}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
run() { "$LORVALE" --data-dir "$D" --script "$1" > "$2" 2>"$WORK/err" || fail "$(cat "$WORK/err")"; }
# check FILE PYTHON: the dumps of FILE as the list `d` (one per line), and the assertions of PYTHON on them.
check() {
  python3 - "$1" "$2" <<'PY' || fail "$(cat "$WORK/failed")"
import json, sys, os
d = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
def slot(i, n): return d[i]["map"]["slots"][n]
def texts(i): return [e["text"] for e in d[i]["elements"]]
def pressable(i, end): return any(e["pressable"] and e["path"].endswith(end) for e in d[i]["elements"])
failed = []
def ok(cond, why):
    if not cond: failed.append(why)
try:
    exec(sys.argv[2])
except Exception as e:
    failed.append("the dumps do not read as expected: %r" % e)
if failed:
    open(os.environ["FAILED"], "w").write("\n".join(failed))
    sys.exit(1)
PY
}
export FAILED="$WORK/failed" WORK

cat > "$WORK/one.script" <<'SCRIPT'
wait 1
dump
tap RightMenu/MapButton
wait 1
dump
tap MapMarkers/Locaction 0/MarkerButton
wait 0.6
dump
tap UI_CarUpgradePopup/Panel/ConfirmButton
wait 0.8
dump
tap Content/Level1/UpgradeButton
wait 1
dump
wait 8
dump
tap UI_UpgradeCarCompleteScreen/Panel/ConfirmButton
wait 1
dump
tap RightMenu/MapButton
wait 1
tap MapMarkers/Locaction 0/MarkerButton
wait 0.6
dump
tap LocationScreen/Animal0/BoostButton
wait 0.6
dump
tap LocationScreen/RescueButton
wait 1
dump
wait 6
dump
tap LocationScreen/AfterFoundButtons/TryAgainButton
wait 7
dump
tap LocationScreen/AfterFoundButtons/TakeToShelterButton
wait 1
dump
SCRIPT
run "$WORK/one.script" "$WORK/one.out"
check "$WORK/one.out" '
ok(d[0]["car"]["level"] == 0 and d[0]["car"]["parked"] is None, "a save without a car level has no car")
ok(not pressable(0, "BottomMenu/UpgradeCarButton"), "the car button shows without a car")
ok(d[1]["activeScreen"] == "MapMenu" and d[1]["map"]["open"], "the map did not open")
ok(len(d[1]["map"]["markers"]) == 4, "four markers were expected: %s" % d[1]["map"]["markers"])
ok(d[1]["map"]["markers"][0]["requiredCarLevel"] == 1, "a dog location needs car level 1")
ok(any(t.count(":") == 2 and len(t) >= 8 for t in texts(1)), "no countdown hh:mm:ss on the markers")
ok(d[2]["car"]["popupOpen"] and d[2]["map"]["locationScreen"] is None, "without a car the marker must ask for one")
ok(not pressable(2, "RefuseButton") and pressable(2, "Panel/ConfirmButton"), "without a car the pop-up has no refuse button")
ok(d[3]["activeScreen"] == "CarUpgrade" and d[3]["car"]["menuOpen"], "the pop-up did not lead to the car menu")
ok("Get it free" in texts(3), "car level 1 is not shown as free")
ok(d[4]["car"]["level"] == 1 and d[4]["car"]["animation"] == "entering", "level 1 did not drive in: %s" % d[4]["car"])
ok(d[4]["money"] == 5000 and d[4]["goldCoins"] == 200, "the free car level cost something")
ok(d[5]["car"]["parked"] == "Car1" and d[5]["car"]["animation"] == "idle", "the car did not park: %s" % d[5]["car"])
ok("UI_UpgradeCarCompleteScreen" in d[5]["canvases"], "no complete screen after the drive")
ok(d[6]["activeScreen"] == "ShelterMenu" and pressable(6, "BottomMenu/UpgradeCarButton"), "no car button from level 1")
ok("1/4" in texts(6), "the label over the car does not show 1/4")
ls = d[7]["map"]["locationScreen"]
ok(ls is not None and ls["state"] == "choosing" and ls["location"]["chances"] == [30, 40, 30], "the saved location did not open: %s" % ls)
ok([a["name"] for a in ls["location"]["animals"]] == ["Rex", "Bella", "Max"], "the saved animals did not open")
ok(d[8]["map"]["locationScreen"]["location"]["chances"] == [34, 38, 28] and d[8]["goldCoins"] == 195, "the boost")
ok(d[9]["map"]["locationScreen"]["state"] == "drawing", "the roulette did not run")
ok(d[10]["map"]["locationScreen"]["state"] == "found" and d[10]["goldCoins"] == 195, "the draw did not end")
ok(d[11]["map"]["locationScreen"]["state"] == "found" and d[11]["goldCoins"] == 180, "the redraw costs 15")
ok(d[12]["activeScreen"] == "AnimalDetailsMenu" and len(d[12]["animals"]) == 3, "the animal was not taken in")
ok(slot(12, 0)["available"] is False and 110 < slot(12, 0)["cooldownSeconds"] <= 120, "the slot did not cool: %s" % slot(12, 0))
ok([m["count"] for m in d[12]["missions"]["daily"] if m["type"] == "NewAnimals"] == [1], "the NewAnimals mission")
open(os.environ["WORK"] + "/taken", "w").write(d[12]["clock"])
'
TAKEN="$(cat "$WORK/taken")"
LATER="$(python3 -c 'import datetime,sys; print((datetime.datetime.fromisoformat(sys.argv[1]) + datetime.timedelta(minutes=3)).strftime("%Y-%m-%dT%H:%M"))' "$TAKEN")"

cat > "$WORK/two.script" <<SCRIPT
wait 1
dump
clock $LATER
tap RightMenu/MapButton
wait 1.2
dump
tap MapMenu/SearchButton
wait 0.8
dump
tap Options/Option0/OptionButton
wait 0.8
dump
tap LocationScreen/RescueButton
wait 7
tap LocationScreen/AfterFoundButtons/TakeToShelterButton
wait 1
dump
tap RightMenu/ShelterButton
wait 1
tap BottomMenu/UpgradeCarButton
wait 0.8
tap Content/Level2/UpgradeButton
wait 1
dump
wait 9.5
dump
tap UI_UpgradeCarCompleteScreen/Panel/ConfirmButton
wait 1
dump
SCRIPT
run "$WORK/two.script" "$WORK/two.out"
check "$WORK/two.out" '
ok(slot(0, 0)["available"] is False and slot(0, 0)["cooldownSeconds"] > 0, "a restart skipped the cooldown: %s" % slot(0, 0))
s0 = slot(1, 0)
ok(s0["available"] and s0["location"] is not None, "the slot did not refill after two minutes: %s" % s0)
ok(s0["location"] and [a["name"] for a in s0["location"]["animals"]] != ["Rex", "Bella", "Max"], "the new location got the old animals: %s" % [a["name"] for a in (s0["location"] or {}).get("animals", [])])
ok(d[2]["activeScreen"] == "MapSearchMenu" and "Cats" in texts(2), "the search does not list cats")
ls = d[3]["map"]["locationScreen"]
ok(ls and ls["location"]["species"] == ["Cat"] and ls["location"]["deadline"] is None, "the search location: %s" % ls)
ok(d[4]["activeScreen"] == "AnimalDetailsMenu" and len(d[4]["animals"]) == 4, "the searched animal was not taken in")
same = lambda i, n: {k: v for k, v in (slot(i, n)["location"] or {}).items() if k != "secondsLeft"}
ok(all(same(4, n) == same(3, n) for n in range(4)), "a search changed the slots")
ok(d[5]["car"]["level"] == 2 and d[5]["car"]["animation"] == "removing" and d[5]["money"] == 2500, "level 2: %s" % d[5]["car"])
ok(d[6]["car"]["parked"] == "Car2" and "UI_UpgradeCarCompleteScreen" in d[6]["canvases"], "level 2 did not park")
ok("2/4" in texts(7), "the label does not show 2/4")
'

cat > "$WORK/three.script" <<'SCRIPT'
wait 1
dump
clock 9001-01-01T00:00
tap RightMenu/MapButton
wait 1.2
dump
clock 9001-01-01T00:03
wait 1.2
dump
SCRIPT
run "$WORK/three.script" "$WORK/three.out"
check "$WORK/three.out" '
ok(d[0]["car"]["level"] == 2 and d[0]["car"]["parked"] == "Car2", "the car level was not kept")
for n in range(1, 4):
    ok(slot(1, n)["available"] is False and 110 < slot(1, n)["cooldownSeconds"] <= 120, "slot %d did not expire: %s" % (n, slot(1, n)))
    loc = slot(2, n)["location"]
    ok(slot(2, n)["available"] and loc and loc["deadline"].startswith("9001-01-01"), "slot %d did not refill: %s" % (n, slot(2, n)))
ok(len(d[2]["map"]["markers"]) == 4, "the refilled slots have no markers")
'
echo ok
