/*
 * Passes each text lookup unchanged to GameControl's static functions; the provider holds no
 * state, so one shared instance serves all callers.
 */
#include "game/control/GameTextProvider.hpp"

#include "game/control/GameControl.hpp"

namespace GameLogic::Control {

bool GameTextProvider::checkLang(const std::string& key) const {
    return GameControl::checkLang(key);
}

std::string GameTextProvider::getLang(const std::string& key) const {
    return GameControl::getLang(key);
}

GameTextProvider& GameTextProvider::instance() {
    static GameTextProvider provider;
    return provider;
}

}  // namespace GameLogic::Control
