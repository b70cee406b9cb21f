#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLib::UI {
class TextureAtals;
}
namespace GameLogic::Data {
class PBData;
}
namespace GameLogic::Map::Unit {
class Hero;
}

// The portrait of the battle's hero in the HUD: picture, name, stars and hit points, and while
// the hero lies fallen the countdown of its revival on the game clock. When a check finds the
// wait over it has the level make the hero anew (which replaces this portrait). A tap selects
// the hero, so that the next tap on a road sends it there; the selection mark follows
// "selectedHero". The checks run on the frame clock, also while the game is paused.
class HeroIconItem final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Seconds of the frame clock between two checks of the hero.
    static constexpr float kCheckInterval = 0.1f;

    HeroIconItem() = default;

    engine::Ref<engine::Image> Icon;
    // A filled image: the share of hit points left.
    engine::Ref<engine::Image> heroHp;
    std::vector<engine::Ref<engine::Image>> starList;
    engine::Ref<engine::Text> heroNameText;
    engine::Ref<engine::Text> reliveCDText;
    engine::Ref<engine::GameObject> reliveOverlay;
    engine::Ref<engine::Image> selectImage;

    std::int32_t heroId() const { return _heroId; }

    // Shows hero `id` (nothing for an id of 0 or less): its row, the level's hero and the
    // portrait filled at once.
    void SetHeroId(std::int32_t id);
    void selectedHeroFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("Icon", &HeroIconItem::Icon)
            .Add("heroHp", &HeroIconItem::heroHp)
            .Add("starList", &HeroIconItem::starList)
            .Add("heroNameText", &HeroIconItem::heroNameText)
            .Add("reliveCDText", &HeroIconItem::reliveCDText)
            .Add("reliveOverlay", &HeroIconItem::reliveOverlay)
            .Add("selectImage", &HeroIconItem::selectImage);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void fill();
    void check();
    bool heroStands() const;
    void showRevival(std::int32_t remaining);
    void showSelection();

    std::int32_t _heroId = 0;
    std::shared_ptr<GameLib::UI::TextureAtals> _atals;
    const GameLib::Data::HeroConfig* _hc = nullptr;
    GameLogic::Data::PBData* _pb = nullptr;
    engine::Ref<GameLogic::Map::Unit::Hero> _hero;
    float _time = 0.0f;
};
