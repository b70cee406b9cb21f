/*
 * Drives synthetic mouse and touch input through a small UI scene and checks which objects hear
 * which pointer events, and in what order. Probe appends "kind:object" entries to a Journal,
 * WorldClick does the same for a world object, and Only reduces the journal to one kind so that a
 * test can ignore the rest. Each test builds a scene of its own; where it keeps a journal, that is
 * declared ahead of the scene, because the components hold a plain pointer to it. Widget positions
 * and pointer positions are measured from the centre of the canvas, while the ray source works in
 * screen coordinates.
 */
#include "engine/ui/EventSystem.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PointerEvents.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;
using Journal = std::vector<std::string>;

// Writes every pointer event it hears as "kind:object".
class Probe final : public Behaviour,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
public:
    // The journal is not owned and must outlive the probe. Passing false for drags leaves out just
    // the "drag" entries, which come once per OnDrag call and would tie an exact journal to the
    // number of moves; "begin" and "end" are still written.
    explicit Probe(Journal* journal, bool drags = true) : journal_(journal), drags_(drags) {}

    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData& e) override {
        Note("click");
        // Holds the count carried by the latest click, not a running total, so it can go down
        // again.
        clicks = e.clickCount;
    }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

    int clicks = 0;

private:
    void Note(const char* kind) {
        if (drags_ || (std::string(kind) != "drag"))
            journal_->push_back(std::string(kind) + ":" + gameObject().name());
    }
    Journal* journal_;
    bool drags_;
};

// A world object that writes its clicks down.
class WorldClick final : public Behaviour, public IPointerClickHandler {
public:
    explicit WorldClick(Journal* journal) : journal_(journal) {}
    void OnPointerClick(const PointerEventData&) override {
        // The prefix differs from Probe's "click:", so Only can tell world clicks from widget
        // clicks in a shared journal.
        journal_->push_back("world:" + gameObject().name());
    }

private:
    Journal* journal_;
};

// Keeps the entries of one kind in their original order. rfind with position 0 can match only at
// the start of the string, which makes it a prefix test, and the colon stops a kind from matching
// a longer kind that begins with the same letters.
Journal Only(const Journal& all, const std::string& kind) {
    Journal out;
    for (const std::string& e : all)
        if (e.rfind(kind + ":", 0) == 0)
            out.push_back(e);
    return out;
}

TEST(EventRoutingTest, TheTopmostWidgetUnderThePointerTakesTheEvents) {
    Journal journal;  // outlives the scene, whose teardown still sends exits
    UiTestScene ui;
    // Back covers x from -100 to 100 and Front covers x from 0 to 100, so x = 60 lies on both and
    // x = -60 on Back alone.
    ui.Add<Image>("Back", Vector2::zero, Vector2(200.0f, 200.0f)).gameObject().AddComponent<Probe>(&journal);
    ui.Add<Image>("Front", Vector2(50.0f, 0.0f), Vector2(100.0f, 100.0f))
        .gameObject()
        .AddComponent<Probe>(&journal);

    ui.Click(Vector2(60.0f, 0.0f));   // over both: the later sibling is on top
    ui.Click(Vector2(-60.0f, 0.0f));  // only the back one
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Front", "click:Back"}));

    // A canvas sorted above wins even over later siblings of a lower one.
    GameObject& overlayRoot = ui.world.CreateGameObject("Overlay");
    Canvas& overlay = overlayRoot.AddComponent<Canvas>();
    overlay.SetReferenceResolution(Vector2(800.0f, 600.0f));
    // Raised above the 1 given to the scene's canvas below. At x = 60 the click lies on Dialog as
    // well as on Back and Front, so the sorting order has to decide between the canvases.
    overlay.SetSortingOrder(5);
    ui.Add<Image>("Dialog", Vector2::zero, Vector2(300.0f, 300.0f), &overlayRoot.transform())
        .gameObject()
        .AddComponent<Probe>(&journal);
    ui.canvas->SetSortingOrder(1);
    journal.clear();
    ui.Click(Vector2(60.0f, 0.0f));
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Dialog"}));
}

