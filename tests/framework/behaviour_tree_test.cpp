#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/tree/ParallelNode.hpp"
#include "framework/tree/SequenceNode.hpp"
#include "framework/tree/Tree.hpp"

namespace GameLib::Tree {
namespace {

using Calls = std::vector<std::string>;

// Runs for a given number of steps, then finishes; records every call.
class Probe final : public ActionNode {
public:
    Probe(std::string name, Calls& calls, int runningSteps = 0)
        : name_(std::move(name)), calls_(calls), runningSteps_(runningSteps) {}

    void OnStart() override { calls_.push_back("start:" + name_); }
    NodeStatus OnRun(float time) override {
        calls_.push_back("run:" + name_ + "@" + std::to_string(static_cast<int>(time)));
        return runs_++ < runningSteps_ ? NodeStatus::running : NodeStatus::finish;
    }
    void OnEnd() override { calls_.push_back("end:" + name_); }

private:
    std::string name_;
    Calls& calls_;
    int runningSteps_;
    int runs_ = 0;
};

class BehaviourTreeTest : public ::testing::Test {
protected:
    template <class Composite>
    std::unique_ptr<Composite> Composed(std::vector<int> runningSteps) {
        auto node = std::make_unique<Composite>();
        char name = 'A';
        for (int steps : runningSteps)
            node->AddChild(std::make_unique<Probe>(std::string(1, name++), calls, steps));
        return node;
    }

    Calls calls;
    Tree tree;
};

TEST_F(BehaviourTreeTest, SequenceWhoseChildrenFinishAtOnceFinishesInOneRun) {
    tree.setRootTree(Composed<SequenceNode>({0, 0, 0}));
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::finish);
    EXPECT_EQ(calls, (Calls{"start:A", "run:A@1", "end:A", "start:B", "run:B@1", "end:B", "start:C",
                            "run:C@1", "end:C"}));
}

TEST_F(BehaviourTreeTest, SequenceResumesItsRunningChildOnTheNextUpdate) {
    tree.setRootTree(Composed<SequenceNode>({1, 0}));
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::running);
    EXPECT_EQ(tree.OnUpdate(2), NodeStatus::finish);
    EXPECT_EQ(calls, (Calls{"start:A", "run:A@1", "run:A@2", "end:A", "start:B", "run:B@2", "end:B"}));
}

TEST_F(BehaviourTreeTest, SequenceStartsOverFromItsFirstChildAfterItEnded) {
    auto sequence = Composed<SequenceNode>({0, 0});
    sequence->OnStart();
    EXPECT_EQ(sequence->OnRun(1), NodeStatus::finish);
    sequence->OnEnd();
    calls.clear();
    sequence->OnStart();
    EXPECT_EQ(sequence->OnRun(2), NodeStatus::finish);
    EXPECT_EQ(calls.front(), "start:A");
}

TEST_F(BehaviourTreeTest, ParallelRunsEveryUnfinishedChildEachStepAndFinishesWhenAllHave) {
    tree.setRootTree(Composed<ParallelNode>({0, 2, 1}));
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::running);
    EXPECT_EQ(tree.OnUpdate(2), NodeStatus::running);
    EXPECT_EQ(tree.OnUpdate(3), NodeStatus::finish);
    EXPECT_EQ(calls, (Calls{"start:A", "run:A@1", "end:A", "start:B", "run:B@1", "start:C", "run:C@1",
                            "run:B@2", "run:C@2", "end:C", "run:B@3", "end:B"}));
}

TEST_F(BehaviourTreeTest, CompositesWithoutChildrenFinishAtTheirFirstRun) {
    tree.setRootTree(std::make_unique<SequenceNode>());
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::finish);
    Tree parallelTree;
    parallelTree.setRootTree(std::make_unique<ParallelNode>());
    EXPECT_EQ(parallelTree.OnUpdate(1), NodeStatus::finish);
}

TEST_F(BehaviourTreeTest, ChildAddedAfterTheStartIsStartedWhenItsTurnComes) {
    auto sequence = Composed<SequenceNode>({1});
    SequenceNode& node = *sequence;
    tree.setRootTree(std::move(sequence));
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::running);
    node.AddChild(std::make_unique<Probe>("late", calls));
    EXPECT_EQ(tree.OnUpdate(2), NodeStatus::finish);
    EXPECT_EQ(calls.back(), "end:late");
}

TEST_F(BehaviourTreeTest, StoppedTreeReturnsInactiveAndRunsNothing) {
    tree.setRootTree(Composed<SequenceNode>({0}));
    EXPECT_TRUE(tree.disable());  // a new tree runs
    tree.setDisable(false);
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::inactive);
    EXPECT_TRUE(calls.empty());
    Tree empty;
    EXPECT_EQ(empty.OnUpdate(1), NodeStatus::inactive);
}

TEST_F(BehaviourTreeTest, FinishedTreeStaysFinishedEvenWithANewRoot) {
    tree.setRootTree(Composed<SequenceNode>({0}));
    EXPECT_EQ(tree.OnUpdate(1), NodeStatus::finish);
    tree.setRootTree(Composed<SequenceNode>({0}));
    calls.clear();
    EXPECT_EQ(tree.OnUpdate(2), NodeStatus::finish);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BehaviourTreeTest, AddChildInsertsAtTheIndexAndRefusesOneBeyondTheEnd) {
    SequenceNode sequence;
    sequence.AddChild(std::make_unique<Probe>("B", calls), 0);
    sequence.AddChild(std::make_unique<Probe>("A", calls), 0);
    EXPECT_THROW(sequence.AddChild(std::make_unique<Probe>("X", calls), 3), std::out_of_range);
    EXPECT_EQ(sequence.ChildCount(), 2u);
    sequence.OnStart();
    sequence.OnRun(1);
    EXPECT_EQ(calls[0], "start:A");
    EXPECT_EQ(calls[3], "start:B");
}

TEST_F(BehaviourTreeTest, DataStoreAddsReplacesAndRemoves) {
    tree.addData("target", 7);
    tree.addData("target", std::string("tower"));
    tree.addData("range", 2.5f);
    EXPECT_EQ(std::any_cast<std::string>(tree.getData("target")), "tower");
    tree.removeData("target");
    EXPECT_FALSE(tree.getData("target").has_value());
    tree.removeAllData();
    EXPECT_FALSE(tree.getData("range").has_value());
}

}  // namespace
}  // namespace GameLib::Tree
