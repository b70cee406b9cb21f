#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLib::UI {
class TextureAtals;
}
namespace GameLogic::Game {
class Level;
}

// A wave-call button, made by WaveControlUI at the start of a road for the waves the level has
// made ready. A tap starts them and pays a bonus for calling early (50 gold at once, falling to
// nothing over 15 seconds); after 15 seconds of the frame clock the waves start by themselves.
// The first wave of a battle waits for its tap. Every button goes when any one is tapped
// ("waveBtn_Destroy"), when the level has started the waves, or at its 15 seconds.
class WaveStartBtn final : public engine::Behaviour {
public:
    static constexpr float kWaitSeconds = 15.0f;
    static constexpr float kMaxBonus = 50.0f;

    engine::Ref<engine::Button> btn;
    // Turned to point from the lane's second point to its first.
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Image> icon;
    float _delay = 0.0f;

    // The points of the lane `entry` starts on (its lane, or the road's middle lane for -1),
    // when the level has that road and lane with at least two points.
    static const std::vector<engine::Vector2>* LaneOf(const GameLogic::Game::Level& level,
                                                      const GameLib::Data::WaveMonster& entry);

    // Shows `entry`'s monster, turns the arrow along its lane and places the button at the lane's
    // second point on screen, kept inside its parent's rectangle (the layout keeps that inside
    // the canvas). The button is anchored at its parent's centre. False (and nothing changed) when the level
    // has no such lane.
    bool setData(const GameLib::Data::WaveMonster& entry);
    void onTap();
    void destroyFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("btn", &WaveStartBtn::btn)
            .Add("arrow", &WaveStartBtn::arrow)
            .Add("bar", &WaveStartBtn::bar)
            .Add("icon", &WaveStartBtn::icon);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void destroySelf();

    std::shared_ptr<GameLib::UI::TextureAtals> _ta;
    engine::Ref<engine::Canvas> _canvas;
    int tapListener_ = -1;
    bool leaving_ = false;
};