TEST(EventRoutingTest, EventsGoToTheNearestParentThatHandlesThem) {
    Journal journal;
    UiTestScene ui;
    // Cell has a handler but no graphic. The click therefore lands on Label, which handles
    // nothing, and the events climb from there to Cell.
    GameObject& cell = ui.Widget("Cell", Vector2::zero, Vector2(200.0f, 100.0f));
    cell.AddComponent<Probe>(&journal);
    Image& label = ui.Add<Image>("Label", Vector2::zero, Vector2(100.0f, 50.0f), &cell.transform());
    ui.Click(Vector2::zero);
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Cell"}));
    // A graphic that is no raycast target lets the pointer through to what lies under it.
    label.SetRaycastTarget(false);
    ui.Add<Image>("Under", Vector2::zero, Vector2(10.0f, 10.0f)).gameObject().AddComponent<Probe>(&journal);
    label.transform().SetAsLastSibling();
    journal.clear();
    ui.Click(Vector2::zero);
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Under"}));
}

TEST(EventRoutingTest, ANonInteractableButtonSwallowsNothing) {
    Journal journal;
    UiTestScene ui;
    // Cell gets an Image of its own so that it can still be hit once the button in front of it is
    // hidden.
    GameObject& cell = ui.Widget("Cell", Vector2::zero, Vector2(300.0f, 200.0f));
    cell.AddComponent<Image>();
    cell.AddComponent<Probe>(&journal);
    Image& face = ui.Add<Image>("Buy", Vector2::zero, Vector2(100.0f, 50.0f), &cell.transform());
    Button& buy = face.gameObject().AddComponent<Button>();
    int bought = 0;
    buy.onClick.AddListener([&] { ++bought; });

    ui.Click(Vector2::zero);
    EXPECT_EQ(bought, 1);
    // The button handles the click itself, so the search for a handler stops there and never
    // climbs to Cell.
    EXPECT_TRUE(Only(journal, "click").empty());

    buy.SetInteractable(false);
    ui.Click(Vector2::zero);
    EXPECT_EQ(bought, 1);
    // With the button disabled, both the press and the click pass over it to the next handler up.
    // The journal was not cleared, so the single "down" entry also proves that the first press,
    // taken by the enabled button, did not reach Cell.
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Cell"}));
    EXPECT_EQ(Only(journal, "down"), (Journal{"down:Cell"}));
    EXPECT_EQ(buy.currentSelectionState(), SelectionState::Disabled);
    EXPECT_FLOAT_EQ(face.rendererTint().a, buy.disabledColor.a);
    // It still covers what is behind it: the pointer is over a screen widget.
    EXPECT_TRUE(ui.events->IsPointerOverGameObject());

    // Hidden, it is not there at all.
    buy.SetInteractable(true);
    face.gameObject().SetActive(false);
    ui.Click(Vector2::zero);
    EXPECT_EQ(bought, 1);
    // One click came through the disabled button, the other straight from Cell's own Image after
    // the button was hidden. The button is interactable again by then, so its inactive object is
    // what keeps it out.
    EXPECT_EQ(Only(journal, "click").size(), 2u);
}

TEST(EventRoutingTest, AButtonShowsItsPressedLookWhileHeld) {
    UiTestScene ui;
    Image& face = ui.Add<Image>("Ok", Vector2::zero, Vector2(100.0f, 50.0f));
    Button& ok = face.gameObject().AddComponent<Button>();
    ok.pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    // The pointer is moved onto the button before the press, so that the highlighted state can be
    // seen by itself.
    ui.MoveTo(Vector2::zero);
    EXPECT_EQ(ok.currentSelectionState(), SelectionState::Highlighted);
    ui.Press(Vector2::zero);
    EXPECT_EQ(ok.currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(face.rendererTint(), ok.pressedColor);
    EXPECT_EQ(face.color(), Color::white);  // the look is a tint; the colour stays the game's
    ui.Release(Vector2::zero);
    // After a release over the button the state is Selected, not Highlighted, although the pointer
    // has not moved away.
    EXPECT_EQ(ok.currentSelectionState(), SelectionState::Selected);
    // Released elsewhere: no click, and the press look ends.
    int clicks = 0;
    ok.onClick.AddListener([&] { ++clicks; });
    // The face reaches from x = -50 to 50, so a release at x = 300 is well off it. The listener
    // was added after the first full click, which is why the expected count is 0 and not 1.
    ui.Press(Vector2::zero);
    ui.Release(Vector2(300.0f, 0.0f));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ok.isPointerDown());
}

