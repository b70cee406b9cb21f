#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Canvas.hpp"

// Where the HUD's widgets are placed: the canvas a component is drawn on, and screen points
// turned into that canvas's units.
class HudCanvas final {
public:
    HudCanvas() = delete;

    // The canvas above `component`, else the scene's object "Canvas"; none when neither exists.
    static engine::Canvas* Find(const engine::Component& component);

    // A screen point (pixels, origin bottom-left) as a position from the canvas's centre in
    // canvas units, for a screen of `screen` pixels and a canvas of `canvas` units.
    static engine::Vector2 ScreenToCanvas(engine::Vector2 screenPoint, engine::Vector2 screen,
                                          engine::Vector2 canvas);

    // `position` (from the canvas's centre) moved the least so that a widget of `size` centred
    // on it lies inside the canvas; a widget larger than the canvas is centred.
    static engine::Vector2 ClampInside(engine::Vector2 position, engine::Vector2 size,
                                       engine::Vector2 canvas);
};
