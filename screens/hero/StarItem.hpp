#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"

// A row of star images: a hero's stars, or its capacity of stars in the hero list.
class StarItem final : public engine::Behaviour {
public:
    StarItem() = default;

    std::vector<engine::Ref<engine::Image>> stars;

    // Star image i (from 0) is shown exactly when i is below showNum; a row with fewer images
    // than showNum shows all it has.
    void updateStar(int showNum);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("stars", &StarItem::stars);
    }
};
