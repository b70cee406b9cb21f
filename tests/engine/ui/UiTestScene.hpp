#pragma once

#include <string>
#include <utility>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSource.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiComponents.hpp"

namespace engine::test {

// A world with a screen canvas of `width` x `height` (its reference resolution, so one canvas
// unit is one pixel unless a test rescales the screen), an event system, and a hand-fed input
// source. Frames are stepped with a fixed 1/30 s on a manual clock.
class UiTestScene {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    explicit UiTestScene(int width = 800, int height = 600) {
        RegisterUiComponents();
        Input::SetSource(&input);
        scene.SetScreenSize(width, height);
        GameObject& canvasObject = world.CreateGameObject("Canvas");
        canvas = &canvasObject.AddComponent<Canvas>();
        canvas->SetReferenceResolution(Vector2(static_cast<float>(width), static_cast<float>(height)));
        canvas->UpdateCanvas();
        events = &world.CreateGameObject("EventSystem").AddComponent<EventSystem>();
    }
    ~UiTestScene() { Input::SetSource(nullptr); }
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    Transform& root() const { return canvas->transform(); }

    // A widget object anchored at its parent's centre: `center` from there, `size` big.
    GameObject& Widget(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        GameObject& object = world.CreateGameObject(name, parent ? parent : &root());
        RectTransform& rt = RequireRectTransform(object);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
        return object;
    }
    template <class T>
    T& Add(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        return Widget(name, center, size, parent).AddComponent<T>();
    }

    // Screen pixels of a point given from the screen's centre (the canvas's centre at scale 1).
    Vector2 Screen(Vector2 fromCenter) const {
        return Vector2(static_cast<float>(scene.width()) / 2.0f, static_cast<float>(scene.height()) / 2.0f) +
               fromCenter;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrame);
            input.BeginFrame(clock.Seconds());
            world.Frame(kFrame);
        }
    }

    // Pointer gestures with the mouse; positions from the screen's centre.
    void MoveTo(Vector2 p) {
        input.Push(InputEvent::MouseMove(Screen(p)));
        Step();
    }
    void Press(Vector2 p, int button = 0) {
        input.Push(InputEvent::MouseMove(Screen(p)));
        input.Push(InputEvent::MouseDown(Screen(p), button));
        Step();
    }
    void Release(Vector2 p, int button = 0) {
        input.Push(InputEvent::MouseMove(Screen(p)));
        input.Push(InputEvent::MouseUp(Screen(p), button));
        Step();
    }
    void Click(Vector2 p, int button = 0) {
        Press(p, button);
        Release(p, button);
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void DragMouse(Vector2 from, Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Release(to);
    }

    ManualClock clock;
    World world{clock};
    RenderScene scene;
    InputSource input;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace engine::test
