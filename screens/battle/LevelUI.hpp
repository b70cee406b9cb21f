#pragma once

#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLogic::Data {
class PBData;
}

// The battle HUD's level caption. It looks up the text "level" when it starts and on
// "levelChange" (a progress reset), and so far shows it nowhere: its labels and pictures are
// fields a layout may bind for a caption to come.
class LevelUI final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Text> leftText;
    engine::Ref<engine::Image> leftImage;
    engine::Ref<engine::Text> rightText;
    engine::Ref<engine::Image> rightImage;

    void levelChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("LevelText", &LevelUI::LevelText)
            .Add("leftText", &LevelUI::leftText)
            .Add("leftImage", &LevelUI::leftImage)
            .Add("rightText", &LevelUI::rightText)
            .Add("rightImage", &LevelUI::rightImage);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refresh();

    GameLogic::Data::PBData* _pd = nullptr;
};
