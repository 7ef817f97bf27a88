#!/usr/bin/env bash
# The premium shop through the local store, the VIP offer, the money exchange on a short
# balance, the free offers, the lucky spin (also killed mid-spin) and two daily rewards.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
obj() { printf '%s' "$1" | grep -o "\"$2\":{[^}]*}" | head -n1; }
sub() { obj "$1" "$2" | grep -o "\"$3\":[^,}]*" | cut -d: -f2- | tr -d '"'; }
run() { local dir="$1"; shift; "$LORVALE" --data-dir "$dir" "$@" --script - 2>"$WORK/err" || fail "$(cat "$WORK/err")"; }
line() { printf '%s\n' "$1" | sed -n "$2p"; }

# ---- shop: a gold pack, a failed and a waiting purchase, the special pack, the VIP offer, free money ----
case_shop() {
S="$WORK/shop"
# The seed that puts the classic pack on offer first.
out="$(run "$S" --seed 16 <<'SCRIPT'
tap RightMenu/ShopButton
wait 0.5
dump
tap PremiumShop/Content/CoinsGroup/CoinsCard1
wait 0.5
dump
purchase failed
tap PremiumShop/Content/CoinsGroup/CoinsCard1
wait 0.5
purchase pending
tap PremiumShop/Content/CoinsGroup/CoinsCard2
wait 0.5
dump
purchase finish
dump
tap PremiumShop/Content/SpecialPack
wait 0.5
dump
tap PremiumShop/Content/VipOffer
wait 0.5
dump
tap PremiumShop/Content/MoneyGroup/MoneyCard0
wait 0.5
dump
clock 2030-06-01T12:00
wait 1.5
tap PremiumShop/Content/SpecialPack
wait 0.5
dump
SCRIPT
)"
opened="$(line "$out" 1)"; gold="$(line "$out" 2)"; waiting="$(line "$out" 3)"; finished="$(line "$out" 4)"
pack="$(line "$out" 5)"; vip="$(line "$out" 6)"; free="$(line "$out" 7)"; second="$(line "$out" 8)"
[ "$(sub "$opened" shop tab)" = PremiumShopFromRightMenu ] || fail "the shop did not open: $(obj "$opened" shop)"
[ -n "$(sub "$opened" shop activeSpecialPack)" ] || fail "no special pack on offer at the first start"
expect_field "$gold" goldCoins 125
[ "$(sub "$gold" shop cv)" = 11 ] || fail "the first gold pack did not set the conversion value 11: $(obj "$gold" shop)"
expect_field "$waiting" goldCoins 125
[ "$(sub "$waiting" shop storePending)" = 1 ] || fail "the waiting purchase is not held by the store"
expect_field "$finished" goldCoins 475
[ "$(sub "$finished" shop storePending)" = 0 ] || fail "the finished purchase is still held"
[ "$(sub "$pack" shop activeSpecialPack)" = "" ] || fail "the bought special pack is still on offer"
[ "$(field "$pack" goldCoins)" -gt 475 ] || fail "the special pack paid no gold coins"
printf '%s' "$pack" | grep -q '"brooms":{"default":"[A-Za-z]*","unlocked":\[[^]]*"BroomSoft"' || fail "the classic pack did not unlock its broom: $pack"
printf '%s' "$pack" | grep -q '"toys":{"default":"[A-Za-z]*","unlocked":\[[^]]*"BallTennis"' || fail "the classic pack did not unlock its ball"
[ "$(sub "$vip" shop adsRemoved)" = true ] || fail "the VIP offer did not remove the ads"
[ "$(field "$vip" money)" -eq $(( $(field "$pack" money) + 5000 )) ] || fail "the VIP offer did not pay 5000 money"
[ "$(field "$vip" goldCoins)" -eq $(( $(field "$pack" goldCoins) + 500 )) ] || fail "the VIP offer did not pay 500 gold"
[ "$(field "$free" money)" -eq $(( $(field "$vip" money) + 200 )) ] || fail "the free money did not pay 200"
[ "$(sub "$free" freeMoney available)" = false ] || fail "the free money can be taken twice"
# An hour later another pack is on offer; its decorations are granted for good.
printf '%s' "$second" | grep -q '"specialPacksPurchased":\["com.lorvale.classicpack","' || fail "the second pack was not bought: $(obj "$second" shop)"
printf '%s' "$second" | grep -q '"\(pen\|cage\)Decorations":\["' || fail "the second pack granted no decoration: $(obj "$second" shop)"

again="$(printf 'dump\n' | run "$S")"
expect_field "$again" goldCoins "$(field "$second" goldCoins)"
expect_field "$again" money "$(field "$second" money)"
[ "$(sub "$again" shop penDecorations)$(sub "$again" shop cageDecorations)" = "$(sub "$second" shop penDecorations)$(sub "$second" shop cageDecorations)" ] || fail "the granted decorations were not kept"
[ "$(sub "$again" shop adsRemoved)" = true ] || fail "the ads came back after a restart"
}

