#pragma once

#include <cstdint>

// The cooldown of the shop's free-diamond offer, on the game clock: it runs for 1200 s from the
// second the offer was last taken (GameControl::getFreeGoldTimestamp, saved; 0 = never).
//
// A saved second later than the game clock (the device clock was set back, or the save came
// from another device) counts as now, and is stored as now, so the offer is never locked for
// more than its 1200 s.
class FreeDiamondOffer final {
public:
    FreeDiamondOffer() = delete;

    static constexpr std::int64_t kCooldownSeconds = 1200;
    static constexpr std::int32_t kDiamonds = 10;

    // The second the offer was last taken, brought back to `now` when it lies after it.
    static std::int64_t takenAt(std::int64_t now);
    // Whether the countdown shows: taken once, and no more than 1200 s ago.
    static bool cooling(std::int64_t now);
    // Whether the offer may not be taken yet: less than 1200 s since it was.
    static bool locked(std::int64_t now);
    // Seconds left of the countdown, 0 to 1200.
    static std::int64_t remaining(std::int64_t now);
    // The offer is taken at `now`.
    static void take(std::int64_t now);
};
