/*
 * Forwards each size query to the current RenderScene and caches nothing here.
 */
#include "engine/render/Screen.hpp"

#include "engine/render/RenderScene.hpp"

namespace engine {

int Screen::width() {
    return RenderScene::Current().width();
}

int Screen::height() {
    return RenderScene::Current().height();
}

}  // namespace engine
