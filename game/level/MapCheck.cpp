/*
 * Walks a map record from its roads through tower bases and parts to its wave entries and returns
 * a text for the first fault it meets, or nothing when the map is playable. The order matters: the
 * hero and wave checks index into roads and lanes that the road check has already found present.
 * The record is only read, but the answer also depends on the monster table and on whether a hero
 * is chosen for battle, so it holds only while those stay the same.
 */
#include "game/level/MapCheck.hpp"

#include <cmath>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "game/data/GameGlobalData.hpp"

namespace GameLogic::Game {

namespace {

// Tested explicitly because NaN makes ordinary range comparisons false and would slip through
// them.
bool Finite(const GameLib::Data::Point& point) {
    return std::isfinite(point.X()) && std::isfinite(point.Y());
}

}  // namespace

std::optional<std::string> MapCheck::unplayableReason(const GameLib::Data::MapData& map,
                                                      const GameLogic::Data::PBData& pb) {
    const auto& roads = map.Road();
    if (roads.size() == 0)
        return "it has no road";
    for (std::size_t r = 0; r < roads.size(); ++r) {
        const auto& lanes = roads[r].Waypoints();
        if (lanes.size() < kMinLanes)
            return fmt::format("road {} has {} lanes, fewer than {}", r, lanes.size(), kMinLanes);
        for (std::size_t l = 0; l < lanes.size(); ++l) {
            const auto& points = lanes[l].Points();
            if (points.size() < kMinLanePoints)
                return fmt::format("lane {} of road {} has {} points, fewer than {}", l, r, points.size(),
                                   kMinLanePoints);
            for (std::size_t p = 0; p < points.size(); ++p)
                if (!Finite(points[p]))
                    return fmt::format("point {} of lane {} of road {} is not finite", p, l, r);
        }
        // The curve's control points have no minimum count; a road without them passes.
        const auto& curve = roads[r].Curve();
        for (std::size_t p = 0; p < curve.size(); ++p)
            if (!Finite(curve[p]))
                return fmt::format("control point {} of road {} is not finite", p, r);
    }
    // An id of -1 means that no hero goes into battle. Indexing road 0 and lane 0 needs no test
    // here, as the loop above has returned for a map without them. A lane 0 of two points passes
    // that loop and is refused only here.
    if (GameLogic::Data::GameGlobalData::ToBattleHeroId != -1) {
        const std::size_t heroLane = roads[0].Waypoints()[0].Points().size();
        if (heroLane < kMinHeroLanePoints)
            return fmt::format("lane 0 of road 0 has {} points, fewer than the {} the hero needs", heroLane,
                               kMinHeroLanePoints);
    }
    const auto& bases = map.TowerPos();
    for (std::size_t b = 0; b < bases.size(); ++b)
        if (!Finite(bases[b]))
            return fmt::format("tower base {} is not finite", b);
    const auto& parts = map.Parts();
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const auto& part = parts[p];
        if (!std::isfinite(part.X()) || !std::isfinite(part.Y()) || !std::isfinite(part.Ry()) ||
            !std::isfinite(part.Sx()) || !std::isfinite(part.Sy()) || !std::isfinite(part.Sz()))
            return fmt::format("part {} (\"{}\") has a value that is not finite", p, part.Key());
    }
    // A map without a wave record skips this block and can still be playable.
    if (const GameLib::Data::Waves* waves = map.Waves()) {
        const auto& records = waves->Data();
        for (std::size_t w = 0; w < records.size(); ++w) {
            const auto& entries = records[w].Monsters();
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const auto& entry = entries[e];
                const std::string where = fmt::format("entry {} of wave {}", e, w);
                // The sign is tested before the cast, since a negative road number would turn into
                // a huge unsigned one. Only after this test may the road be indexed for its lane
                // count.
                if (entry.X() < 0 || static_cast<std::size_t>(entry.X()) >= roads.size())
                    return fmt::format("{} names road {}, which the map lacks", where, entry.X());
                const std::size_t lanes = roads[static_cast<std::size_t>(entry.X())].Waypoints().size();
                // Lane -1 stands for a random lane and is accepted. On a road with three lanes, -1
                // to 2 pass, while 3 and -2 are refused.
                if (entry.Y() < -1 || (entry.Y() >= 0 && static_cast<std::size_t>(entry.Y()) >= lanes))
                    return fmt::format("{} names lane {} of road {}, which the map lacks", where, entry.Y(),
                                       entry.X());
                if (!pb.getMonsters().contains(entry.MonsterId()))
                    return fmt::format("{} names monster {}, which has no config row", where,
                                       entry.MonsterId());
            }
        }
    }
    return std::nullopt;
}

}  // namespace GameLogic::Game
