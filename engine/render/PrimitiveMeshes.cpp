/*
 * Turns JSON descriptions of primitive shapes into meshes and can give the description of such a
 * mesh back. A bare name, or an object holding just the name, yields the shared primitive. Further
 * options lead to Build, which checks them, makes the shape, then applies the inside-out turn and
 * the colour gradient. Built meshes are cached by their description, so equal descriptions share
 * one mesh and an edit to it shows everywhere it is used. Bad input throws TemplateError.
 */
#include "engine/render/PrimitiveMeshes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldTraits.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Primitives.hpp"

namespace engine {
namespace {

using nlohmann::json;

struct Kind {
    std::string_view name;
    PrimitiveType type;
};
constexpr std::array<Kind, 6> kKinds{{{"box", PrimitiveType::Cube},
                                      {"sphere", PrimitiveType::Sphere},
                                      {"cylinder", PrimitiveType::Cylinder},
                                      {"cone", PrimitiveType::Cone},
                                      {"plane", PrimitiveType::Plane},
                                      {"quad", PrimitiveType::Quad}}};
// Appears in error messages only; keep it in step with the table above.
constexpr std::string_view kKindList = "box, sphere, cylinder, cone, plane, quad";

// The first map owns the built meshes, so their addresses stay valid as keys of the second, which
// leads from a mesh back to its description.
struct Cache {
    std::map<std::string, std::shared_ptr<Mesh>> byDescription;
    std::unordered_map<const Mesh*, json> descriptions;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Names match exactly, including case. A value that is not a string ends in the same error as an
// unknown name.
PrimitiveType TypeNamed(const json& name) {
    if (name.is_string()) {
        for (const Kind& kind : kKinds)
            if (name.get<std::string>() == kind.name)
                return kind.type;
    }
    throw TemplateError("unknown primitive " + name.dump() + " (one of " + std::string(kKindList) + ")");
}

int IntegerOption(const json& options, const char* key, int fallback, int lowest, int highest) {
    auto it = options.find(key);
    if (it == options.end())
        return fallback;
    // The type is tested first, so 24.0 is refused as a floating-point number even though its
    // value is whole. Both limits are allowed values.
    if (!it->is_number_integer() || it->get<int>() < lowest || it->get<int>() > highest)
        throw TemplateError(std::string("\"") + key + "\" must be a whole number from " +
                            std::to_string(lowest) + " to " + std::to_string(highest) + ", got " +
                            it->dump());
    return it->get<int>();
}

// Which options each kind takes besides the common ones.
bool TakesOption(PrimitiveType type, std::string_view key) {
    // These are accepted for every kind; Build handles them after the shape is made, apart from
    // the name itself.
    if (key == "primitive" || key == "insideOut" || key == "colors" || key == "colorAxis")
        return true;
    switch (type) {
        case PrimitiveType::Sphere:
            return key == "segments" || key == "rings";
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
            return key == "segments";
        case PrimitiveType::Plane:
            return key == "subdivisions";
        case PrimitiveType::Cube:
        case PrimitiveType::Quad:
            return false;
    }
    return false;
}

std::shared_ptr<Mesh> BuildShape(PrimitiveType type, const json& options) {
    switch (type) {
        case PrimitiveType::Cube:
            return Primitives::Box();
        case PrimitiveType::Sphere: {
            const int segments = IntegerOption(options, "segments", 24, 3, 256);
            // Rings follow the segments unless given: 24 segments give 16 rings, while 3 would
            // give 2 and are raised to 4.
            const int rings = IntegerOption(options, "rings", std::max(4, segments * 2 / 3), 2, 256);
            return Primitives::Sphere(0.5f, segments, rings);
        }
        case PrimitiveType::Cylinder:
            return Primitives::Cylinder(0.5f, 2.0f, IntegerOption(options, "segments", 24, 3, 256));
        case PrimitiveType::Cone:
            return Primitives::Cone(0.5f, 1.0f, IntegerOption(options, "segments", 24, 3, 256));
        case PrimitiveType::Plane:
            return Primitives::Plane({10.0f, 10.0f}, IntegerOption(options, "subdivisions", 10, 1, 256));
        case PrimitiveType::Quad:
            return Primitives::Quad();
    }
    return Primitives::Box();
}

// Swapping two corners, (0, 1, 2) to (0, 2, 1), reverses the winding and so the side that counts
// as the front. The normals are negated to match, or lighting would still treat the outside as the
// front.
void TurnInsideOut(Mesh& mesh) {
    std::vector<std::uint32_t> triangles = mesh.triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        std::swap(triangles[i + 1], triangles[i + 2]);
    std::vector<Vector3> normals = mesh.normals();
    for (Vector3& n : normals)
        n = -n;
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
}

std::vector<Color> ReadStops(const json& colors) {
    // Reading a colour field takes a context, but no scene objects exist here, so the lookups find
    // nothing.
    class NoObjects final : public FieldContext {
    public:
        GameObject* ObjectAt(std::string_view) const override { return nullptr; }
        bool PathOf(const GameObject&, std::string&) const override { return false; }
        Object* CloneOf(Object* original) const override { return original; }
        Component* ComponentByName(GameObject&, std::string_view) const override { return nullptr; }
    } context;
    if (!colors.is_array() || colors.empty())
        throw TemplateError("\"colors\" must be a list of one or more colours, got " + colors.dump());
    std::vector<Color> stops(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        try {
            FieldTraits<Color>::Read(colors[i], stops[i], context);
        } catch (const TemplateError& e) {
            // Rethrown with the item's index, so the message says which colour in the list is
            // wrong.
            throw TemplateError("\"colors\" item " + std::to_string(i) + ": " + e.what());
        }
    }
    return stops;
}

Color StopAt(const std::vector<Color>& stops, float t) {
    // A single stop has no neighbour to blend with, and the size minus 2 below would wrap around.
    if (stops.size() == 1)
        return stops.front();
    const float scaled = Mathf::Clamp01(t) * static_cast<float>(stops.size() - 1);
    // With three stops, t = 0.75 scales to 1.5 and blends stops 1 and 2 by half. At t = 1 the
    // scaled value is 2, so the limit holds low at 1 and the blend reaches the last stop.
    const std::size_t low = std::min(static_cast<std::size_t>(scaled), stops.size() - 2);
    return Color::Lerp(stops[low], stops[low + 1], scaled - static_cast<float>(low));
}

void PaintGradient(Mesh& mesh, const std::vector<Color>& stops, bool radial) {
    const std::vector<Vector3>& vertices = mesh.vertices();
    float low = Mathf::Infinity, high = -Mathf::Infinity;
    // The first pass finds the range of heights, or of distances from the y axis, that the second
    // maps onto the stops.
    for (const Vector3& v : vertices) {
        const float along = radial ? std::sqrt(v.x * v.x + v.z * v.z) : v.y;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    // Measured from the axis itself, so the first stop belongs to the centre even if no vertex
    // lies there.
    if (radial)
        low = 0.0f;
    const float span = high - low;
    std::vector<Color> colors;
    colors.reserve(vertices.size());
    for (const Vector3& v : vertices) {
        const float along = radial ? std::sqrt(v.x * v.x + v.z * v.z) : v.y;
        // If the range has no width, as when all vertices share one height, every vertex takes the
        // first stop.
        colors.push_back(StopAt(stops, span > 0.0f ? (along - low) / span : 0.0f));
    }
    mesh.SetColors(std::move(colors));
}

std::shared_ptr<Mesh> Build(PrimitiveType type, const json& options) {
    // Unknown options are refused before anything is built, so a misspelt key raises an error
    // instead of being ignored.
    for (const auto& [key, value] : options.items()) {
        if (!TakesOption(type, key))
            throw TemplateError("a " + options["primitive"].get<std::string>() + " has no option \"" + key +
                                "\"");
    }
    std::shared_ptr<Mesh> mesh = BuildShape(type, options);
    if (auto it = options.find("insideOut"); it != options.end()) {
        if (!it->is_boolean())
            throw TemplateError("\"insideOut\" must be true or false, got " + it->dump());
        if (it->get<bool>())
            TurnInsideOut(*mesh);
    }
    bool radial = false;
    if (auto it = options.find("colorAxis"); it != options.end()) {
        if (!it->is_string() || (*it != "y" && *it != "radial"))
            throw TemplateError("\"colorAxis\" must be \"y\" or \"radial\", got " + it->dump());
        // An axis without colours would have no effect, so it is reported as a mistake.
        if (!options.contains("colors"))
            throw TemplateError("\"colorAxis\" needs \"colors\"");
        radial = *it == "radial";
    }
    if (auto it = options.find("colors"); it != options.end())
        PaintGradient(*mesh, ReadStops(*it), radial);
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMeshes::FromDescription(const json& description) {
    json options;
    if (description.is_string()) {
        options = {{"primitive", description}};
    } else if (description.is_object() && description.contains("primitive")) {
        options = description;
    } else {
        throw TemplateError("a mesh is a primitive name (" + std::string(kKindList) +
                            ") or {\"primitive\": name, ...options}, got " + description.dump());
    }
    const PrimitiveType type = TypeNamed(options["primitive"]);
    Cache& cache = TheCache();
    // Only the name was given, so the name alone is recorded, whether it came as a string or
    // inside an object.
    if (options.size() == 1) {
        const std::shared_ptr<Mesh>& shared = Primitives::Shared(type);
        cache.descriptions.try_emplace(shared.get(), options["primitive"]);
        return shared;
    }
    // The JSON library keeps object keys sorted, so the order in which options were written does
    // not matter. Spelling out a default does: a sphere with 24 segments is cached apart from the
    // plain one.
    const std::string key = options.dump();
    if (auto it = cache.byDescription.find(key); it != cache.byDescription.end())
        return it->second;
    // If this throws, nothing has been cached, and the same description fails again next time.
    std::shared_ptr<Mesh> mesh = Build(type, options);
    mesh->name = key;
    cache.descriptions[mesh.get()] = options;
    cache.byDescription.emplace(key, mesh);
    return mesh;
}

// Gives JSON null for no mesh and for one that FromDescription did not return.
json PrimitiveMeshes::DescriptionOf(const Mesh* mesh) {
    if (!mesh)
        return nullptr;
    const Cache& cache = TheCache();
    auto it = cache.descriptions.find(mesh);
    return it == cache.descriptions.end() ? json(nullptr) : it->second;
}

}  // namespace engine
