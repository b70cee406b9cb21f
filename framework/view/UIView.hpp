#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "framework/events/EventListener.hpp"

namespace GameLib::Net {
class Proxy;
}
namespace GameLib::Data {
class IBaseData;
}

namespace GameLib::View {

// The base of every screen: the component a screen template carries. It plays the open and
// close sounds, and while enabled it follows the language change so that a screen can refresh
// its texts by overriding langChangeFun. Subclasses keep the enable and disable handlers, so the
// subscription lasts exactly as long as the component is enabled.
class UIView : public engine::Behaviour {
public:
    UIView() = default;

    // The sound keys of a screen's opening and closing.
    static constexpr std::string_view kOpenSound = "openUI";
    static constexpr std::string_view kCloseSound = "closeUI";

    virtual std::string Name() const { return {}; }

    // Called through the language subscription; the base ignores it.
    virtual void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    virtual void playOpenAudio();
    virtual void playCloseAudio();

    static GameLib::Net::Proxy* getProxy(const std::string& key);
    // The data store registered under `name`, or none. The registry belongs to the data layer
    // above this one, so start-up installs the lookup (DataManager::getData); without it every
    // name answers none.
    static GameLib::Data::IBaseData* getConfigData(std::string_view name);
    static inline std::function<GameLib::Data::IBaseData*(std::string_view)> configDataLookup;
    static void playSound(std::string_view key);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace GameLib::View
