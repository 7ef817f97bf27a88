#!/usr/bin/env bash
# Rewarded videos and an interstitial through the ads controller and the services SDK (offline by setting,
# so its fallback shows them over the local ad services): a video turned down pays nothing and shows no
# notice, one asked for without a connection pays nothing and shows the no-internet notice, a watched one
# doubles a care reward, and once the first minute has passed an animal preview brings an interstitial.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
cat > "$WORK/ads.script" <<'SCRIPT'
wait 1
dump
tap RightMenu/AnimalsButton
wait 0.6
tap 1
wait 1.2
tap AnimalStatusTray/FoodButton
wait 1.2
tap FoodActions/FoodButton
wait 1
tap Panel/NormalButton
wait 10
tap FinishButton
wait 1
video refused
tap UI_RewardScreen/Panel/DoubleButton
wait 1
dump
video offline
tap UI_RewardScreen/Panel/DoubleButton
wait 1
dump
key Escape
wait 1
video completed
tap UI_RewardScreen/Panel/DoubleButton
wait 1
dump
wait 45
key Escape
wait 1
key Escape
wait 1
dump
ad shown
tap 1
wait 1
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/ads.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
# One field of the dump's services section, as JSON.
svc() { printf '%s' "$1" | python3 -c 'import json, sys; print(json.dumps(json.load(sys.stdin)["services"][sys.argv[1]]))' "$2"; }
expect_svc() { [ "$(svc "$1" "$2")" = "$3" ] || fail "$4: services.$2 is $(svc "$1" "$2"), not $3"; }
start="$(printf '%s\n' "$out" | sed -n 1p)"
refused="$(printf '%s\n' "$out" | sed -n 2p)"
offline="$(printf '%s\n' "$out" | sed -n 3p)"
watched="$(printf '%s\n' "$out" | sed -n 4p)"
menu="$(printf '%s\n' "$out" | sed -n 5p)"
later="$(printf '%s\n' "$out" | sed -n 6p)"
expect_svc "$start" path '"sdk"' "the ads do not go through the services SDK"
expect_svc "$start" configuration '"default"' "the SDK did not start offline"

expect_field "$refused" activeScreen RewardScreen
[ "$(field "$refused" goldCoins)" -eq "$(field "$start" goldCoins)" ] || fail "a video turned down paid"
expect_svc "$refused" videosWatched 0 "a video turned down counted"
printf '%s' "$refused" | has 'UI_NoInternetConnectionScreen' && fail "a video turned down showed the no-internet notice"

printf '%s' "$offline" | has 'UI_NoInternetConnectionScreen' || fail "a video asked for offline did not show the no-internet notice"
[ "$(field "$offline" goldCoins)" -eq "$(field "$start" goldCoins)" ] || fail "a video asked for offline paid"
expect_svc "$offline" videosWatched 0 "a video asked for offline counted"

[ "$(field "$watched" goldCoins)" -eq $(($(field "$start" goldCoins) + 6)) ] || fail "the watched video did not double the reward"
expect_svc "$watched" videosWatched 1 "the watched video was not counted"

expect_field "$menu" activeScreen AnimalsMenu
expect_svc "$menu" interstitialsThisSession 0 "an interstitial came too early"
expect_svc "$later" interstitialsThisSession 1 "no interstitial after the first minute"
[ "$(svc "$later" interstitialTimers | python3 -c 'import json, sys; print(round(json.load(sys.stdin)["gameover"]))')" -ge 58 ] \
  || fail "the next interstitial is not a minute away: $(svc "$later" interstitialTimers)"
echo "ads_videos passed"
