#!/usr/bin/env bash
# After the main tutorial, the upgrade chain starts on an animal's details and the photo-mode chain, from
# level 15, in photo mode, where both of its steps show one after the other.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
mkdir -p "$D"
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {"GameManager": {"Level": {"int": 15}},
  "TutorialController": {"ShelterTutorialLevel": {"int": 13}, "MapTutorialLevel": {"int": 0}, "UpgradeTutorialLevel": {"int": 0},
    "PhotoModeTutorialLevel": {"int": 0}, "AgiltyTutorialLevel": {"int": 0}, "AgiltyTutorialAnimalId": {"string": ""},
    "CashRewardAcquired": {"bool": false}},
  "DailyRewardsController": {"LastYear": {"int": 9999}, "LastDayOfYear": {"int": 366}, "LastClaimedReward": {"int": 0}}}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
out="$(printf '%s\n' 'wait 1' 'tap RightMenu/AnimalsButton' 'wait 0.6' 'tap 1' 'wait 2' 'dump' \
  'tap FrameTutorial/OkButton' 'wait 2' 'dump' 'tap HolderForInteractableUIElements/UpgradeButton' 'wait 1' 'dump' \
  'tap UI_CageUpgradeMenu/CageUpgradeMenu/BackButton' 'wait 1.5' 'tap PhotoModeButton' 'wait 2' 'dump' \
  'tap FrameTutorial/OkButton' 'wait 1' 'dump' 'tap FrameTutorial/OkButton' 'wait 1' 'dump' \
  | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "script failed: $(grep -v '^\[' "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "$1p"; }
tut() { printf '%s' "$1" | grep -o '"tutorial":{"active":[^,]*,"step":[^,]*'; }
expect_step() { tut "$1" | has "\"active\":$2,\"step\":$3" || fail "expected tutorial step $2 $3, got: $(tut "$1")"; }
expect_step "$(line 1)" '"Upgrade"' 0
expect_step "$(line 2)" '"Upgrade"' 1
expect_field "$(line 3)" activeScreen CageUpgradeScreen
line 3 | has '"Upgrade":{"level":2,"steps":2,"completed":true}' || fail "the upgrade chain did not complete"
expect_step "$(line 4)" '"PhotoMode"' 0
expect_step "$(line 5)" '"PhotoMode"' 1
line 6 | has '"PhotoMode":{"level":2,"steps":2,"completed":true}' || fail "the photo-mode chain did not complete"
echo "tutorial_side_chains passed"
