#pragma once

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/assets/FieldTraits.hpp"

namespace engine {

class Material;
class Mesh;
class Sprite;
class Texture2D;

// How the renderers' assets appear in object templates. Copies made by cloning share the same
// mesh, material, texture or sprite, as clones on the engine the game was written for do.
//
// A material is an object (every key optional):
//   {"shader": "Standard", "_Color": "#RRGGBB[AA]", "_MainTex": "<content path>",
//    "_MainTex_ST": [scale x, scale y, offset x, offset y], "renderQueue": 3000}
// with "_BaseColor" and "_BaseMap" accepted for the colour and the texture. Each renderer built
// from a template gets its own material.
namespace render_fields {

std::shared_ptr<Material> ReadMaterial(const nlohmann::json& j);
nlohmann::json WriteMaterial(const Material& material);

}  // namespace render_fields

// A renderer's material as templates and clones see it. Reading a template gives the renderer
// a material of its own (owned: material() edits it in place); a clone shares the original's,
// and copies it on its first material() call.
struct RendererMaterial {
    std::shared_ptr<Material> material;
    bool owned = false;
};

template <>
struct FieldTraits<RendererMaterial> {
    static void Read(const nlohmann::json& j, RendererMaterial& out, const FieldContext&) {
        out.material = j.is_null() ? nullptr : render_fields::ReadMaterial(j);
        out.owned = out.material != nullptr;
    }
    static nlohmann::json Write(const RendererMaterial& value, const FieldContext&) {
        return value.material ? render_fields::WriteMaterial(*value.material) : nlohmann::json(nullptr);
    }
    static void Clone(const RendererMaterial& src, RendererMaterial& dst, const FieldContext&) {
        dst.material = src.material;
        dst.owned = false;
    }
};

template <>
struct FieldTraits<std::shared_ptr<Material>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Material>& out, const FieldContext&) {
        out = j.is_null() ? nullptr : render_fields::ReadMaterial(j);
    }
    static nlohmann::json Write(const std::shared_ptr<Material>& value, const FieldContext&) {
        return value ? render_fields::WriteMaterial(*value) : nlohmann::json(nullptr);
    }
    static void Clone(const std::shared_ptr<Material>& src, std::shared_ptr<Material>& dst,
                      const FieldContext&) {
        dst = src;
    }
};

// A mesh is a primitive description (see PrimitiveMeshes); a mesh built by code writes as null.
template <>
struct FieldTraits<std::shared_ptr<Mesh>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, const FieldContext&);
    static nlohmann::json Write(const std::shared_ptr<Mesh>& value, const FieldContext&);
    static void Clone(const std::shared_ptr<Mesh>& src, std::shared_ptr<Mesh>& dst, const FieldContext&) {
        dst = src;
    }
};

// Textures and sprites are content paths (RenderAssets), or null for none.
template <>
struct FieldTraits<std::shared_ptr<Texture2D>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Texture2D>& out, const FieldContext&);
    static nlohmann::json Write(const std::shared_ptr<Texture2D>& value, const FieldContext&);
    static void Clone(const std::shared_ptr<Texture2D>& src, std::shared_ptr<Texture2D>& dst,
                      const FieldContext&) {
        dst = src;
    }
};

template <>
struct FieldTraits<std::shared_ptr<Sprite>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Sprite>& out, const FieldContext&);
    static nlohmann::json Write(const std::shared_ptr<Sprite>& value, const FieldContext&);
    static void Clone(const std::shared_ptr<Sprite>& src, std::shared_ptr<Sprite>& dst, const FieldContext&) {
        dst = src;
    }
};

}  // namespace engine
