#pragma once

#include <any>

#include "engine/core/Behaviour.hpp"

namespace GameLib::UI {

// Base of the slots of a page view: the page binds the entry it shows.
class UIPageItem : public engine::Behaviour {
public:
    UIPageItem() = default;

    virtual void SetData(const std::any& entry) { (void)entry; }
};

}  // namespace GameLib::UI
