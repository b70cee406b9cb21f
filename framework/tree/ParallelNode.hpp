#pragma once

#include "framework/tree/ParentNode.hpp"

namespace GameLib::Tree {

// Runs every unfinished child each step; it finishes once all have. A child that finished is
// not run again.
class ParallelNode : public ParentNode {
public:
    ParallelNode() = default;

    void OnStart() override { ResetStatuses(); }
    NodeStatus OnRun(float time) override;
};

}  // namespace GameLib::Tree
