#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/widgets/UIListItem.hpp"

namespace GameLib::UI {
class TextureAtals;
}

namespace GameLogic::UI::MapEditorUI {

// The gold a monster entry pays, or none when its monster has no row in today's monster table
// (a map made with an older table): such an entry counts for nothing in the readouts.
std::optional<std::int64_t> EntryGold(const GameLib::Data::WaveMonster& entry);

// The sprite of monster `id` from the monster sprite set, or none.
std::shared_ptr<engine::Sprite> MonsterSprite(const GameLib::UI::TextureAtals* set, std::int32_t id);

// A row of the wave list: its index.
class WaveItem final : public GameLib::UI::UIListItem {
public:
    engine::Ref<engine::Text> indexText;
    engine::Ref<engine::Image> selectImage;

    void selected(bool b) override;
    void SetData(const std::any& entry) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("indexText", &WaveItem::indexText).Add("selectImage", &WaveItem::selectImage);
    }
};

// A row of the monster list: the monster's picture and the entry's numbers with the gold it pays.
class MonstersItem final : public GameLib::UI::UIListItem {
public:
    engine::Ref<engine::Text> indexText;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Image> icon;

    void selected(bool b) override;
    void SetData(const std::any& entry) override;

    // The row's text of `entry`; "?" for the gold of an unknown monster.
    static std::string RowText(const GameLib::Data::WaveMonster& entry);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("indexText", &MonstersItem::indexText)
            .Add("selectImage", &MonstersItem::selectImage)
            .Add("icon", &MonstersItem::icon);
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<GameLib::UI::TextureAtals> ta;
};

// A row of the monster chooser: the monster's picture.
class chooseMonsterItem final : public GameLib::UI::UIListItem {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> selectImage;

    void selected(bool b) override;
    void SetData(const std::any& entry) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &chooseMonsterItem::icon).Add("selectImage", &chooseMonsterItem::selectImage);
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<GameLib::UI::TextureAtals> ta;
};

}  // namespace GameLogic::UI::MapEditorUI
