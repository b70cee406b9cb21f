/*
 * Names a component for messages: typeid on the dereferenced object yields its derived class,
 * prefixed by the owner's name once attached.
 */
#include "engine/core/Component.hpp"

#include <typeinfo>

#include "engine/core/GameObject.hpp"
#include "engine/core/TypeNames.hpp"

namespace engine {

std::string Component::TypeName() const {
    return TypeNames::Of(typeid(*this));
}

std::string Component::DebugName() const {
    return owner_ ? owner_->name() + " (" + TypeName() + ")" : TypeName();
}

}  // namespace engine
