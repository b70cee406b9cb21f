#pragma once

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "tests/content/ContentChecks.hpp"
#include "tests/content/ContentIndex.hpp"

namespace ContentCheck {

// What a battle hero needs of the content: every HeroConfigs row's template is held by a bundle
// and builds a hero kind that carries the planner agent and the four common actions, the enemy
// search before the attack (the attack's check needs the target the search's check sets), the
// captain also his two own; the element spirits' skill rows (1006 + the hero id) exist; the
// effects and sounds the heroes name are there (when the content has heroes at all).
void CheckHeroBattleContent(const GameLib::Data::Configs& configs, const ContentIndex& index,
                            Problems& problems);

}  // namespace ContentCheck
