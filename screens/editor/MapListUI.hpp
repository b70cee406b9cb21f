#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/widgets/UIList.hpp"

namespace GameLogic::UI::MapEditorUI {

// The map list of the map editor: every map of the map table in table order, with the selected
// map's id, gold, lives and wave count, and the buttons that create, copy, remove and open maps.
//
// The row selected here is only looked at: the editor's panels and its save act on the map that
// was opened (`call`), so copying or removing a selected row never writes one map's roads into
// another. Copy and remove act on the selected row.
class MapListUI final : public engine::Behaviour {
public:
    MapListUI() = default;

    engine::Ref<GameLib::UI::UIList> list;
    engine::Ref<engine::Text> idText;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Button> copyBtn;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> newBtn;
    engine::Ref<engine::Button> removeBtn;
    // Run with the map id when a map is opened; the editor screen sets it.
    std::function<void(std::int32_t)> call;
    // Run when the removed row was the opened map; the editor screen closes its panels.
    std::function<void()> openedMapRemoved;

    // The id of the selected row's map, or none.
    std::optional<std::int32_t> selectedMapId() const;

    void newFun();
    void copyFun();
    void removeFun();
    void openFun();
    // The four texts for the map `id`, empty with none.
    void changeText(std::optional<std::int32_t> id);
    void selecteChangeFun(int index);
    // Logs what each map lacks to be played well; changes nothing.
    static void checkMapDatas(const GameLib::Data::MapDatas& mds);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("list", &MapListUI::list)
            .Add("idText", &MapListUI::idText)
            .Add("goldText", &MapListUI::goldText)
            .Add("lifeText", &MapListUI::lifeText)
            .Add("waveText", &MapListUI::waveText)
            .Add("copyBtn", &MapListUI::copyBtn)
            .Add("openBtn", &MapListUI::openBtn)
            .Add("newBtn", &MapListUI::newBtn)
            .Add("removeBtn", &MapListUI::removeBtn);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    void appendAndSelect(std::int32_t id);

    // The map ids in table order; the list is bound to it.
    std::shared_ptr<std::vector<std::int32_t>> ids_ = std::make_shared<std::vector<std::int32_t>>();
};

}  // namespace GameLogic::UI::MapEditorUI
