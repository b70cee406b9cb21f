#pragma once

namespace GameLogic::Game {

// Registers the scenery and animation components for object templates: "Whale", "Seagull",
// "Sky", "YFloatAnimation", "YRotationAnimation", "SimpleBillboard", "SimpleSyncPoint",
// "SimpleScale" and "UVAnimation". (TimeLine is a plain object its owner keeps, not a
// component.) Safe to call more than once.
void RegisterSceneryComponents();

}  // namespace GameLogic::Game
