#pragma once

#include <cstdint>

#include "framework/tree/ParentNode.hpp"

namespace GameLib::Tree {

// Runs its children one after the other; several may finish in one step. It finishes when the
// last one has.
class SequenceNode : public ParentNode {
public:
    SequenceNode() = default;

    void OnStart() override { ResetStatuses(); }
    NodeStatus OnRun(float time) override;
    void OnEnd() override { currentChildIndex = 0; }

protected:
    std::int32_t currentChildIndex = 0;
};

}  // namespace GameLib::Tree
