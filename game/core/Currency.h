#pragma once

// What a price is paid in.
enum class Currency {
    Money = 0,
    GoldCoins = 1,
};
