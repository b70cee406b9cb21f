/*
 * Feeds simulated mouse and touch input through whole frames and checks which handlers hear which
 * pointer events, and in what order. A test queues input, then a frame moves the clock, hands the
 * input over and runs the world, where PointerEvents casts a ray to find the object and calls its
 * handlers. Those append short strings to one shared log, so a single comparison covers both the
 * events and their order. Input is process-wide and points at a source owned by the test, so it
 * must be reset before that source goes away.
 */
#include "engine/physics/PointerEvents.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {
namespace {

using Log_ = std::vector<std::string>;

// Records every pointer event it hears as "kind:object".
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    explicit Probe(Log_* log) : log_(log) {}

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override {
        Note("click", e);
        // Kept as a copy, so a test can look at the details after the call has returned.
        lastClick = e;
    }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

    PointerEventData lastClick;

private:
    void Note(const char* kind, const PointerEventData&) {
        log_->push_back(std::string(kind) + ":" + gameObject().name());
    }
    // Borrowed from the test; the log has to outlive the component.
    Log_* log_;
};

// Hears presses and releases only.
class PressOnly final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    explicit PressOnly(Log_* log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { log_->push_back("down:" + gameObject().name()); }
    void OnPointerUp(const PointerEventData&) override { log_->push_back("up:" + gameObject().name()); }

private:
    Log_* log_;
};

// Hears drags only.
class DragOnly final : public Behaviour,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    explicit DragOnly(Log_* log) : log_(log) {}
    void OnBeginDrag(const PointerEventData&) override { log_->push_back("begin:" + gameObject().name()); }
    void OnDrag(const PointerEventData&) override { log_->push_back("drag:" + gameObject().name()); }
    void OnEndDrag(const PointerEventData&) override { log_->push_back("end:" + gameObject().name()); }

private:
    Log_* log_;
};

// Hears clicks only, and can fail.
class ClickOnly final : public Behaviour, public IPointerClickHandler {
public:
    ClickOnly(Log_* log, bool fail) : log_(log), fail_(fail) {}
    void OnPointerClick(const PointerEventData&) override {
        // Recorded before the throw, so a failing handler still leaves its trace in the log.
        log_->push_back("click-only:" + gameObject().name());
        if (fail_)
            throw std::runtime_error("handler broke");
    }

private:
    Log_* log_;
    bool fail_;
};

// Screen pixels are world units on the z = 0 plane: a ray from (x, y, -10) straight along +z.
class PointerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetSource(&input);
        // Replaces the camera ray, so these tests need neither a camera nor a screen. The mask has
        // all bits set, so no layer is left out.
        events.SetRaySource([](Vector2 s, Ray& ray, float& maxDistance, std::uint32_t& mask) {
            ray = Ray({s.x, s.y, -10.0f}, Vector3::forward);
            maxDistance = 100.0f;
            mask = 0xFFFFFFFFu;
            return true;
        });
    }
    // The source is a member of this fixture and is about to be destroyed, so the global must not
    // keep pointing at it.
    void TearDown() override { Input::SetSource(nullptr); }

    // A 100 x 100 box centred at (x, y).
    GameObject& Box(const char* name, float x, float y, Transform* parent = nullptr) {
        GameObject& o = world.CreateGameObject(name, parent);
        o.transform().SetPosition({x, y, 0.0f});
        // One unit deep, so rays coming from z = -10 meet the front face at z = -0.5.
        o.AddComponent<BoxCollider>().SetSize({100, 100, 1});
        return o;
    }
    // The clock moves first because the input frame is stamped with its time, and the world runs
    // last so that it sees the input queued for this frame. Each call is 1/30 of a second, which
    // the multi-click test counts on.
    void Frame() {
        clock.Advance(1.0 / 30.0);
        input.BeginFrame(clock.Seconds());
        world.Frame(1.0f / 30.0f);
    }
    void Down(Vector2 p) {
        input.Push(InputEvent::MouseDown(p));
        Frame();
    }
    void Move(Vector2 p) {
        input.Push(InputEvent::MouseMove(p));
        Frame();
    }
    void Up(Vector2 p) {
        input.Push(InputEvent::MouseUp(p));
        Frame();
    }

    // The order of these members matters. The log comes before the world because components in the
    // world hold a pointer to it, the clock because the world is built from it, and the events
    // come last because they are looked up by world.
    Log_ log;
    InputSource input;
    ManualClock clock;
    World world{clock};
    PointerEvents& events = PointerEvents::For(world);
};

