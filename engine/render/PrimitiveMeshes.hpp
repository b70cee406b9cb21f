#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {

class Mesh;

// The meshes object templates name: a primitive by name, "box", "sphere", "cylinder", "cone",
// "plane" or "quad" (the sizes of Primitives), or an object with options:
//   {"primitive": "cylinder", "segments": 64}          sphere, cylinder, cone: 3..256 around
//   {"primitive": "sphere", "rings": 8}                sphere: 2..256 from pole to pole
//   {"primitive": "plane", "subdivisions": 32}         plane: 1..256 cells a side
//   {"insideOut": true}                                faces turned inward (a sky dome)
//   {"colors": ["#RRGGBB", ...], "colorAxis": "y"}     vertex colours, evenly spaced from the
//                                                      lowest to the highest vertex ("y") or
//                                                      from the axis outward ("radial")
// A plain name gives the process's shared mesh (Primitives::Shared, with its levels of
// detail), so template objects batch with those made in code. Equal descriptions share one
// mesh for the whole process; nobody may edit these meshes. Main thread only.
class PrimitiveMeshes final {
public:
    PrimitiveMeshes() = delete;

    // Throws TemplateError saying what is wrong and what is allowed.
    static std::shared_ptr<Mesh> FromDescription(const nlohmann::json& description);
    // The description a mesh was made from, or null for a mesh built by code.
    static nlohmann::json DescriptionOf(const Mesh* mesh);
};

}  // namespace engine
