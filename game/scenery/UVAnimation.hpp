#pragma once

#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

namespace GameLogic::Game {

// Plays a sprite sheet of `sizeX` columns and `sizeY` rows on the main texture of a renderer's
// material (`mr`, or the renderer on the same object), one frame every `frameInterval` seconds
// of frame time: left to right, top row first. Played once (`playType` 0) it stops on its last
// frame (its first when reversed), looped (1) it starts over, back and forth (2) it turns round
// at each end.
class UVAnimation final : public engine::Behaviour {
public:
    static constexpr int kPlayOnce = 0;
    static constexpr int kPlayLoop = 1;
    static constexpr int kPlayPingPong = 2;

    UVAnimation() = default;

    float frameInterval = 0.03f;
    bool isAutoStart = true;
    bool isRun = false;
    engine::Ref<engine::Renderer> mr;
    // The texture offset of the frame shown.
    engine::Vector2 offset;
    // How far through the sheet the frame shown is, 0..1.
    float percentage = 0.0f;
    int playType = kPlayOnce;
    bool reversal = false;
    int sizeX = 1;
    int sizeY = 1;
    int spriteIndex = 0;
    float time = 0.0f;
    float totalTime = 0.0f;
    float UVSizeX = 1.0f;
    float UVSizeY = 1.0f;

    // Starts the sheet from its first frame.
    void play();
    // Stops where it is.
    void stop() { isRun = false; }
    // The material the sheet is drawn with (the renderer's own copy), none before the object
    // wakes or after it is destroyed.
    const std::shared_ptr<engine::Material>& material() const { return _m; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("frameInterval", &UVAnimation::frameInterval)
            .Add("isAutoStart", &UVAnimation::isAutoStart)
            .Add("isRun", &UVAnimation::isRun)
            .Add("mr", &UVAnimation::mr)
            .Add("offset", &UVAnimation::offset)
            .Add("percentage", &UVAnimation::percentage)
            .Add("playType", &UVAnimation::playType)
            .Add("reversal", &UVAnimation::reversal)
            .Add("sizeX", &UVAnimation::sizeX)
            .Add("sizeY", &UVAnimation::sizeY)
            .Add("spriteIndex", &UVAnimation::spriteIndex)
            .Add("time", &UVAnimation::time)
            .Add("totalTime", &UVAnimation::totalTime)
            .Add("UVSizeX", &UVAnimation::UVSizeX)
            .Add("UVSizeY", &UVAnimation::UVSizeY);
    }

protected:
    // Takes the renderer's material.
    void Awake() override;
    void Start() override;
    void Update() override;
    // Stops and lets go of the material and the renderer.
    void OnDestroy() override;

private:
    void TakeMaterial();
    int Columns() const;
    int Rows() const;
    void ShowFrame(int frame);

    std::shared_ptr<engine::Material> _m;
};

}  // namespace GameLogic::Game
