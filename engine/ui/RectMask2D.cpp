/*
 * Makes sure on waking that the mask's object has a RectTransform.
 */
#include "engine/ui/RectMask2D.hpp"

#include "engine/ui/RectTransform.hpp"

namespace engine {

void RectMask2D::Awake() {
    RequireRectTransform(gameObject());
}

}  // namespace engine
