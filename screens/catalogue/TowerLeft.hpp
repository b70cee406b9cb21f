#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"

// The arrow buttons beside the tower screen's preview. They are wired, but stepping through the
// towers is done in the list, so a tap does nothing.
class TowerLeft final : public engine::Behaviour {
public:
    TowerLeft() = default;

    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> RightBtn;

    void leftFun() {}
    void rightFun() {}

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("leftBtn", &TowerLeft::leftBtn).Add("RightBtn", &TowerLeft::RightBtn);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int leftListener_ = -1;
    int rightListener_ = -1;
};