TEST_F(PointerEventsTest, ATapOnAnObjectPressesReleasesAndClicksIt) {
    auto& probe = Box("tower", 0, 0).AddComponent<Probe>(&log);
    Box("other", 300, 0).AddComponent<Probe>(&log);
    Down({10, 20});
    // Two pixels from the press, too little to count as a drag, so a click follows the release.
    Up({12, 20});
    EXPECT_EQ(log, Log_({"down:tower", "up:tower", "click:tower"}));
    const PointerEventData& click = probe.lastClick;
    EXPECT_EQ(click.pointerId, PointerEventData::kMouseLeftId);
    EXPECT_EQ(click.pressPosition, Vector2(10, 20));
    EXPECT_EQ(click.position, Vector2(12, 20));
    EXPECT_FALSE(click.dragging);
    ASSERT_TRUE(click.pointerCurrentRaycast.isValid());
    EXPECT_EQ(click.pointerCurrentRaycast.worldPosition, Vector3(12, 20, -0.5f)) << "the point the ray hit";
    EXPECT_EQ(click.pointerPressRaycast.worldPosition, Vector3(10, 20, -0.5f));
}

TEST_F(PointerEventsTest, ReleasingOverAnotherObjectReleasesTheFirstAndClicksNone) {
    Box("a", 0, 0).AddComponent<Probe>(&log);
    Box("b", 300, 0).AddComponent<Probe>(&log);
    Down({0, 0});
    input.Push(InputEvent::MouseMove({300, 0}));
    input.Push(InputEvent::MouseUp({300, 0}));
    Frame();  // moved and released within one frame: the release comes first, so no drag
    // Object b hears nothing at all: the release goes to the object that was pressed, and a click
    // needs both to be the same.
    EXPECT_EQ(log, Log_({"down:a", "up:a"}));
}

TEST_F(PointerEventsTest, DraggingPastTheThresholdBeginsDragsAndEndsAndStillClicksItsOwnObject) {
    Box("ground", 0, 0).AddComponent<Probe>(&log);
    Down({0, 0});
    Move({6, 0});
    EXPECT_EQ(log, Log_({"down:ground"})) << "6 pixels is within the drag threshold";
    // Crossing the threshold gives both the begin and the first drag in one frame. The move to
    // (20, 5) gives the second drag.
    Move({12, 0});
    Move({12, 0});  // no motion, no drag event
    Move({20, 5});
    // Still over the 100 x 100 box that was pressed, so the click survives the drag. It comes
    // between the release and the end of the drag.
    Up({20, 5});
    EXPECT_EQ(log, Log_({"down:ground", "begin:ground", "drag:ground", "drag:ground", "up:ground",
                         "click:ground", "end:ground"}));
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestParentWithAHandler) {
    GameObject& tower = world.CreateGameObject("tower");
    tower.AddComponent<Probe>(&log);
    Box("model", 0, 0, &tower.transform());  // the collider sits on a child without handlers
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(log, Log_({"down:tower", "up:tower", "click:tower"}));
}

TEST_F(PointerEventsTest, WhenTheDragGoesToAnotherObjectThePressEndsThereWithoutAClick) {
    GameObject& map = world.CreateGameObject("map");
    map.AddComponent<DragOnly>(&log);
    GameObject& tower = Box("tower", 0, 0, &map.transform());
    tower.AddComponent<PressOnly>(&log);
    tower.AddComponent<ClickOnly>(&log, false);
    Down({0, 0});
    // The tower has no drag handler, so the drag goes up to the map. As that is another object
    // than the pressed one, the tower gets its release before the first drag event.
    Move({30, 0});
    Move({40, 0});
    // x = 40 is still over the tower, which reaches to 50, so the click is missing because of the
    // drag and not because the pointer left.
    Up({40, 0});
    EXPECT_EQ(log, Log_({"down:tower", "begin:map", "up:tower", "drag:map", "drag:map", "end:map"}));
}

