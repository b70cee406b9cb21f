#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace GameLogic::UI::MapEditorUI {

// The editor's numeric stepper: a number field and three step buttons. The buttons and typed
// numbers stay within minNum ... maxNum (minNum wins when the range is empty); a text that is not
// a whole number leaves the last valid value in force and is put back when the edit ends.
class WaveMonsterAttr final : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Button> add1Btn;
    engine::Ref<engine::Text> label1;
    engine::Ref<engine::Button> add10Btn;
    engine::Ref<engine::Text> label10;
    engine::Ref<engine::Button> add100Btn;
    engine::Ref<engine::Text> label100;
    // Runs on every change of the field's text, typed or set.
    std::function<void()> call;
    std::int32_t maxNum = 1;
    std::int32_t minNum = 0;
    std::int32_t num1 = 0;
    std::int32_t num2 = 0;
    std::int32_t num3 = 0;

    // Shows `num` as it stands (a stored value outside the range is shown, not changed) with the
    // steps a, b, c and the range min ... max.
    void setData(std::int32_t num, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t min,
                 std::int32_t max);
    // The value in force.
    std::int32_t getNum() const { return value_; }

    // A step of 0 on the first button sets the value to 0.
    void add1Fun();
    void add10Fun();
    void add100Fun();

    // `value` limited to maxNum, then raised to minNum.
    std::int32_t Clamp(std::int64_t value) const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("input", &WaveMonsterAttr::input)
            .Add("add1Btn", &WaveMonsterAttr::add1Btn)
            .Add("label1", &WaveMonsterAttr::label1)
            .Add("add10Btn", &WaveMonsterAttr::add10Btn)
            .Add("label10", &WaveMonsterAttr::label10)
            .Add("add100Btn", &WaveMonsterAttr::add100Btn)
            .Add("label100", &WaveMonsterAttr::label100);
    }

protected:
    void Awake() override;

private:
    void step(std::int64_t next);
    void show(std::int32_t value, bool fromCode);
    void textChanged(const std::string& text);
    void editEnded();

    std::int32_t value_ = 0;
    bool fromCode_ = false;
};

}  // namespace GameLogic::UI::MapEditorUI
