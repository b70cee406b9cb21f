/*
 * Reports success from within the login call itself, through an event rather than a return value.
 */
#include "game/platform/TapTapPlugin.hpp"

#include "framework/events/EventCenter.hpp"

void TapTapPlugin::login() {
    GameLib::Event::EventCenter::dispatchEvent(kLoginSuccessEvent);
}