TEST_F(PointerEventsTest, ATapReachesAClickHandlerBelowADragHandlerAndADragFromThereIsTheParents) {
    GameObject& ground = Box("ground", 0, 0);
    ground.AddComponent<DragOnly>(&log);
    GameObject& road = Box("road", 0, 0, &ground.transform());
    // The road's front face is at z = -5.5 and the ground's at -0.5, so the ray from z = -10 meets
    // the road first.
    road.transform().SetPosition({0, 0, -5});  // in front of the ground
    road.AddComponent<ClickOnly>(&log, false);
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(log, Log_({"click-only:road"}));
    log.clear();
    Down({0, 0});
    // Neither object handles presses, yet the road is remembered as the click target. Once the
    // parent takes the drag, that click is dropped, although the release is over the road again.
    Move({30, 0});
    Up({30, 0});
    EXPECT_EQ(log, Log_({"begin:ground", "drag:ground", "end:ground"}));
}

TEST_F(PointerEventsTest, ScreenWidgetsBlockThePointerFromWorldObjectsButNotADragUnderWay) {
    Box("ground", 0, 0).AddComponent<Probe>(&log);
    bool overWidget = true;
    std::vector<int> askedFor;
    // Captures locals by reference, so flipping overWidget changes the answer between frames. No
    // frame may run after the test body returns.
    events.SetBlocker([&](int pointerId, Vector2) {
        askedFor.push_back(pointerId);
        return overWidget;
    });
    // A press that starts over a widget reaches no object, and its release stays silent too.
    Down({0, 0});
    Up({0, 0});
    EXPECT_TRUE(log.empty());
    ASSERT_FALSE(askedFor.empty());
    EXPECT_EQ(askedFor.front(), PointerEventData::kMouseLeftId);

    overWidget = false;
    Down({0, 0});
    overWidget = true;  // the pointer slides onto a button
    // The blocker now says yes, but a drag that has begun goes on to its end; only the click is
    // lost.
    Move({30, 0});
    Up({30, 0});
    EXPECT_EQ(log, Log_({"down:ground", "begin:ground", "drag:ground", "up:ground", "end:ground"}))
        << "no click: the release was over the widget";
}

