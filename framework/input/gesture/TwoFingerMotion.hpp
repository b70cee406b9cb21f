#pragma once

#include "engine/math/Vector2.hpp"
#include "framework/input/Finger.hpp"

// What the pinch and rotation recognisers measure alike on a pair of fingers.
namespace GameLib::GameInput::Gesture::TwoFingerMotion {

// Both fingers moved in this frame, and in roughly opposite directions: the dot product of
// their normalised movements is below minDOT.
bool MovedApartOrTogether(const Finger& finger0, const Finger& finger1, float minDOT);

// Where the finger was at its previous sample.
inline engine::Vector2 PreviousPosition(const Finger& finger) {
    return finger.position - finger.deltaPosition;
}

// The signed turn in degrees, positive counter-clockwise, of the line through the two fingers
// since the line through the reference positions.
float SignedAngularGap(const Finger& finger0, const Finger& finger1, engine::Vector2 refPos0,
                       engine::Vector2 refPos1);

}  // namespace GameLib::GameInput::Gesture::TwoFingerMotion
