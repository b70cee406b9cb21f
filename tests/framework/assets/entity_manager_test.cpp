/*
 * Checks how an Entity switches and steps its state, and how EntityManager stores entities by UID
 * and updates them. A recording state writes each call to a shared trace, so one comparison proves
 * both which calls were made and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/assets/Entity.hpp"
#include "framework/assets/EntityManager.hpp"

namespace GameLib::GameEntity {
namespace {

using Trace = std::vector<std::string>;

// Holds the trace by reference, so the trace must be declared before the states and outlive them.
// Each entry names call, state and entity, as in "enter:idle@7".
class RecordingState final : public FSM::IFSM {
public:
    RecordingState(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {}
    std::string fsmState() const override { return name_; }
    void enter(Entity& e) override { trace_.push_back("enter:" + name_ + "@" + std::to_string(e.UID)); }
    void execute(Entity& e) override { trace_.push_back("execute:" + name_ + "@" + std::to_string(e.UID)); }
    void exit(Entity& e) override { trace_.push_back("exit:" + name_ + "@" + std::to_string(e.UID)); }

private:
    std::string name_;
    Trace& trace_;
};

TEST(EntityTest, ChangingStateExitsTheOldOneEntersTheNewOneAndTheSameStateIsKept) {
    Trace trace;
    auto idle = std::make_shared<RecordingState>("idle", trace);
    auto walk = std::make_shared<RecordingState>("walk", trace);
    Entity entity(7);

    entity.OnFSMStateChange(idle);
    entity.OnFSMStateChange(idle);
    entity.OnFSMStateChange(walk);
    entity.OnUpdate(0.1f);

    // The second change to idle leaves no entry, neither exit nor enter, and only the current
    // state is executed by the update.
    EXPECT_EQ(trace, (Trace{"enter:idle@7", "exit:idle@7", "enter:walk@7", "execute:walk@7"}));
    EXPECT_THROW(entity.OnFSMStateChange(nullptr), std::invalid_argument);
}

TEST(EntityManagerTest, TheFirstEntityOfAnIdStaysAndUpdateStepsEntitiesInOrder) {
    Trace trace;
    auto state = std::make_shared<RecordingState>("s", trace);
    EntityManager registry;
    auto a = std::make_shared<Entity>(2);
    auto b = std::make_shared<Entity>(1);
    // Has the same id as a, so adding it must change nothing: a stays registered and the size is
    // 2.
    auto twin = std::make_shared<Entity>(2);
    // The state is set directly instead of through OnFSMStateChange, so the trace holds no enter
    // entries, only what update causes.
    for (const auto& e : {a, b, twin})
        e->fsm = state;

    registry.addEntity(a);
    registry.addEntity(b);
    registry.addEntity(twin);
    registry.update(0.1f);

    EXPECT_EQ(registry.GetEntity(2), a.get());
    EXPECT_EQ(registry.size(), 2u);
    // The order is that of adding, 2 before 1, not that of the ids.
    EXPECT_EQ(trace, (Trace{"execute:s@2", "execute:s@1"}));

    registry.removeEntity(2);
    // No entity has this id; removing it is allowed and does nothing.
    registry.removeEntity(42);
    EXPECT_EQ(registry.GetEntity(2), nullptr);
    EXPECT_EQ(registry.GetEntity(1), b.get());
}

TEST(EntityManagerTest, AddingOrRemovingFromInsideAnUpdateIsRefused) {
    struct Meddler final : Entity {
        Meddler(EntityManager& r) : Entity(1), registry(r) {}
        void OnUpdate(float) override {
            // The macro catches the exception inside the callback, so the walk over the entities
            // ends normally and the registry can be used afterwards.
            EXPECT_THROW(registry.addEntity(std::make_shared<Entity>(9)), std::logic_error);
            EXPECT_THROW(registry.removeEntity(1), std::logic_error);
        }
        EntityManager& registry;
    };
    EntityManager registry;
    registry.addEntity(std::make_shared<Meddler>(registry));

    registry.update(0.1f);

    EXPECT_EQ(registry.size(), 1u);
    registry.addEntity(std::make_shared<Entity>(9));  // fine once the walk is over
    EXPECT_EQ(registry.size(), 2u);
}

TEST(EntityManagerTest, TheFrameworkReachesOneRegistry) {
    EXPECT_EQ(&EntityManager::Instance(), &EntityManager::Instance());
}

}  // namespace
}  // namespace GameLib::GameEntity
