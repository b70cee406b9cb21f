#pragma once

#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"

namespace GameLogic::UI::MapEditorUI {

// The small panel over the selected decoration: turns it by 5 degrees, scales it by 0.1 on all
// axes or on x or z alone, copies and deletes it. A step that would bring a scale to 0 or below
// is refused with a tip, since a piece of no size can no longer be seen or grabbed.
class MapPartTransform final : public engine::Behaviour {
public:
    static constexpr float kTurn = 5.0f;
    static constexpr float kScaleStep = 0.1f;

    std::function<void()> delCall;
    std::function<void()> copyCall;
    // The piece it acts on; none: every button does nothing.
    engine::Ref<engine::Transform> t;
    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Button> topBtn;
    engine::Ref<engine::Button> bottomBtn;
    engine::Ref<engine::Button> delBtn;
    engine::Ref<engine::Button> copyBtn;
    engine::Ref<engine::Button> scaleXBtn;
    engine::Ref<engine::Button> scaleXBtn1;
    engine::Ref<engine::Button> scaleZBtn;
    engine::Ref<engine::Button> scaleZBtn1;

    void rLeftFun();
    void rRightFun();
    void sTopFun();
    void sBottomFun();
    void scaleXFun();
    void scaleXFun1();
    void scaleZFun();
    void scaleZFun1();
    void delFun();
    void copyFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("leftBtn", &MapPartTransform::leftBtn)
            .Add("rightBtn", &MapPartTransform::rightBtn)
            .Add("topBtn", &MapPartTransform::topBtn)
            .Add("bottomBtn", &MapPartTransform::bottomBtn)
            .Add("delBtn", &MapPartTransform::delBtn)
            .Add("copyBtn", &MapPartTransform::copyBtn)
            .Add("scaleXBtn", &MapPartTransform::scaleXBtn)
            .Add("scaleXBtn1", &MapPartTransform::scaleXBtn1)
            .Add("scaleZBtn", &MapPartTransform::scaleZBtn)
            .Add("scaleZBtn1", &MapPartTransform::scaleZBtn1);
    }

protected:
    void Awake() override;

private:
    void turn(float degrees);
    // Adds `delta` to the scale; refused when any axis would end at 0 or below.
    void scale(engine::Vector3 delta);
};

}  // namespace GameLogic::UI::MapEditorUI
