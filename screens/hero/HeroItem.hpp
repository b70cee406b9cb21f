#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventListener.hpp"
#include "screens/hero/StarItem.hpp"

namespace GameLib::UI {
class TextureAtals;
}

// One entry of the hero screen's list: the hero's picture, a row of its maximum stars and a
// lock over it while the hero has no star. The entries' toggles form a group; an entry that
// comes on tells the screen its hero. From its creation to its destruction it follows
// "heroUpgradeStar" to drop its lock when its hero's first star is bought.
class HeroItem final : public engine::Behaviour {
public:
    using Callback = std::function<void(std::int32_t)>;

    HeroItem() = default;

    engine::Ref<engine::Toggle> t;
    engine::Ref<engine::Image> icon;
    engine::Ref<StarItem> star;
    engine::Ref<engine::GameObject> unlock;

    std::int32_t heroId() const { return _heroId; }

    // Fills the entry; `hc` is a row of the config holder, which outlives every screen.
    void setHeroId(std::int32_t heroId, const GameLib::Data::HeroConfig& hc, Callback callback);
    void heroUpgradeStarFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("t", &HeroItem::t)
            .Add("icon", &HeroItem::icon)
            .Add("star", &HeroItem::star)
            .Add("unlock", &HeroItem::unlock);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void toggleChanged(bool on);
    void showLock();

    std::int32_t _heroId = 0;
    const GameLib::Data::HeroConfig* _hc = nullptr;
    Callback _callback;
    std::shared_ptr<GameLib::UI::TextureAtals> _atals;
    int toggleListener_ = -1;
};
