#pragma once

#include <string>

namespace GameLib::UI {

// Where language labels read their texts: the game controller answers from the language table
// of the current language.
class ITextProvider {
public:
    virtual ~ITextProvider() = default;
    virtual bool checkLang(const std::string& key) const = 0;
    virtual std::string getLang(const std::string& key) const = 0;

    // The provider the labels use; none until the game controller installs itself.
    static ITextProvider* current();
    static void SetCurrent(ITextProvider* provider);

protected:
    ITextProvider() = default;
};

}  // namespace GameLib::UI
