/*
 * Declares the frame-by-frame sprite player and the names of its play types. The settings come in
 * through DeclareFields, while the clock, index and direction are running state that Update works
 * on between play() and stop().
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/FieldTraits.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiSprites.hpp"

namespace GameLib::UI {

// What happens when the clock passes the end: once stops, loop starts over, pingPong flips the
// direction.
enum class AnimationPlayType { once = 0, loop = 1, pingPong = 2 };

// Plays a sequence of sprites on the image of its object: once, looping or back and forth.
class UIAnimation final : public engine::Behaviour {
public:
    UIAnimation() = default;

    float frameInterval = 0.03f;
    engine::Ref<engine::Image> image;
    // Lets Start set isRun; otherwise the first sprite stands still until play() is called.
    bool isAutoStart = true;
    bool isRun = false;
    // Share of the sequence reached, already mirrored while reversal is set.
    float percentage = 0.0f;
    AnimationPlayType playType = AnimationPlayType::once;
    bool reversal = false;
    int spriteIndex = 0;
    std::vector<engine::SpriteRef> sprites;
    float time = 0.0f;
    float totalTime = 0.0f;

    void play();
    // Keeps the clock and the current sprite; a later play() starts again from the first sprite.
    void stop() { isRun = false; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("frameInterval", &UIAnimation::frameInterval)
            .Add("isAutoStart", &UIAnimation::isAutoStart)
            .Add("playType", &UIAnimation::playType)
            .Add("sprites", &UIAnimation::sprites);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
};

}  // namespace GameLib::UI

// Specialised outside GameLib::UI because a specialisation has to be declared in a namespace that
// encloses the engine template.
template <>
struct engine::EnumNames<GameLib::UI::AnimationPlayType> {
    static constexpr bool defined = true;
    static constexpr std::pair<GameLib::UI::AnimationPlayType, const char*> values[] = {
        {GameLib::UI::AnimationPlayType::once, "once"},
        {GameLib::UI::AnimationPlayType::loop, "loop"},
        {GameLib::UI::AnimationPlayType::pingPong, "pingPong"}};
};
