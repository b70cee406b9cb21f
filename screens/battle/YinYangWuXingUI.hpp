#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

// The battle's element gauge: the day's yin and yang as two fills of one bar, the element of the
// hour marked among the five element pictures, and the yin and yang bonuses in percent. It
// refreshes when it starts and every 10 seconds of the frame clock (also while the battle is
// paused), shows the element of the hour as a tip when it starts, and a tap on it (a button on
// its own object) doubles its size or brings it back.
class YinYangWuXingUI final : public engine::Behaviour {
public:
    static constexpr float kRefreshSeconds = 10.0f;

    engine::Ref<engine::Image> yang;
    engine::Ref<engine::Image> yin;
    // Index = element id - 1.
    std::vector<engine::Ref<engine::Image>> wuxing;
    engine::Ref<engine::RectTransform> selectWuxing;
    engine::Ref<engine::RectTransform> wuxingjiacheng;
    engine::Ref<engine::Text> yangText;
    engine::Ref<engine::Text> yinText;
    float delayTime = 0.0f;

    void refresh();
    void onTap();
    // A bonus as the gauge writes it: green with a plus above 0, dark red otherwise.
    static std::string ValueText(float value);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("yang", &YinYangWuXingUI::yang)
            .Add("yin", &YinYangWuXingUI::yin)
            .Add("wuxing", &YinYangWuXingUI::wuxing)
            .Add("selectWuxing", &YinYangWuXingUI::selectWuxing)
            .Add("wuxingjiacheng", &YinYangWuXingUI::wuxingjiacheng)
            .Add("yangText", &YinYangWuXingUI::yangText)
            .Add("yinText", &YinYangWuXingUI::yinText)
            .Add("delayTime", &YinYangWuXingUI::delayTime);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int tapListener_ = -1;
};
