/*
 * Builds a game object around its Transform and passes changes that affect the lifecycle to its
 * World. Attach sets the owner and stores the component before telling the World, so an Awake run
 * from there can already reach the object and find the component.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/World.hpp"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->owner_ = this;
    transform_ = transform.get();
    // The Transform is stored first, so the reverse teardown destroys it last.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order so later ones, which may refer to earlier ones, go first.
    while (!components_.empty())
        components_.pop_back();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    world_->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move empties the pointer; the component itself stays at the same address.
    Component& added = *component;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    world_->OnComponentAdded(added);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    return World::Current().Find(nameOrPath);
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

}  // namespace engine