TEST(EventRoutingTest, EnterAndExitFollowThePointerThroughTheHierarchy) {
    Journal journal;
    UiTestScene ui;
    // Panel covers -200 to 200 on both axes. A covers x from -150 to -50 and B from 50 to 150,
    // with a strip of bare panel between and around them.
    GameObject& panel = ui.Widget("Panel", Vector2::zero, Vector2(400.0f, 400.0f));
    panel.AddComponent<Image>();
    panel.AddComponent<Probe>(&journal);
    ui.Add<Image>("A", Vector2(-100.0f, 0.0f), Vector2(100.0f, 100.0f), &panel.transform())
        .gameObject()
        .AddComponent<Probe>(&journal);
    ui.Add<Image>("B", Vector2(100.0f, 0.0f), Vector2(100.0f, 100.0f), &panel.transform())
        .gameObject()
        .AddComponent<Probe>(&journal);

    // The path goes onto A, across to B, up to bare panel at y = 150, and finally out past the
    // panel's right edge at x = 200.
    ui.MoveTo(Vector2(-100.0f, 0.0f));
    ui.MoveTo(Vector2(100.0f, 0.0f));
    ui.MoveTo(Vector2(0.0f, 150.0f));
    ui.MoveTo(Vector2(350.0f, 0.0f));
    // Entering runs from the child to its parent, so A comes before Panel. Going from A to B stays
    // inside Panel, which hears neither an exit nor a second enter; its exit comes only when the
    // pointer leaves the whole hierarchy.
    EXPECT_EQ(journal, (Journal{"enter:A", "enter:Panel", "exit:A", "enter:B", "exit:B", "exit:Panel"}));
}

TEST(EventRoutingTest, DragsBeginOnlyPastTheThreshold) {
    Journal journal;
    UiTestScene ui;
    ui.Add<Image>("Knob", Vector2::zero, Vector2(200.0f, 200.0f))
        .gameObject()
        .AddComponent<Probe>(&journal, false);
    ASSERT_FLOAT_EQ(ui.events->pixelDragThreshold(), EventSystem::kDefaultDragThreshold);

    // Short of the threshold: a click, no drag.
    ui.DragMouse(Vector2::zero, Vector2(6.0f, 6.0f));
    // The move from (0, 0) to (6, 6) is about 8.5 units long. The release still falls on Knob, so
    // the press completes as an ordinary click.
    EXPECT_EQ(journal, (Journal{"enter:Knob", "down:Knob", "up:Knob", "click:Knob"}));

    journal.clear();
    ui.DragMouse(Vector2::zero, Vector2(40.0f, 0.0f));
    // There is no "enter" because the pointer never left Knob since the last gesture. Knob handles
    // both the press and the drag, and the release at x = 40 is still on it, so the click is sent
    // even after a drag. The end of the drag comes last, after "up" and "click".
    EXPECT_EQ(journal, (Journal{"down:Knob", "begin:Knob", "up:Knob", "click:Knob", "end:Knob"}));

    // The same 40 unit move now falls short of the threshold, so no drag begins.
    ui.events->SetPixelDragThreshold(50.0f);
    journal.clear();
    ui.DragMouse(Vector2::zero, Vector2(40.0f, 0.0f));
    EXPECT_EQ(Only(journal, "begin"), Journal{});
}

TEST(EventRoutingTest, ADragOnAParentEndsThePressOfTheChildUnderThePointer) {
    Journal journal;
    UiTestScene ui;
    GameObject& list = ui.Widget("List", Vector2::zero, Vector2(300.0f, 300.0f));
    list.AddComponent<Image>();
    // List is the object that handles drags; Row handles the press. The gesture therefore belongs
    // to two different objects, unlike the Knob case where one object took both and kept its
    // click.
    list.AddComponent<Probe>(&journal, false);
    Button& row = ui.Add<Image>("Row", Vector2::zero, Vector2(300.0f, 50.0f), &list.transform())
                      .gameObject()
                      .AddComponent<Button>();
    int clicks = 0;
    row.onClick.AddListener([&] { ++clicks; });
    // Row covers y from -25 to 25 and List from -150 to 150, so the pointer leaves Row during the
    // drag but stays inside List.
    ui.DragMouse(Vector2::zero, Vector2(0.0f, 80.0f));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.isPointerDown());
    // Exactly one begin and one end reach List, so the drag is neither started twice nor left
    // open.
    EXPECT_EQ(Only(journal, "begin"), (Journal{"begin:List"}));
    EXPECT_EQ(Only(journal, "end"), (Journal{"end:List"}));
}

