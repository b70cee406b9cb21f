#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "screens/editor/WaveMonsterAttr.hpp"

namespace GameLib::UI {
class TextureAtals;
}

namespace GameLogic::UI::MapEditorUI {

class ChooseMonsterUI;

// Edits one monster entry of the waves being edited: its monster (picked in the chooser, taken
// at once) and its numbers, which reach the entry only through the refresh button.
class WaveMonsterUI final : public engine::Behaviour {
public:
    engine::Ref<ChooseMonsterUI> chooseIconUI;
    engine::Ref<engine::Button> iconBtn;
    engine::Ref<engine::Button> refreshBtn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Toggle> bossT;
    engine::Ref<WaveMonsterAttr> numAttr;
    engine::Ref<WaveMonsterAttr> xAttr;
    engine::Ref<WaveMonsterAttr> yAttr;
    engine::Ref<WaveMonsterAttr> delayAttr;
    engine::Ref<WaveMonsterAttr> intervalAttr;
    // Runs after the entry changed.
    std::function<void()> call;

    // Shows entry `entry` of wave `wave` of `waves` (kept alive by the panel); none shows nothing.
    // The road stepper's range follows the roads of `roadCount`.
    void setData(std::shared_ptr<GameLib::Data::Waves> waves, int wave, int entry, int roadCount);
    void clear();
    // The entry shown, or none.
    GameLib::Data::WaveMonster* shown() const;

    void iconFun();
    void chooseIcon(std::int32_t id);
    void refreshFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("chooseIconUI", &WaveMonsterUI::chooseIconUI)
            .Add("iconBtn", &WaveMonsterUI::iconBtn)
            .Add("refreshBtn", &WaveMonsterUI::refreshBtn)
            .Add("icon", &WaveMonsterUI::icon)
            .Add("nameText", &WaveMonsterUI::nameText)
            .Add("bossT", &WaveMonsterUI::bossT)
            .Add("numAttr", &WaveMonsterUI::numAttr)
            .Add("xAttr", &WaveMonsterUI::xAttr)
            .Add("yAttr", &WaveMonsterUI::yAttr)
            .Add("delayAttr", &WaveMonsterUI::delayAttr)
            .Add("intervalAttr", &WaveMonsterUI::intervalAttr);
    }

protected:
    void Awake() override;

private:
    void loadSprites();
    void showMonster(const GameLib::Data::WaveMonster& wm);

    std::shared_ptr<GameLib::UI::TextureAtals> ta;
    std::shared_ptr<GameLib::Data::Waves> waves_;
    int wave_ = -1;
    int entry_ = -1;
};

// The monster name of `id`, or the unknown-monster text when today's table lacks it.
std::string MonsterName(std::int32_t id);

}  // namespace GameLogic::UI::MapEditorUI
