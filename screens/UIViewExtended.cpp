/*
 * Gives screens access to translated texts through the config holder registered under
 * PBData::name. GetLang builds on GetPBData and turns a missing holder into an exception that
 * names the screen and the key.
 */
#include "screens/UIViewExtended.hpp"

#include <stdexcept>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"

using GameLogic::Data::PBData;

PBData* UIViewExtended::GetPBData(const GameLib::View::UIView& view) {
    (void)view;  // the access is the same for every screen; the view says who asks
    // The cast yields null both when nothing is registered under the name and when the registered
    // object is of another type, so callers must check the result.
    return dynamic_cast<PBData*>(GameLib::View::UIView::getConfigData(PBData::name));
}

std::string UIViewExtended::GetLang(const GameLib::View::UIView& view, std::string_view key) {
    const PBData* holder = GetPBData(view);
    if (holder == nullptr)
        throw std::logic_error("the screen " + view.gameObject().name() + " asked for the text \"" +
                               std::string(key) + "\" before \"" + PBData::name + "\" was registered");
    return holder->getLanguage(key);
}