TEST(EventRoutingTest, QuickSecondClicksCountUp) {
    Journal journal;
    UiTestScene ui;
    Probe& probe = ui.Add<Image>("Tile", Vector2::zero, Vector2(100.0f, 100.0f))
                       .gameObject()
                       .AddComponent<Probe>(&journal);
    ui.Click(Vector2::zero);
    ui.Click(Vector2::zero);
    // The second click follows at once on the same object and arrives with a clickCount of 2.
    EXPECT_EQ(probe.clicks, 2);
    // Lets enough time pass for the series to lapse. At the 30 frames a second that the input
    // field tests count with, 20 steps are about 0.67 s, and the next click starts again at 1.
    ui.Step(20);
    ui.Click(Vector2::zero);
    EXPECT_EQ(probe.clicks, 1);
}

TEST(EventRoutingTest, WidgetsOutsideAMaskAreNotHit) {
    Journal journal;
    UiTestScene ui;
    // The viewport shows y from -50 to 50, while Row covers y from -50 to 250. A click at y = 40
    // is inside both; one at y = 120 is on Row but outside the mask.
    GameObject& viewport = ui.Widget("Viewport", Vector2::zero, Vector2(100.0f, 100.0f));
    viewport.AddComponent<RectMask2D>();
    ui.Add<Image>("Row", Vector2(0.0f, 100.0f), Vector2(100.0f, 300.0f), &viewport.transform())
        .gameObject()
        .AddComponent<Probe>(&journal);
    ui.Click(Vector2(0.0f, 40.0f));   // inside the viewport
    ui.Click(Vector2(0.0f, 120.0f));  // on the row, but clipped away
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Row"}));
    // The pointer still rests at y = 120, so the clipped part of Row does not count as being under
    // it either.
    EXPECT_FALSE(ui.events->IsPointerOverGameObject());
}

TEST(EventRoutingTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    UiTestScene ui;
    // The capture has to exist before the click, since the error is logged while the listeners
    // run.
    LogCapture log;
    Button& button =
        ui.Add<Image>("Risky", Vector2::zero, Vector2(100.0f, 100.0f)).gameObject().AddComponent<Button>();
    int ran = 0;
    // Added first on purpose: the counter behind it can reach 1 only if the exception is caught
    // around this one listener and the loop goes on.
    button.onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    button.onClick.AddListener([&] { ++ran; });
    ui.Click(Vector2::zero);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The log entry names the object that owns the button as well as the exception's text, so a
    // failure can be traced to its widget.
    EXPECT_TRUE(log.Contains("Risky"));
    EXPECT_TRUE(log.Contains("listener failed"));
}

TEST(EventRoutingTest, ListenersCanBeRemovedAndDieWithTheirOwner) {
    UiTestScene ui;
    Button& button =
        ui.Add<Image>("B", Vector2::zero, Vector2(100.0f, 100.0f)).gameObject().AddComponent<Button>();
    int plain = 0, owned = 0;
    // The returned id is the handle for removing this listener later; a lambda could not be looked
    // up by comparison.
    const int id = button.onClick.AddListener([&] { ++plain; });
    GameObject& screen = ui.world.CreateGameObject("Screen");
    // Ties the listener to the lifetime of Screen, with no id kept for it.
    button.onClick.AddListener(screen, [&] { ++owned; });
    button.onClick.Invoke();
    button.onClick.RemoveListener(id);
    ui.world.DestroyImmediate(screen);
    // Both listeners ran once in the first Invoke. By now one has been removed by id and the other
    // went with its owner, so this call must run nothing and both counts stay at 1.
    button.onClick.Invoke();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(button.onClick.listenerCount(), 0);
}

