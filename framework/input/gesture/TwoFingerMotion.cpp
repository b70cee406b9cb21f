#include "framework/input/gesture/TwoFingerMotion.hpp"

#include "framework/utils/LibUtil.hpp"

namespace GameLib::GameInput::Gesture::TwoFingerMotion {
namespace {

constexpr float kRad2Deg = 57.29578f;

}  // namespace

bool MovedApartOrTogether(const Finger& finger0, const Finger& finger1, float minDOT) {
    if (finger0.phase != engine::TouchPhase::Moved || finger1.phase != engine::TouchPhase::Moved)
        return false;
    return Utils::LibUtil::Vector2MovedInOppositeDirections(finger0.deltaPosition, finger1.deltaPosition,
                                                            minDOT);
}

float SignedAngularGap(const Finger& finger0, const Finger& finger1, engine::Vector2 refPos0,
                       engine::Vector2 refPos1) {
    return Utils::LibUtil::SignedAngle((refPos0 - refPos1).normalized(),
                                       (finger0.position - finger1.position).normalized()) *
           kRad2Deg;
}

}  // namespace GameLib::GameInput::Gesture::TwoFingerMotion
