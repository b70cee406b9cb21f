/*
 * Keeps one whole number in step with a text field and three step buttons. A button computes the
 * next value, step clamps it, and show stores it and writes the field; the field's change event
 * then reaches textChanged, which reads the text back and runs call. Typed text enters at
 * textChanged directly. fromCode_ is set only around show's SetText, to tell stored values from
 * those that need clamping.
 */
#include "screens/editor/WaveMonsterAttr.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace GameLogic::UI::MapEditorUI {

namespace {

// A whole decimal number, surrounding spaces allowed; a number beyond 64 bits reads as the
// extreme of its sign, so that clamping still gives the nearer end of the range.
std::optional<std::int64_t> ParseWhole(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars does not accept a leading plus, so " +12 " is read as "12".
    if (*begin == '+')
        ++begin;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Digits followed by something else, as in "12a", stop early and are refused. An overflowing
    // number is still consumed to its end and goes on to the next test.
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return *begin == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    // A lone "+" arrives here: nothing is left to parse, so stop equals end but the error is set.
    if (error != std::errc())
        return std::nullopt;
    return value;
}

void Caption(const engine::Ref<engine::Text>& label, std::int32_t step) {
    if (engine::Text* text = label.Get())
        text->SetText(std::to_string(step));
}

}  // namespace

void WaveMonsterAttr::Awake() {
    if (engine::Button* button = add1Btn.Get())
        button->onClick.AddListener(*this, [this] { add1Fun(); });
    if (engine::Button* button = add10Btn.Get())
        button->onClick.AddListener(*this, [this] { add10Fun(); });
    if (engine::Button* button = add100Btn.Get())
        button->onClick.AddListener(*this, [this] { add100Fun(); });
    if (engine::InputField* field = input.Get()) {
        field->onValueChanged.AddListener(*this, [this](const std::string& text) { textChanged(text); });
        field->onEndEdit.AddListener(*this, [this](const std::string&) { editEnded(); });
    }
}

std::int32_t WaveMonsterAttr::Clamp(std::int64_t value) const {
    // The order decides an empty range: with 0 ... -1, a value of 5 drops to -1 and is then raised
    // to 0.
    value = std::min<std::int64_t>(value, maxNum);
    value = std::max<std::int64_t>(value, minNum);
    return static_cast<std::int32_t>(value);
}

void WaveMonsterAttr::setData(std::int32_t num, std::int32_t a, std::int32_t b, std::int32_t c,
                              std::int32_t min, std::int32_t max) {
    num1 = a;
    num2 = b;
    num3 = c;
    maxNum = max;
    minNum = min;
    Caption(label1, a);
    Caption(label10, b);
    Caption(label100, c);
    // Passing true keeps a stored value outside the range: 12000 with a maximum of 9999 stays
    // 12000 until a step or typing clamps it.
    show(num, true);
}

void WaveMonsterAttr::add1Fun() {
    step(num1 == 0 ? 0 : static_cast<std::int64_t>(value_) + num1);
}

void WaveMonsterAttr::add10Fun() {
    // The sum is made in 64 bits, so it cannot overflow before Clamp cuts it down.
    step(static_cast<std::int64_t>(value_) + num2);
}

void WaveMonsterAttr::add100Fun() {
    step(static_cast<std::int64_t>(value_) + num3);
}

void WaveMonsterAttr::step(std::int64_t next) {
    show(Clamp(next), false);
}

void WaveMonsterAttr::show(std::int32_t value, bool fromCode) {
    value_ = value;
    engine::InputField* field = input.Get();
    // Without a field there is no change event, so call is run from here.
    if (field == nullptr) {
        if (call)
            call();
        return;
    }
    fromCode_ = fromCode;
    field->SetText(std::to_string(value));
    fromCode_ = false;
}

void WaveMonsterAttr::textChanged(const std::string& text) {
    // The clamped value is not written back while the user types: with a maximum of 9999, "12345"
    // stays visible while getNum gives 9999, and editEnded then corrects the text.
    if (const std::optional<std::int64_t> typed = ParseWhole(text))
        value_ = fromCode_ ? static_cast<std::int32_t>(*typed) : Clamp(*typed);
    if (call)
        call();
}

void WaveMonsterAttr::editEnded() {
    engine::InputField* field = input.Get();
    if (field != nullptr && field->text() != std::to_string(value_))
        field->SetText(std::to_string(value_));
}

}  // namespace GameLogic::UI::MapEditorUI
