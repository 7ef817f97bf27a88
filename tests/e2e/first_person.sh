#!/usr/bin/env bash
# The first-person walk: the switch on the shelter screen, the look and walk lessons, W walks the body,
# and after a restart the view is the top view again with the lessons remembered.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
# With a car parked, which first person can drive to the map in.
mkdir -p "$D"
printf '{"ProgressionData": {"CarController": {"CarLevel": {"int": 1}}}}\n' > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
fp() { jget "$1" firstPerson; }

out="$(printf '%s\n' 'wait 1' 'tap FPPToggleButton' 'wait 1' 'dump' 'drag 1500 500 1900 500 2.5' 'dump' \
  'drag 300 300 300 600 2.5' 'dump' 'key W down' 'wait 1' 'key W up' 'wait 0.2' 'dump' 'tap FPPToggleButton' 'wait 1' 'dump' \
  | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "first-person script failed: $(cat "$WORK/err")"
entered="$(fp "$(printf '%s\n' "$out" | sed -n 1p)")"
looked="$(fp "$(printf '%s\n' "$out" | sed -n 2p)")"
walked="$(fp "$(printf '%s\n' "$out" | sed -n 3p)")"
keyed="$(fp "$(printf '%s\n' "$out" | sed -n 4p)")"
left="$(fp "$(printf '%s\n' "$out" | sed -n 5p)")"
expect_field "$entered" active true
expect_field "$entered" tutorialStage 0
expect_field "$entered" coinsOut 5
expect_field "$looked" tutorialStage 1
expect_field "$walked" tutorialStage 2
pos() { printf '%s' "$1" | grep -o '"position":\[[^]]*\]'; }
[ -n "$(pos "$keyed")" ] && [ "$(pos "$walked")" != "$(pos "$keyed")" ] || fail "W did not walk: $walked / $keyed"
expect_field "$left" chosen false
# In first person only the top menu and the walk's own controls can be pressed: no nameplate over a cage
# (a hold would open it), none of the top view's buttons; back in the top view they return.
pressable_paths() { printf '%s' "$1" | grep -o '"path":"[^"]*","kind":"[^"]*","text":"[^"]*","key":"[^"]*","pressable":true' | cut -d'"' -f4; }
walking="$(pressable_paths "$(printf '%s\n' "$out" | sed -n 1p)")"
if printf '%s\n' "$walking" | has 'Nameplate\|ShelterHUD\|RightMenu\|BottomMenu'; then
  fail "the top view's controls can be pressed in first person: $walking"
fi
back="$(pressable_paths "$(printf '%s\n' "$out" | sed -n 5p)")"
for control in Nameplate_Cage0 ShelterHUD/BuildButton RightMenu/ShopButton BottomMenu/FreePrizeButton; do
  printf '%s\n' "$back" | has "$control" || fail "$control is not back in the top view: $back"
done

out="$(printf '%s\n' 'wait 1' 'dump' 'tap FPPToggleButton' 'wait 1' 'dump' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" \
  || fail "restart failed: $(cat "$WORK/err")"
again="$(fp "$(printf '%s\n' "$out" | sed -n 1p)")"
expect_field "$again" chosen false
again="$(fp "$(printf '%s\n' "$out" | sed -n 2p)")"
expect_field "$again" tutorialStage 2
expect_field "$again" coinsCollected 0

# A long walk straight on ends at the edge of the shelter's ground, not out in the void.
out="$(printf '%s\n' 'wait 1' 'tap FPPToggleButton' 'wait 1' 'key W down' 'wait 40' 'key W up' 'wait 0.2' 'dump' \
  | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "long walk failed: $(cat "$WORK/err")"
far="$(pos "$(fp "$out")" | grep -o '\[.*\]' | tr -d '[]')"
awk -F, -v p="$far" 'BEGIN { split(p, c, ","); exit !(c[1] >= -40 && c[1] <= 40 && c[3] >= -40 && c[3] <= 40) }' \
  || fail "the body walked off the ground, to $far"
awk -F, -v p="$far" 'BEGIN { split(p, c, ","); exit !(c[1] <= -38 || c[1] >= 38 || c[3] <= -38 || c[3] >= 38) }' \
  || fail "the body did not walk to the edge: $far"

# Cages, the fence and the furniture stand in the way: walkto goes around them to every target and the
# crosshair rests on it, among them the broom of the cage behind the dog-cages building's fence and every
# coin of two turns (one lies in that cage, one inside the building's walls).
S=$'wait 1\ntap FPPToggleButton\nwait 1'
for target in FPPCar FPPWashSpot FPPVetTable FPPOfficeComputer FPPAnimalsBoard BallBasket \
  Cage2/FirstPerson/Broom Cage1/FirstPerson/Broom Cage0/FirstPerson/Broom; do
  S="$S"$'\n'"walkto $target"
done
for i in 1 2 3 4 5; do S="$S"$'\nwalkto Coin*\nhold 1'; done
S="$S"$'\nwait 1\ntap UI_RewardScreen/Panel/OkButton\nwait 1'
for i in 1 2 3; do S="$S"$'\nwalkto Coin*\nhold 1'; done
out="$(printf '%s\n' "$S" 'dump' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" \
  || fail "walking to the targets failed: $(tail -1 "$WORK/err")"
expect_field "$(fp "$out")" coinsCollected 8
