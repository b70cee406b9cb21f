#pragma once

#include <vector>

#include "data/config/PBData.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

// Fills a skill list: one clone of the hidden template entry per row of the skill table, in the
// table's order, under the template's parent; the first is switched on.
template <class Entry, class Owner>
std::vector<engine::Ref<Entry>> BuildSkillList(Owner& owner, Entry* templateEntry,
                                              const GameLogic::Data::PBData* holder) {
    std::vector<engine::Ref<Entry>> entries;
    if (templateEntry == nullptr || holder == nullptr)
        return entries;
    engine::GameObject& original = templateEntry->gameObject();
    original.SetActive(false);
    for (const auto& [id, row] : holder->getskills()) {
        engine::GameObject& clone = engine::Instantiate(original, original.transform().parent());
        clone.SetActive(true);
        Entry* entry = clone.GetComponent<Entry>();
        if (entry == nullptr)
            continue;
        entry->setData(owner, row);
        entries.emplace_back(entry);
    }
    if (!entries.empty())
        if (Entry* first = entries.front().Get())
            first->select();
    return entries;
}
