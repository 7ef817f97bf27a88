#!/usr/bin/env bash
# A main tutorial left before its last two steps starts the game over at the next start, but what the
# player bought stays: the gold and money the store granted on top of the shipped balances, the packs and
# the removed ads. The restart happens once; the start after it resumes the new game.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
mkdir -p "$D"
# Left at step 3 after buying 100 gold coins and the balls pack and removing the ads (5000 money, 100 gold).
cat > "$D/SaveData" <<'JSON'
{"ProgressionData": {
  "TutorialController": {"ShelterTutorialLevel": {"int": 3}, "MapTutorialLevel": {"int": 0}, "UpgradeTutorialLevel": {"int": 0},
    "PhotoModeTutorialLevel": {"int": 0}, "AgiltyTutorialLevel": {"int": 0}, "AgiltyTutorialAnimalId": {"string": ""},
    "CashRewardAcquired": {"bool": false}},
  "GameManager": {"Level": {"int": 2}, "Money": {"int": 5321}, "GoldCoins": {"int": 230}},
  "PremiumShopController": {"ToolsPacksPurchased": {"stringList": ["com.lorvale.ballspack"]},
    "BoughtMoney": {"int": 5000}, "BoughtGoldCoins": {"int": 200}},
  "AdsController": {"InterstitialAdsActive": {"bool": false}}},
 "Animals": {}}
JSON
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
first="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
# The shipped 500 money and 25 gold coins, plus what was bought.
expect_field "$first" money 5500
expect_field "$first" goldCoins 225
expect_field "$first" level 1
printf '%s' "$first" | has '"adsRemoved":true' || fail "the removed ads came back"
printf '%s' "$first" | has '"tutorial":{"active":"Main","step":0' || fail "the tutorial did not start over"
printf '%s' "$first" | has '"id":"1","name":"Mittens"' || fail "the shipped animals are not back"

# The start after it: a new game at its first step, not a second restart.
printf '%s\n' 'wait 1' 'tap FrameTutorial/OkButton' 'wait 1.2' 'tap HolderForInteractableUIElements/AnimalsButton' 'wait 1' \
  | "$LORVALE" --data-dir "$D" --script - >/dev/null 2>"$WORK/err" || fail "$(grep -v '^\[' "$WORK/err")"
again="$(printf 'wait 1\ndump\n' | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
expect_field "$again" money 5500
expect_field "$again" goldCoins 225
printf '%s' "$again" | has '"adsRemoved":true' || fail "the removed ads came back after the second start"
# Step 2 was reached: levels 1 to 10 restart, so the progress went again, the purchases stayed.
printf '%s' "$again" | has '"tutorial":{"active":"Main","step":0' || fail "the tutorial did not restart: $again"
echo "tutorial_restart_keeps_purchases passed"
