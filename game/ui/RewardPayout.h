#pragma once
#include <cstdint>
#include <functional>

#include "game/ui/UIScreen.h"

// A popup's payout: paid once per showing, by OK or by 2X after a rewarded
// video; a video that ends after its showing was closed pays nothing.
class RewardPayout {
public:
    // A new showing of the popup: nothing paid yet.
    void NewShowing() {
        paid = false;
        ++showing;
    }
    // True once this showing has paid.
    bool Paid() const { return paid; }
    // Marks the showing paid; false when it already was.
    bool Claim();
    // Plays a rewarded video placed on `where`; `payDouble` runs when it ends while this showing is still open.
    void RequestVideo(UIScreen where, std::function<void()> payDouble);

private:
    bool paid = false;
    std::uint64_t showing = 0;
};
