#!/usr/bin/env bash
# The options screen: music and language, the progress reset that keeps the purchases, and the
# developer page, which opens only where a test data folder enables it.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
mkdir -p "$D"
# A bought "no ads" pack and a first-person tutorial state, as the shop and the tutorial leave them.
cat > "$D/preferences.json" <<'JSON'
{"com.lorvale.removead": {"int": 1}, "TutorialOpenFPP": {"int": 1}}
JSON

taps() { for _ in $(seq "$1"); do echo "tap OptionsTab/VersionNumber"; done; }

# 1. The shipped settings: music and language switch, the choice outlives the run, twenty taps open nothing.
{
  echo "tap TopMenu/OptionsButton"; echo "wait 0.6"; echo "dump"
  echo "tap OptionsTab/MusicButton"; echo "wait 0.6"
  echo "tap OptionsTab/Language/Next"; echo "wait 0.6"; echo "dump"
  echo "tap OptionsTab/CloseButton"; echo "wait 0.6"; echo "dump"
  echo "tap TopMenu/OptionsButton"; echo "wait 0.6"
  taps 20; echo "dump"
} > "$WORK/shipped.script"
out="$("$LORVALE" --data-dir "$D" --script "$WORK/shipped.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
line() { printf '%s\n' "$out" | sed -n "${1}p"; }
expect_field "$(line 1)" activeScreen Options
line 1 | has '"options":{"page":"options","language":"English","quality":"High","music":"Music: on","sfx":"Sounds: on","version":"V0.1.0"' \
  || fail "the options page labels are wrong: $(line 1)"
expect_field "$(line 2)" language German
line 2 | has '"music":"Musik: aus"' || fail "the music switch or its label did not change: $(line 2)"
line 2 | has '"saveRequired":true' || fail "the language change is not marked for the close: $(line 2)"
expect_field "$(line 3)" activeScreen ShelterMenu
expect_field "$(line 3)" options null
line 4 | has '"versionTaps":20' || fail "the taps were not counted: $(line 4)"
line 4 | has '"devMenu":null' || fail "the shipped settings opened the developer menu: $(line 4)"

# The language and the music switch were saved.
printf 'dump\n' > "$WORK/again.script"
again="$("$LORVALE" --data-dir "$D" --script "$WORK/again.script" 2>"$WORK/err")" || fail "restart failed: $(cat "$WORK/err")"
expect_field "$again" language German

# 2. A test data folder that enables the developer menu with a password.
R="$WORK/resources"
cp -r "$(dirname "$0")/../../data" "$R"
sed -i -e 's/"developerMenuEnabled": false/"developerMenuEnabled": true/' \
       -e 's/"developerMenuPassword": "[^"]*"/"developerMenuPassword": "e2e-open-sesame"/' "$R/GameSettings.json"
grep -q '"developerMenuEnabled": true' "$R/GameSettings.json" || fail "the test settings were not written"
{
  echo "tap TopMenu/OptionsButton"; echo "wait 0.6"
  taps 19; echo "dump"; taps 1; echo "dump"
  echo "type wrong-guess"; echo "tap PasswordPage/ConfirmButton"; echo "wait 0.6"; echo "dump"
  echo "type e2e-open-sesame"; echo "tap PasswordPage/ConfirmButton"; echo "wait 0.6"; echo "dump"
  echo "tap DevMenu/Content/AddMoneyButton"; echo "wait 0.6"
  echo "tap DevMenu/Content/LevelUpButton"; echo "wait 0.6"; echo "dump"
  echo "tap DevMenu/Content/ExitButton"; echo "wait 0.6"
  echo "tap OptionsTab/ResetButton"; echo "wait 0.6"; echo "dump"
  echo "tap ResetConfirmationTab/ConfirmButton"; echo "wait 0.6"; echo "dump"
} > "$WORK/dev.script"
out="$("$LORVALE" --data-dir "$D" --resources "$R" --script "$WORK/dev.script" 2>"$WORK/err")" || fail "developer script failed: $(cat "$WORK/err")"
line 1 | has '"devMenu":null' || fail "19 taps opened the developer menu: $(line 1)"
line 2 | has '"devMenu":{"page":"password"' || fail "the 20th tap did not open the password page: $(line 2)"
line 3 | has '"devMenu":{"page":"password"' || fail "a wrong password passed: $(line 3)"
if printf '%s\n' "$out" "$(cat "$WORK/err")" | has 'e2e-open-sesame\|wrong-guess'; then fail "a password was shown or logged"; fi
line 4 | has '"devMenu":{"page":"content"' || fail "the password did not open the page: $(line 4)"
expect_field "$(line 4)" money 500
expect_field "$(line 5)" money 5500
expect_field "$(line 5)" level 2
line 6 | has '"page":"reset"' || fail "the reset confirmation is not shown: $(line 6)"
last="$(line 7)"
expect_field "$last" activeScreen ShelterMenu
expect_field "$last" options null
expect_field "$last" level 1
expect_field "$last" money 500
expect_field "$last" goldCoins 25
expect_field "$last" language German
printf '%s' "$last" | has '"animals":\[{"id":"1",.*{"id":"3",' || fail "the starting animals are not back: $last"
grep -q '"com.lorvale.removead"' "$D/preferences.json" || fail "the reset deleted the purchase flag"
if grep -q '"TutorialOpenFPP"' "$D/preferences.json"; then fail "the reset kept the first-person tutorial state"; fi
echo "options_menu passed"
