#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/view/UIView.hpp"

// The game-over screen, "gameoverui", that closes every battle: a won or a lost picture, the
// stars earned, and two ways on: the same map again, or back to the main menu. The level opens
// it and calls setData; the level has recorded a won battle's stars by then, so neither button
// stores anything.
class GameOverUI final : public GameLib::View::UIView {
public:
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> lose;
    engine::Ref<engine::Text> restartBtnText;
    engine::Ref<engine::Text> menuBtnText;
    // In order; they share one parent row.
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::Button> restartBtn;
    engine::Ref<engine::Button> menuBtn;
    bool isWin = false;
    std::int32_t starNum = 0;

    std::string Name() const override { return "GameOverUI"; }

    // Shows the outcome: the star row only with stars, the first `starNum` stars, and the won or
    // the lost picture. A second call overwrites the first.
    void setData(bool won, std::int32_t count);

    // The buttons: the same map again, or back to the main menu; both close this screen.
    void restartFun();
    void backFun();

    // The button captions in the current language; also when the screen starts.
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("win", &GameOverUI::win)
            .Add("lose", &GameOverUI::lose)
            .Add("restartBtnText", &GameOverUI::restartBtnText)
            .Add("menuBtnText", &GameOverUI::menuBtnText)
            .Add("stars", &GameOverUI::stars)
            .Add("restartBtn", &GameOverUI::restartBtn)
            .Add("menuBtn", &GameOverUI::menuBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int restartListener_ = -1;
    int menuListener_ = -1;
};
