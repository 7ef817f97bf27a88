#!/usr/bin/env bash
# The services around the play: a new game asks for consent; accepted, the events of a care road, an adoption
# (with its level-up) and a purchase reach the analytics records with the catalogue's names; withdrawn in the
# options, nothing more is written. A second start with the first-person link switches the running game to first
# person; quitting schedules the reminders and a start cancels them; the SDK's dialog opens and is answered; a
# content bundle's download asks first with its size: refused, nothing is fetched; accepted, one whose hash does
# not match its manifest ends on the error notice and a good one is kept and used.
source "$(dirname "$0")/lib.bash"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A shelter at level 14 with one green animal to adopt and one hungry one; the tutorial done, no consent given.
D="$WORK/data"
mkdir -p "$D"
animal() {  # id cage name model health food hygiene fun food-need
  cat <<JSON
"$1": {"CageId": {"int": $2}, "Name": {"string": "$3"}, "ModelName": {"string": "$4"}, "TextureIndex": {"int": 0},
  "Health": {"int": $5}, "ActiveExamine": {"bool": false}, "ActiveMedicine": {"bool": false},
  "ActiveBandage": {"bool": false}, "WoundLevel": {"int": 0}, "WoundLocation": {"int": -1},
  "WoundAngle": {"float": 0.0}, "HasBandage": {"bool": false}, "Food": {"int": $6}, "ActiveFood": {"bool": $9},
  "ActiveWater": {"bool": false}, "ActiveSnacke": {"bool": false}, "Hygiene": {"int": $7}, "WashLevel": {"int": 0},
  "CleanLevel": {"int": 0}, "ActiveClean": {"bool": false}, "ActiveWash": {"bool": false}, "Fun": {"int": $8},
  "ActiveWalk": {"bool": false}, "ActivePet": {"bool": false}, "ActiveBall": {"bool": false}}
JSON
}
{
  printf '{"ProgressionData": {"GameManager": {"Level": {"int": 14}, "Money": {"int": 1000}, "GoldCoins": {"int": 50}},\n'
  printf '  "CageManager": {"EnabledCages": {"intList": [0, 1]}}},\n "Animals": {\n'
  animal 1 0 Luna CatTabby 100 100 100 100 false; printf ',\n'
  animal 3 1 Max DogBeagle 60 30 60 60 true
  printf '}}\n'
} > "$D/SaveData"
printf '{"saveVersion":{"int":0}}' > "$D/preferences.json"
tutorial_done "$D"
A="$D/analytics"
events() { cat "$A/engine-analytics.jsonl" 2>/dev/null; }
design() { cat "$A/game-analytics.jsonl" 2>/dev/null; }

# ---- a first start: the consent screen, accepted ----
out="$("$LORVALE_BINARY" --data-dir "$D" --script - 2>"$WORK/err" <<'SCRIPT'
wait 1
dump
tap UI_GDPR/FirstPanel/AcceptButton
wait 1
dump
tap RightMenu/AnimalsButton
wait 0.6
tap 3
wait 1.2
tap AnimalStatusTray/FoodButton
wait 1.2
tap FoodActions/FoodButton
wait 1
tap Panel/NormalButton
wait 10
tap FinishButton
wait 1
tap UI_RewardScreen/Panel/OkButton
wait 1
key Escape
wait 1
key Escape
wait 1
key Escape
wait 1
tap RightMenu/AnimalsButton
wait 0.6
tap 1
wait 1.2
tap AdoptionButton
wait 1
tap Slot0/Ready/Portrait
wait 0.6
tap UI_AdoptionConfirm/Panel/ConfirmButton
wait 5
tap UI_LevelUpScreen/Panel/OkButton
wait 1
tap RightMenu/ShopButton
wait 0.5
purchase completed
tap PremiumShop/Content/CoinsGroup/CoinsCard1
wait 1
dump
SCRIPT
)" || fail "the first start failed: $(cat "$WORK/err")"
first="$(printf '%s\n' "$out" | sed -n 1p)"
accepted="$(printf '%s\n' "$out" | sed -n 2p)"
played="$(printf '%s\n' "$out" | sed -n 3p)"
printf '%s' "$first" | has '"consent":{"analytics":null,"advertisement":null,"appropriateAge":null,"panel":"first"' \
  || fail "a new game does not ask for consent: $first"
