/*
 * Shows how a battle ended and leads on from it. Awake ties the two buttons to their actions and
 * keeps the listener numbers, which OnDestroy needs to untie them; setData then switches pictures
 * and stars on or off to match the outcome.
 */
#include "screens/battle/GameOverUI.hpp"

#include "engine/core/Transform.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::View::UIManager;
using GameLogic::Control::GameControl;

void GameOverUI::Awake() {
    UIView::Awake();
    if (engine::Button* button = restartBtn.Get())
        restartListener_ = button->onClick.AddListener(*this, [this] { restartFun(); });
    if (engine::Button* button = menuBtn.Get())
        menuListener_ = button->onClick.AddListener(*this, [this] { backFun(); });
}

// The captions follow the language from the first frame, as every screen's do; the layout's own
// texts are only what shows before that.
void GameOverUI::Start() {
    // The handler reads neither argument, so empty ones serve for a direct call.
    langChangeFun({}, {});
}

void GameOverUI::OnDestroy() {
    // A number below zero means that nothing was registered, as when the button was missing in
    // Awake.
    if (engine::Button* button = restartBtn.Get(); button != nullptr && restartListener_ >= 0)
        button->onClick.RemoveListener(restartListener_);
    if (engine::Button* button = menuBtn.Get(); button != nullptr && menuListener_ >= 0)
        button->onClick.RemoveListener(menuListener_);
    restartListener_ = menuListener_ = -1;
    UIView::OnDestroy();
}

void GameOverUI::setData(bool won, std::int32_t count) {
    isWin = won;
    starNum = count;
    // The row is reached through the first star's parent, so without a first star it is left as it
    // is.
    if (!stars.empty())
        if (engine::Image* first = stars.front().Get())
            if (engine::Transform* row = first->transform().parent())
                row->gameObject().SetActive(starNum > 0);
    // With starNum 2 and three images, 0 and 1 show and 2 is hidden. A count above the list's size
    // shows them all. The signed cast lets a negative count hide them all, where an unsigned
    // comparison would show them.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get())
            star->gameObject().SetActive(static_cast<std::int64_t>(i) < starNum);
    if (engine::GameObject* picture = win.Get())
        picture->SetActive(won);
    if (engine::GameObject* picture = lose.Get())
        picture->SetActive(!won);
}

void GameOverUI::restartFun() {
    GameControl::RestartGame();
    UIManager::closeUI(UIName::gameoverui);
}

void GameOverUI::backFun() {
    GameControl::BackMainScenen();
    UIManager::closeUI(UIName::gameoverui);
}

// Sets the captions only; the outcome set by setData is not touched.
void GameOverUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    if (engine::Text* label = restartBtnText.Get())
        label->SetText(UIViewExtended::GetLang(*this, LanguageKey::restartGameText));
    if (engine::Text* label = menuBtnText.Get())
        label->SetText(UIViewExtended::GetLang(*this, LanguageKey::backMenu));
}