// Screen widgets and world objects hear one pointer stream: widgets first, and a widget over a
// world object hides it from the pointer.
TEST(EventRoutingTest, WidgetsBlockWorldObjectsUnderThem) {
    Journal journal;
    UiTestScene ui;
    // Rays straight into the screen, so a box at z = 10 sits under every screen point it covers.
    PointerEvents::For(ui.world).SetRaySource(
        [](Vector2 screen, Ray& ray, float& maxDistance, std::uint32_t& mask) {
            // The screen point becomes the ray's origin and the direction is +z, so a click at
            // screen (x, y) hits whatever covers that x and y in the world. No camera is needed.
            ray = Ray(Vector3(screen.x, screen.y, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
            maxDistance = 100.0f;
            mask = 0xffffffffu;
            return true;
        });
    GameObject& ground = ui.world.CreateGameObject("Ground");
    // Centred at (400, 300) with a size of 800 x 600, the box covers screen x from 0 to 800 and y
    // from 0 to 600. Its near face at z = 9.5 is well within the ray's reach of 100.
    ground.transform().SetPosition(Vector3(400.0f, 300.0f, 10.0f));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(800.0f, 600.0f, 1.0f));
    ground.AddComponent<WorldClick>(&journal);
    ui.Add<Image>("Hud", Vector2(0.0f, 250.0f), Vector2(800.0f, 100.0f))
        .gameObject()
        .AddComponent<Probe>(&journal);

    // Hud covers y from 200 to 300, so this click lies on both Hud and Ground, and the next one at
    // y = -100 on Ground alone.
    ui.Click(Vector2(0.0f, 250.0f));
    ui.Click(Vector2(0.0f, -100.0f));
    EXPECT_EQ(Only(journal, "click"), (Journal{"click:Hud"}));
    EXPECT_EQ(Only(journal, "world"), (Journal{"world:Ground"}));

    ui.MoveTo(Vector2(0.0f, 250.0f));
    EXPECT_TRUE(ui.events->IsPointerOverGameObject());
    ui.MoveTo(Vector2(0.0f, -100.0f));
    // Ground is under the pointer here, yet the answer is false: the query counts screen widgets
    // and not world objects.
    EXPECT_FALSE(ui.events->IsPointerOverGameObject());

    // Without an event system nothing blocks the world any more.
    ui.events->SetEnabled(false);
    journal.clear();
    ui.Click(Vector2(0.0f, 250.0f));
    // The whole journal is compared, not just the clicks, so Hud must stay silent. The pointer had
    // already been moved off Hud, which leaves no exit outstanding for it.
    EXPECT_EQ(journal, (Journal{"world:Ground"}));
}

TEST(EventRoutingTest, TouchesArePointersOfTheirOwn) {
    Journal journal;
    UiTestScene ui;
    ui.Add<Image>("Left", Vector2(-200.0f, 0.0f), Vector2(100.0f, 100.0f))
        .gameObject()
        .AddComponent<Probe>(&journal);
    ui.Add<Image>("Right", Vector2(200.0f, 0.0f), Vector2(100.0f, 100.0f))
        .gameObject()
        .AddComponent<Probe>(&journal);
    // Both touches go down within one step, each under its own id, to show that neither takes over
    // the other's target.
    ui.input.Push(InputEvent::TouchDown(0, ui.Screen(Vector2(-200.0f, 0.0f))));
    ui.input.Push(InputEvent::TouchDown(1, ui.Screen(Vector2(200.0f, 0.0f))));
    ui.Step();
    EXPECT_TRUE(ui.events->IsPointerOverGameObject(1));
    // No touch with id 7 was ever pushed; an unknown id is answered with false.
    EXPECT_FALSE(ui.events->IsPointerOverGameObject(7));
    ui.input.Push(InputEvent::TouchUp(1, ui.Screen(Vector2(200.0f, 0.0f))));
    ui.Step();
    ui.input.Push(InputEvent::TouchUp(0, ui.Screen(Vector2(-200.0f, 0.0f))));
    ui.Step();
    // Touch 1 is lifted first, and its release sends nothing to Left, which is still held. Each
    // touch also ends with an exit after its click, because a lifted finger no longer points at
    // anything.
    EXPECT_EQ(journal, (Journal{"enter:Left", "down:Left", "enter:Right", "down:Right", "up:Right",
                                "click:Right", "exit:Right", "up:Left", "click:Left", "exit:Left"}));
    // The data of a touch is gone after its release, so a pointer obtained from PointerData must
    // not be kept beyond that.
    EXPECT_EQ(ui.events->PointerData(0), nullptr);
}

}  // namespace
}  // namespace engine
