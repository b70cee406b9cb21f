#pragma once

#include <string>

#include "framework/widgets/ITextProvider.hpp"

namespace GameLogic::Control {

// Language labels read their texts from the controller, in the current language.
class GameTextProvider final : public GameLib::UI::ITextProvider {
public:
    bool checkLang(const std::string& key) const override;
    std::string getLang(const std::string& key) const override;

    // The one provider of the run.
    static GameTextProvider& instance();
};

}  // namespace GameLogic::Control
