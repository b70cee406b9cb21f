#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventListener.hpp"
#include "screens/battle/WaveStartBtn.hpp"

// Makes the wave-call buttons, one per road, each time the level has made waves ready
// ("waveChange"). A road's button shows the entry of the new waves that starts spawning first on
// it (the smallest delay; the first such entry in the waves' order). An entry whose road or lane
// the level does not have gets no button; when no entry has one the waves start at once, so a
// battle never waits for a button that cannot be shown.
class WaveControlUI final : public engine::Behaviour {
public:
    // The button template, hidden; the buttons are its clones beside it.
    engine::Ref<WaveStartBtn> tmp;
    // Road index -> the entry its button shows; rebuilt on every "waveChange".
    std::map<std::int32_t, GameLib::Data::WaveMonster> dic;

    void waveChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("tmp", &WaveControlUI::tmp);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};
