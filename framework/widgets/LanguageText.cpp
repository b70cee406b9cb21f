/*
 * Looks up a text for each label by key, and holds the provider pointer that the lookup goes
 * through. With prefix "ui_" and a label object named "title", the key is "ui_title".
 */
#include "framework/widgets/LanguageText.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/ITextProvider.hpp"

namespace GameLib::UI {

namespace {

// A function-local static is ready at first use, whatever order static initialisers run in.
ITextProvider*& Installed() {
    static ITextProvider* provider = nullptr;
    return provider;
}

}  // namespace

ITextProvider* ITextProvider::current() {
    return Installed();
}
void ITextProvider::SetCurrent(ITextProvider* provider) {
    Installed() = provider;
}

void LanguageText::Start() {
    const ITextProvider* texts = ITextProvider::current();
    if (!texts) {
        engine::Log::Warning("LanguageText " + gameObject().name() + ": no text provider installed");
        return;
    }
    for (engine::Text* label : gameObject().GetComponentsInChildren<engine::Text>(true)) {
        const std::string key = prefix + label->gameObject().name();
        // A label without an entry keeps its own text and overflow setting.
        if (texts->checkLang(key)) {
            label->SetText(texts->getLang(key));
            label->SetOverflow(engine::TextOverflow::Truncate);
        }
    }
}

}  // namespace GameLib::UI