TEST_F(PointerEventsTest, DisabledHandlersAndInactiveObjectsHearNothing) {
    auto& probe = Box("tower", 0, 0).AddComponent<Probe>(&log);
    probe.SetEnabled(false);
    Down({0, 0});
    Up({0, 0});
    EXPECT_TRUE(log.empty());
    probe.SetEnabled(true);
    // Here the handler itself is enabled again and its object is what is switched off.
    probe.gameObject().SetActive(false);
    Down({0, 0});
    Up({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject& monster = Box("monster", 0, 0);
    // The failing handler is added first, so the second entry in the log shows that its exception
    // did not stop the next one.
    monster.AddComponent<ClickOnly>(&log, true);
    monster.AddComponent<ClickOnly>(&log, false);
    LogCapture errors;
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(log, Log_({"click-only:monster", "click-only:monster"}));
    ASSERT_EQ(errors.Count(LogLevel::Error), 1);
    EXPECT_NE(errors.Messages(LogLevel::Error)[0].find("monster"), std::string::npos);
    EXPECT_TRUE(errors.Contains("OnPointerClick failed: handler broke"));
}

TEST_F(PointerEventsTest, AnObjectDestroyedDuringAPressHearsNoMore) {
    GameObject& unit = Box("unit", 0, 0);
    unit.AddComponent<Probe>(&log);
    Down({0, 0});
    world.Destroy(unit);
    // Gives the destruction a frame to take effect; unit must not be used afterwards.
    Frame();
    // Far enough to start a drag if the object were still there.
    Move({40, 0});
    Up({40, 0});
    EXPECT_EQ(log, Log_({"down:unit"}));
    // The pointer must drop its link to the destroyed object rather than keep a dangling one.
    EXPECT_EQ(events.Pointer(PointerEventData::kMouseLeftId)->pointerPress, nullptr);
}

TEST_F(PointerEventsTest, QuickSecondPressesOnTheSameObjectCountAsMultiClicks) {
    auto& probe = Box("hero", 0, 0).AddComponent<Probe>(&log);
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(probe.lastClick.clickCount, 1);
    // One frame after the last release, about 0.03 seconds, which is quick enough to raise the
    // count to 2.
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(probe.lastClick.clickCount, 2);
    // Ten idle frames and the one of the next press put about 0.37 seconds after the last release,
    // too long for the row to go on, so the count starts again at 1.
    for (int i = 0; i < 10; ++i)
        Frame();
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(probe.lastClick.clickCount, 1);
}

TEST_F(PointerEventsTest, EachFingerIsAPointerOfItsOwnAndTouchesTakeOverFromTheMouse) {
    Box("left", 0, 0).AddComponent<Probe>(&log);
    Box("right", 300, 0).AddComponent<Probe>(&log);
    input.Push(InputEvent::TouchDown(0, {0, 0}));
    input.Push(InputEvent::TouchDown(1, {300, 0}));
    Frame();
    input.Push(InputEvent::TouchUp(1, {300, 0}));
    Frame();
    // A cancelled touch ends here like a lifted one, with a release and then a click.
    input.Push(InputEvent::TouchCancel(0, {0, 0}));
    Frame();
    EXPECT_EQ(log, Log_({"down:left", "down:right", "up:right", "click:right", "up:left", "click:left"}));
    EXPECT_EQ(events.Pointer(0), nullptr) << "a lifted finger is forgotten";
}

TEST(PointerEventsCamera, TheDefaultRayComesFromTheMainCamera) {
    RenderScene scene;
    scene.SetScreenSize(200, 100);
    ManualClock clock;
    World world(clock);
    InputSource input;
    Input::SetSource(&input);
    // Called for its effect on this world; later calls with the same world reach the same pointer
    // state.
    PointerEvents::For(world);
    Log_ log;
    GameObject& target = world.CreateGameObject("target");
    target.AddComponent<BoxCollider>();
    target.AddComponent<Probe>(&log);

    // The middle of the 200 x 100 screen, which will look straight at the target once there is a
    // camera.
    input.Push(InputEvent::MouseDown({100, 50}));
    input.BeginFrame(0.0);
    world.Frame(1.0f / 30.0f);
    EXPECT_TRUE(log.empty()) << "no main camera, nothing to point at";

    GameObject& eye = world.CreateGameObject("Main Camera");
    // The tag, not the object's name, is what makes this the main camera.
    eye.tag = std::string(Camera::kMainCameraTag);
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    // The first press landed on nothing, so its release logs nothing, and only the new press shows
    // up.
    input.Push(InputEvent::MouseUp({100, 50}));
    input.Push(InputEvent::MouseDown({100, 50}));
    for (int i = 0; i < 2; ++i) {
        input.BeginFrame(0.0);
        world.Frame(1.0f / 30.0f);
    }
    EXPECT_EQ(log, Log_({"down:target"}));
    const PointerEventData* pointer = PointerEvents::For(world).Pointer(PointerEventData::kMouseLeftId);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR(pointer->pointerPressRaycast.worldPosition.z, -0.5f, 1e-4f);
    EXPECT_FALSE(PointerEvents::For(world).CastAt(-1, {500, 50}).isValid()) << "outside the viewport";
    // The source is a local of this test, so the global has to let go of it before the function
    // ends.
    Input::SetSource(nullptr);
}

}  // namespace
}  // namespace engine