# ---- a short balance: the money exchange; then the daily reward of day 4 ----
case_exchange() {
E="$WORK/exchange"
mkdir -p "$E"
printf '{"ProgressionData": {"GameManager": {"Money": {"int": 0}, "Level": {"int": 8}}, "DailyRewardsController": {"LastYear": {"int": 2019}, "LastDayOfYear": {"int": 365}, "LastClaimedReward": {"int": 3}}}}\n' > "$E/SaveData"
printf '{"saveVersion":{"int":0}}' > "$E/preferences.json"
out="$(run "$E" <<'SCRIPT'
dump
clock 2020-01-01T10:00
tap DailyRewardScreen/ClaimButton
wait 4
dump
tap UI_PenUpgradeMenu/PenUpgradeMenu/BackButton
wait 1
tap RightMenu/AnimalsButton
wait 0.6
tap 1
wait 1.2
tap AnimalStatusTray/FoodButton
wait 1.2
tap FoodActions/FoodButton
wait 1
tap Panel/NormalButton
wait 1
tap MoneyExchange/ConfirmButton
wait 1
dump
SCRIPT
)"
start="$(line "$out" 1)"; claimed="$(line "$out" 2)"; exchanged="$(line "$out" 3)"
expect_field "$start" activeScreen DailyRewardScreen
[ "$(sub "$claimed" dailyReward claimedDays)" = 4 ] || fail "day 4 was not claimed: $(obj "$claimed" dailyReward)"
# Day 4 grants a pen decoration (no gold) and leads to the pen upgrade.
expect_field "$claimed" goldCoins 25
# One coin covers the 2 missing; the food is bought again by the player.
expect_field "$exchanged" money 20
expect_field "$exchanged" goldCoins 24

# The next start on the next day offers day 5; a second claim the same day pays nothing.
out="$(run "$E" <<'SCRIPT'
dump
clock 2020-01-02T09:00
tap DailyRewardScreen/ClaimButton
wait 4
dump
SCRIPT
)"
[ "$(field "$(line "$out" 1)" activeScreen)" = DailyRewardScreen ] || fail "the second day's reward did not open"
second="$(line "$out" 2)"
[ "$(sub "$second" dailyReward claimedDays)" = 5 ] || fail "day 5 was not claimed"
expect_field "$second" goldCoins 44
[ "$(sub "$second" dailyReward due)" = false ] || fail "a reward is still due after the claim"
}

# ---- the lucky spin: spin and claim; then a kill during the spin pays at the next start ----
case_spin() {
L="$WORK/spin"
mkdir -p "$L"
printf '{"ProgressionData": {"GameManager": {"Level": {"int": 8}}, "DailyRewardsController": {"LastYear": {"int": 9999}, "LastDayOfYear": {"int": 366}, "LastClaimedReward": {"int": 0}}}}\n' > "$L/SaveData"
printf '{"saveVersion":{"int":0}}' > "$L/preferences.json"
out="$(run "$L" <<'SCRIPT'
tap BottomMenu/FreePrizeButton
wait 0.5
tap FreePrizes/Panel/SpinButton
wait 0.5
tap LuckySpinView/SpinGroup/SpinButton
wait 4
dump
tap LuckySpinView/PrizeView/ClaimButton
wait 0.5
dump
SCRIPT
)"
spun="$(line "$out" 1)"; paid="$(line "$out" 2)"
prize="$(sub "$spun" luckySpin prize)"
[ -n "$prize" ] && [ "$prize" != null ] || fail "the wheel showed no prize: $(obj "$spun" luckySpin)"
[ "$(sub "$spun" luckySpin freeSpinUsed)" = true ] || fail "the spin did not use the free spin"
[ "$(sub "$paid" luckySpin unclaimedPrize)" = "" ] || fail "the claimed prize is still unclaimed"
expect_field "$paid" activeScreen ShelterMenu

K="$WORK/kill"
mkdir -p "$K"
cp "$L/preferences.json" "$K/"
printf '{"ProgressionData": {"GameManager": {"Level": {"int": 8}}, "DailyRewardsController": {"LastYear": {"int": 9999}, "LastDayOfYear": {"int": 366}, "LastClaimedReward": {"int": 0}}}}\n' > "$K/SaveData"
printf '{"saveVersion":{"int":0}}' > "$K/preferences.json"
printf 'tap BottomMenu/FreePrizeButton\nwait 0.5\ntap FreePrizes/Panel/SpinButton\nwait 0.5\ntap LuckySpinView/SpinGroup/SpinButton\nwait 1\ndump\nwait 100000\n' > "$WORK/kill.script"
# The binary itself, so that `$!` is the game and the kill reaches it.
tutorial_done "$K"
consents_answered "$K"
"$LORVALE_BINARY" --data-dir "$K" --script "$WORK/kill.script" > "$WORK/kill.out" 2>"$WORK/kill.err" &
pid=$!
for _ in $(seq 1 600); do [ -s "$WORK/kill.out" ] && break; sleep 0.1; done
sleep 0.3
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
mid="$(line "$(cat "$WORK/kill.out")" 1)"
[ "$(sub "$mid" luckySpin rotating)" = true ] || fail "the wheel was not turning when the game was killed: $mid"
won="$(sub "$mid" luckySpin unclaimedPrize)"
[ -n "$won" ] || fail "the drawn prize was not kept with the spin"
after="$(printf 'dump\n' | run "$K")"
[ "$(sub "$after" luckySpin unclaimedPrize)" = "" ] || fail "the prize is still unclaimed after the restart"
[ "$(sub "$after" luckySpin usedSpins)" = 1 ] || fail "the spin was not counted"
case "$won" in
  Money*) [ "$(field "$after" money)" -eq $((500 + ${won#Money})) ] || fail "the $won prize was not paid: $(field "$after" money)" ;;
  Gold*) [ "$(field "$after" goldCoins)" -eq $((25 + ${won#Gold})) ] || fail "the $won prize was not paid" ;;
esac
}

run_cases
echo "shop_spin_rewards${E2E_CASE:+ $E2E_CASE} passed"