printf '%s' "$first" | has '"canvases":\[[^]]*"UI_GDPR"' || fail "the consent canvas is not shown: $first"
printf '%s' "$first" | has '"engine":{"file":"analytics/engine-analytics.jsonl","written":0' \
  || fail "analytics wrote before consent: $first"
# Accepting without an age panel stores both consents and no age the player never gave.
printf '%s' "$accepted" | has '"consent":{"analytics":true,"advertisement":true,"appropriateAge":null,"panel":null' \
  || fail "the consents were not stored: $accepted"
for name in '"minigameStarted "' '"minigameWin"' '"animalAdoption"' '"level_up_number_15"' '"BuySmallPackComplete"' \
            '"BuySmallPackClick"' '"RewardVideoAdOffered"'; do
  events | has "\"event\":$name" || design | has "\"design\":$name" || fail "no $name event in the records"
done
events | has '"standard":"levelUp","level":15' || fail "the level-up's standard event is missing"
design | has '"design":"LevelUp","value":15' || fail "the level-up's design event carries no level"
events | has '"event":"minigameWin","parameters":{"TotalMinigamesPlayed":[0-9]*,"MinigameType":"Food"' \
  || fail "the care road's win has not its parameters: $(events | grep minigameWin)"
design | has '"progression":"Complete","name":"Food"' || fail "the care road's progression event is missing"
has '"transaction":"com.lorvale.pack01"' "$A/attribution.jsonl" && fail "a purchase without a store receipt was reported"
has 'K7Q2M9' "$A"/* && fail "a key was written to the records"

# ---- withdrawn in the options: nothing more is written ----
clicks() { grep -c '"event":"BuySmallPackClick"' "$A/engine-analytics.jsonl"; }
[ "$(clicks)" = 1 ] || fail "the first start's shop click is not recorded once"
out="$("$LORVALE_BINARY" --data-dir "$D" --script - 2>"$WORK/err" <<'SCRIPT'
wait 1
dump
tap RightMenu/ShopButton
wait 0.5
tap PremiumShop/Content/CoinsGroup/CoinsCard1
wait 1
key Escape
wait 1
tap TopMenu/OptionsButton
wait 1
tap OptionsTab/ConsentButton
wait 1
dump
tap UI_GDPR/DataPanel/Layout/AnalyticsRow/AnalyticsToggle
tap UI_GDPR/DataPanel/AcceptButton
wait 1
dump
tap OptionsTab/CloseButton
wait 1
tap RightMenu/ShopButton
wait 0.5
tap PremiumShop/Content/CoinsGroup/CoinsCard1
wait 1
dump
SCRIPT
)" || fail "the withdrawal run failed: $(cat "$WORK/err")"
restart="$(printf '%s\n' "$out" | sed -n 1p)"
manage="$(printf '%s\n' "$out" | sed -n 2p)"
withdrawn="$(printf '%s\n' "$out" | sed -n 3p)"
printf '%s' "$restart" | has '"consent":{"analytics":true,"advertisement":true,"appropriateAge":null,"panel":null' \
  || fail "the consent screen opened again at a later start: $restart"
printf '%s' "$restart" | has '"cancelled":5' || fail "the start did not cancel the five reminders: $restart"
printf '%s' "$manage" | has '"panel":"data","analyticsToggle":true,"advertisementToggle":true' \
  || fail "the options do not open the data panel with the stored answers: $manage"
printf '%s' "$withdrawn" | has '"consent":{"analytics":false,"advertisement":true' || fail "not withdrawn: $withdrawn"
# The click before the withdrawal is recorded, the one after it is not.
[ "$(clicks)" = 2 ] || fail "$(clicks) shop clicks are recorded, expected the two before the withdrawal"

# ---- reminders: the quit above scheduled a series, 30 minutes then every 24 hours ----
[ "$(grep -c '"id":' "$D/notifications.json")" = 5 ] || fail "five reminders are not scheduled: $(cat "$D/notifications.json")"
has '"title": "Your animals miss you!"' "$D/notifications.json" || fail "the first reminder's title is not its text"

# ---- a second start with the first-person link while the game runs ----
printf 'listen 60\ndump\n' > "$WORK/listen.script"
"$LORVALE_BINARY" --data-dir "$D" --script "$WORK/listen.script" > "$WORK/listen.out" 2> "$WORK/listen.err" &
pid=$!
for _ in $(seq 600); do
  ls "$XDG_RUNTIME_DIR"/lorvale-*.sock >/dev/null 2>&1 && grep -q 'listen\|headless' "$WORK/listen.err" && break
  sleep 0.1
done
sock="$(ls "$XDG_RUNTIME_DIR"/lorvale-*.sock)" || fail "the running game made no socket"
[ "$(stat -c %a "$sock")" = 600 ] || fail "the socket is open to others: $(stat -c %a "$sock")"
sleep 1
"$LORVALE_BINARY" --data-dir "$D" lorvalegame://FPP 2>"$WORK/second.err" >"$WORK/second.out" \
  || fail "the second start failed: $(cat "$WORK/second.err")"
has 'handed to the game already running' "$WORK/second.err" || fail "the link was not handed over: $(cat "$WORK/second.err")"
wait "$pid" || fail "the running game failed: $(cat "$WORK/listen.err")"
running="$(cat "$WORK/listen.out")"
printf '%s' "$running" | has '"firstPerson":{"chosen":true,"active":true' || fail "the link did not open first person: $running"
printf '%s' "$running" | has '"deepLinks":{"handled":1,"last":"lorvalegame://fpp"' || fail "the link was not handled: $running"
[ -e "$sock" ] && fail "the socket was left behind"
# The desktop entry that registers the scheme for the user.
XDG_DATA_HOME="$WORK/xdg" XDG_CONFIG_HOME="$WORK/xdg-config" bash "$(dirname "$0")/../../scripts/install-desktop.sh" \
  "$LORVALE_BINARY" 2>"$WORK/desktop.err" || fail "install-desktop.sh failed: $(cat "$WORK/desktop.err")"
entry="$WORK/xdg/applications/lorvale.desktop"
has '^MimeType=x-scheme-handler/lorvalegame;$' "$entry" || fail "the entry does not take the scheme: $(cat "$entry")"
has "^Exec=$(realpath "$LORVALE_BINARY") --open %u\$" "$entry" || fail "the entry does not open links: $(cat "$entry")"

# ---- the SDK's dialog, answered; a link of another scheme and an unknown path change nothing ----
out="$(printf '%s\n' 'wait 1' 'dialog open' 'dump' 'dialog Ok' 'dump' 'deeplink https://lorvale.example/fpp' \
  'deeplink lorvalegame://fpp/../x' 'dump' | "$LORVALE_BINARY" --data-dir "$D" --script - 2>"$WORK/err")" \
  || fail "the dialog run failed: $(cat "$WORK/err")"
opened="$(printf '%s\n' "$out" | sed -n 1p)"
answered="$(printf '%s\n' "$out" | sed -n 2p)"
links="$(printf '%s\n' "$out" | sed -n 3p)"
printf '%s' "$opened" | has '"dialog":{"title":"Important","message":"We don' || fail "the dialog did not open: $opened"
printf '%s' "$opened" | has '"buttons":\["Privacy Policy","Ok"\]' || fail "the dialog's buttons are wrong: $opened"
expect_field "$answered" dialog null
has 'OnDialogButton Pressed: 1' "$D/lorvale.log" || fail "the dialog's answer was not heard"
printf '%s' "$links" | has '"firstPerson":{"chosen":false' || fail "a foreign or unknown link opened first person: $links"

# ---- content bundles from a server on 127.0.0.1 ----
R="$WORK/res"
cp -r "$(dirname "$0")/../../data" "$R"
S="$WORK/served"
mkdir -p "$S"
printf '{"scenes": ["CatchMinigameYard"]}\n' > "$S/catch.bundle"
good="$(sha256sum "$S/catch.bundle" | cut -d' ' -f1)"
size="$(stat -c %s "$S/catch.bundle")"
manifest() { printf '{"bundles": {"catchanimalminigame": {"file": "catch.bundle", "size": %s, "sha256": "%s"}}}\n' "$size" "$1" > "$S/manifest.json"; }
manifest "$(printf '%064d' 0)"
python3 -c '
import http.server, socketserver, sys, os
os.chdir(sys.argv[1])
class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *a): pass
with socketserver.TCPServer(("127.0.0.1", 0), Quiet) as s:
    print(s.server_address[1], flush=True)
    s.serve_forever()
' "$S" > "$WORK/port" &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/port" ] && break; sleep 0.1; done
port="$(cat "$WORK/port")"
sed -i "s|\"serverUrl\": \"\"|\"serverUrl\": \"http://127.0.0.1:$port\"|" "$R/bundles.json"
# A download asks first, with the manifest's size; the answer is a tap on the question.
run_bundle() {
  printf '%s\n' 'bundle catchanimalminigame' 'dump' "tap UI_AdditionalContentRequired/Panel/$1" 'wait 0.5' \
    'bundle wait' 'dump' | "$LORVALE_BINARY" --data-dir "$D" --resources "$R" --script - 2>"$WORK/err"
}
out="$(run_bundle CancelButton)" || fail "the refused bundle run failed: $(cat "$WORK/err")"
asked="$(printf '%s\n' "$out" | sed -n 1p)"
refused="$(printf '%s\n' "$out" | sed -n 2p)"
expect_field "$asked" bundles.screen question
expect_field "$asked" bundles.askedBytes "$size"
expect_field "$asked" 'elements[path=UI/UI_AnswerLayer/UI_AdditionalContentRequired/Panel/ContinueButton].pressable' true
expect_field "$asked" 'elements[path=UI/UI_AnswerLayer/UI_AdditionalContentRequired/Panel/Description].text' \
  'This part of the game needs additional content. Download 0'$'\xc2\xa0''MB now?'
expect_field "$refused" bundles.screen null
expect_field "$refused" bundles.lastResult 'catchanimalminigame: the player did not download it'
[ -e "$D/bundles/catchanimalminigame.bundle" ] && fail "a refused download was kept"
bad="$(run_bundle ContinueButton)" || fail "the bundle run failed: $(cat "$WORK/err")"
failed="$(printf '%s\n' "$bad" | sed -n 2p)"
expect_field "$failed" bundles.screen error
expect_field "$failed" bundles.inUse null
printf '%s' "$failed" | has 'SHA-256 or size does not match' || fail "the refusal does not say why: $failed"
[ -e "$D/bundles/catchanimalminigame.bundle" ] && fail "the refused bundle was kept"
manifest "$good"
ok="$(run_bundle ContinueButton)" || fail "the second bundle run failed: $(cat "$WORK/err")"
ok="$(printf '%s\n' "$ok" | sed -n 2p)"
printf '%s' "$ok" | has '"bundles":{"inUse":"catchanimalminigame","scenes":\["CatchMinigameYard"\]' \
  || fail "the good bundle is not used: $ok"
expect_field "$ok" bundles.screen null
cmp -s "$S/catch.bundle" "$D/bundles/catchanimalminigame.bundle" || fail "the kept bundle is not the served one"
# Kept and current: a later download asks nothing.
again="$(printf '%s\n' 'bundle catchanimalminigame' 'dump' | "$LORVALE_BINARY" --data-dir "$D" --resources "$R" --script - 2>"$WORK/err")" \
  || fail "the third bundle run failed: $(cat "$WORK/err")"
expect_field "$again" bundles.screen null
expect_field "$again" bundles.inUse catchanimalminigame
echo "services_consent passed"
