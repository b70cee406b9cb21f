#pragma once

#include <string>

#include "engine/core/Behaviour.hpp"

namespace GameLib::UI {

// Fills the text labels under its object (inactive ones included) once, when it starts: each
// label whose key, prefix + the label's object name, is in the language table takes that text
// and truncates what does not fit. It does not follow later language changes.
class LanguageText final : public engine::Behaviour {
public:
    LanguageText() = default;

    std::string prefix;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("prefix", &LanguageText::prefix);
    }

protected:
    void Start() override;
};

}  // namespace GameLib::UI
