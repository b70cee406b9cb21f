/*
 * Works out the free-offer cooldown from one shared timestamp, which the queries read through
 * takenAt so that a future value is corrected first.
 */
#include "screens/shop/FreeDiamondOffer.hpp"

#include <algorithm>

#include "game/control/GameControl.hpp"

using GameLogic::Control::GameControl;

std::int64_t FreeDiamondOffer::takenAt(std::int64_t now) {
    // With 5000 stored and now at 3000, 3000 is stored and a full 1200 s remains.
    if (GameControl::getFreeGoldTimestamp > now)
        GameControl::getFreeGoldTimestamp = now;
    return GameControl::getFreeGoldTimestamp;
}

bool FreeDiamondOffer::cooling(std::int64_t now) {
    const std::int64_t ts = takenAt(now);
    // Exactly 1200 s after taking, this still holds while locked no longer does.
    return ts != 0 && now - ts <= kCooldownSeconds;
}

bool FreeDiamondOffer::locked(std::int64_t now) {
    const std::int64_t ts = takenAt(now);
    return ts != 0 && now - ts < kCooldownSeconds;
}

std::int64_t FreeDiamondOffer::remaining(std::int64_t now) {
    if (!cooling(now))
        return 0;
    return std::clamp<std::int64_t>(takenAt(now) + kCooldownSeconds - now, 0, kCooldownSeconds);
}

void FreeDiamondOffer::take(std::int64_t now) {
    GameControl::getFreeGoldTimestamp = now;
}
