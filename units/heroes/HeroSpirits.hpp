#pragma once

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/Renderer.hpp"
#include "units/heroes/Hero.hpp"

namespace GameLogic::Map::Unit {

// What sets one element spirit apart.
struct SpiritKind {
    std::int32_t heroId = 0;
    std::int32_t element = 1;
    engine::Color glow;
    HeroStats stats;
    // Light arrows; otherwise direct blows.
    bool shoots = true;
};

// The five element spirits (hero ids 2 to 6): each shoots (or, the earth spirit, strikes) and
// empowers the units of its own element with its skill, id 1006 + its hero id. Their glow ring
// takes the element's colour.
class HeroElementSpirit : public Hero {
public:
    // The renderer of the glow ring, set in the template.
    engine::Ref<engine::Renderer> guangquan;

    void Init() override;
    // Replaces the skill in the slot by a new element skill, released at once.
    virtual void updateSkill();

    // The kind's fixed description.
    virtual const SpiritKind& kind() const = 0;
    // Light arrows for the ranged spirits, the base's direct blow for the earth spirit.
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target) override;

    template <class T, class Fields>
    static void DeclareSpiritFields(Fields& fields) {
        DeclareEntityFields<T>(fields);
        fields.template Add<engine::Ref<engine::Renderer>>(
            "guangquan", static_cast<engine::Ref<engine::Renderer> T::*>(&HeroElementSpirit::guangquan));
    }

protected:
    HeroStats stats() const override { return kind().stats; }
};

// 2, metal: light arrows, slow and heavy.
class HeroJinLing final : public HeroElementSpirit {
public:
    static const SpiritKind Kind;
    const SpiritKind& kind() const override { return Kind; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSpiritFields<HeroJinLing>(fields);
    }
};

// 3, wood: light arrows.
class HeroMuLing final : public HeroElementSpirit {
public:
    static const SpiritKind Kind;
    const SpiritKind& kind() const override { return Kind; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSpiritFields<HeroMuLing>(fields);
    }
};

// 4, water: light arrows, the quickest.
class HeroShuiLing final : public HeroElementSpirit {
public:
    static const SpiritKind Kind;
    const SpiritKind& kind() const override { return Kind; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSpiritFields<HeroShuiLing>(fields);
    }
};

// 5, fire: light arrows.
class HeroHuoLing final : public HeroElementSpirit {
public:
    static const SpiritKind Kind;
    const SpiritKind& kind() const override { return Kind; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSpiritFields<HeroHuoLing>(fields);
    }
};

// 6, earth: direct blows, sturdier, with physical defence instead of magic.
class HeroTuLing final : public HeroElementSpirit {
public:
    static const SpiritKind Kind;
    const SpiritKind& kind() const override { return Kind; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSpiritFields<HeroTuLing>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
