/*
 * Turns the JSON of object templates into materials, meshes, textures and sprites, and back.
 * Reading a material settles the shader first, then applies the other keys one by one; a bad value
 * ends in a TemplateError that names its key. Mesh, texture and sprite fields hold a description
 * or content path that PrimitiveMeshes or RenderAssets resolves, with JSON null for none. When
 * writing, a texture without a path or a sprite without a name comes out as null or is left out.
 */
#include "engine/render/RenderFieldTraits.hpp"

#include <string>

#include "engine/assets/TemplateError.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/PrimitiveMeshes.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

using nlohmann::json;

// Only text for the unknown-key error: a key added to the chain in ReadMaterial must be added here
// by hand.
constexpr const char* kMaterialKeys =
    "shader, _Color, _BaseColor, _MainTex, _BaseMap, _MainTex_ST, renderQueue, name";
constexpr const char* kShaderNames =
    "Standard, Unlit/Color, Unlit/Texture, Unlit/Transparent, Transparent/Diffuse, Sprites/Default, "
    "Particles/Standard Unlit, Particles/Additive";

// Material values hold no references, so no object lookups happen while reading them.
class NoObjects final : public FieldContext {
public:
    GameObject* ObjectAt(std::string_view) const override { return nullptr; }
    bool PathOf(const GameObject&, std::string&) const override { return false; }
    Object* CloneOf(Object* original) const override { return original; }
    Component* ComponentByName(GameObject&, std::string_view) const override { return nullptr; }
};

// Null is not a string and fails here too, so callers that allow null test for it first. With what
// = "a texture", the value 5 gives "expected a texture content path or null, got 5".
std::string PathOrFail(const json& j, const char* what) {
    if (!j.is_string() || j.get<std::string>().empty())
        throw TemplateError(std::string("expected ") + what + " content path or null, got " + j.dump());
    return j.get<std::string>();
}

}  // namespace

namespace render_fields {

std::shared_ptr<Material> ReadMaterial(const json& j) {
    if (!j.is_object())
        throw TemplateError("a material is an object {\"shader\": ..., \"_Color\": ...}, got " + j.dump());
    // The shader is settled before the loop because the Material constructor needs it; without the
    // key it is Standard, while null or any other non-string is an error.
    const Shader* shader = &Shader::Standard();
    if (auto it = j.find("shader"); it != j.end()) {
        shader = it->is_string() ? Shader::Find(it->get<std::string>()) : nullptr;
        if (!shader)
            throw TemplateError("unknown shader " + it->dump() + " (one of " + kShaderNames + ")");
    }
    auto material = std::make_shared<Material>(*shader);
    const NoObjects context;
    // nlohmann::json iterates object keys in sorted order, so when both spellings are present
    // "_Color" is applied after "_BaseColor" and "_MainTex" after "_BaseMap", and the later one
    // wins.
    for (const auto& [key, value] : j.items()) {
        try {
            if (key == "shader") {
                continue;
            } else if (key == "name") {
                if (!value.is_string())
                    throw TemplateError("expected a string, got " + value.dump());
                material->name = value.get<std::string>();
            } else if (key == "_Color" || key == "_BaseColor") {
                Color color;
                FieldTraits<Color>::Read(value, color, context);
                material->SetColor(color);
            } else if (key == "_MainTex" || key == "_BaseMap") {
                material->SetMainTexture(
                    value.is_null() ? nullptr : RenderAssets::LoadTexture(PathOrFail(value, "a texture")));
            } else if (key == "_MainTex_ST") {
                Vector4 st;
                FieldTraits<Vector4>::Read(value, st, context);
                material->SetVector("_MainTex_ST", st);
            } else if (key == "renderQueue") {
                // 3000 passes but 3000.0 does not: the JSON library keeps a number written with a
                // decimal point as floating point.
                if (!value.is_number_integer())
                    throw TemplateError("expected an integer, got " + value.dump());
                material->SetRenderQueue(value.get<int>());
            } else {
                throw TemplateError(std::string("unknown key (") + kMaterialKeys + ")");
            }
        } catch (const TemplateError& e) {
            throw TemplateError("material \"" + key + "\": " + e.what());
        }
    }
    return material;
}

json WriteMaterial(const Material& material) {
    json out;
    out["shader"] = material.shader().name();
    if (!material.name.empty())
        out["name"] = material.name;
    const PropertySheet& sheet = material.properties();
    if (const Color* c = sheet.FindColor(PropertySheet::kMainColor))
        out["_Color"] = {c->r, c->g, c->b, c->a};
    if (const std::shared_ptr<Texture2D>* t = sheet.FindTexture(PropertySheet::kMainTexture)) {
        // A texture with an empty content path cannot be named in a template, so the key is
        // dropped rather than written as null, which ReadMaterial would take as an explicit "no
        // texture".
        if (*t && !RenderAssets::PathOf(**t).empty())
            out["_MainTex"] = RenderAssets::PathOf(**t);
    }
    if (const Vector4* st = sheet.FindVector("_MainTex_ST"))
        out["_MainTex_ST"] = {st->x, st->y, st->z, st->w};
    // Saved only when it departs from the shader's own queue, which keeps the output to real
    // overrides.
    if (material.renderQueue() != material.shader().renderQueue())
        out["renderQueue"] = material.renderQueue();
    return out;
}

}  // namespace render_fields

void FieldTraits<std::shared_ptr<Mesh>>::Read(const json& j, std::shared_ptr<Mesh>& out,
                                              const FieldContext&) {
    out = j.is_null() ? nullptr : PrimitiveMeshes::FromDescription(j);
}

json FieldTraits<std::shared_ptr<Mesh>>::Write(const std::shared_ptr<Mesh>& value, const FieldContext&) {
    return PrimitiveMeshes::DescriptionOf(value.get());
}

void FieldTraits<std::shared_ptr<Texture2D>>::Read(const json& j, std::shared_ptr<Texture2D>& out,
                                                   const FieldContext&) {
    out = j.is_null() ? nullptr : RenderAssets::LoadTexture(PathOrFail(j, "a texture"));
}

json FieldTraits<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& value,
                                                    const FieldContext&) {
    // Both branches are wrapped in json because the conditional operator needs one common type.
    return value && !RenderAssets::PathOf(*value).empty() ? json(RenderAssets::PathOf(*value))
                                                          : json(nullptr);
}

void FieldTraits<std::shared_ptr<Sprite>>::Read(const json& j, std::shared_ptr<Sprite>& out,
                                                const FieldContext&) {
    out = j.is_null() ? nullptr : RenderAssets::LoadSprite(PathOrFail(j, "a sprite"));
}

json FieldTraits<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& value, const FieldContext&) {
    // Read passes this string to LoadSprite as a content path, so a sprite comes back only if its
    // name is such a path.
    return value && !value->name.empty() ? json(value->name) : json(nullptr);
}

}  // namespace engine
