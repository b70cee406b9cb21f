/*
 * Stores properties in a sheet and raises version_ on each edit made through the setters here, so
 * a reader can detect changes by comparing numbers. Texture offset and scale have no storage of
 * their own: they share one vector property, named by TilingName.
 */
#include "engine/render/Material.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

// Only the shader's address is kept, so the shader must outlive the material.
Material::Material(const Shader& shader) : shader_(&shader) {
    sheet_.SetColor(PropertySheet::kMainColor, Color::white);
}

// version_ is not copied and starts at 1 again, so versions are comparable only within one
// material.
Material::Material(const Material& other)
    : name(other.name), shader_(other.shader_), sheet_(other.sheet_), renderQueue_(other.renderQueue_) {}

void Material::SetShader(const Shader& shader) {
    shader_ = &shader;
    ++version_;
}

void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
    SetTexture(PropertySheet::kMainTexture, std::move(texture));
}

// The name is made canonical first, so an alias and its main name share one tiling entry:
// "_MainTex" gives "_MainTex_ST".
std::string Material::TilingName(std::string_view textureName) {
    std::string tiling(PropertySheet::Canonical(textureName));
    tiling += "_ST";
    return tiling;
}

void Material::SetColor(std::string_view property, const Color& value) {
    sheet_.SetColor(property, value);
    ++version_;
}
void Material::SetFloat(std::string_view property, float value) {
    sheet_.SetFloat(property, value);
    ++version_;
}
void Material::SetVector(std::string_view property, const Vector4& value) {
    sheet_.SetVector(property, value);
    ++version_;
}
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    sheet_.SetTexture(property, std::move(texture));
    ++version_;
}

Vector4 Material::Tiling(std::string_view textureName) const {
    const Vector4* st = sheet_.FindVector(TilingName(textureName));
    // Unset tiling reads as scale 1, 1 and offset 0, 0, which leaves texture coordinates
    // unchanged.
    return st ? *st : Vector4(1.0f, 1.0f, 0.0f, 0.0f);
}

void Material::SetTextureOffset(std::string_view textureName, Vector2 offset) {
    // Reads the whole vector first so that the scale survives: offset (0.5, 0) on unset tiling
    // stores (1, 1, 0.5, 0).
    Vector4 st = Tiling(textureName);
    st.z = offset.x;
    st.w = offset.y;
    SetVector(TilingName(textureName), st);
}

void Material::SetTextureScale(std::string_view textureName, Vector2 scale) {
    Vector4 st = Tiling(textureName);
    st.x = scale.x;
    st.y = scale.y;
    SetVector(TilingName(textureName), st);
}

Color Material::GetColor(std::string_view property) const {
    return sheet_.ColorOr(property);
}
float Material::GetFloat(std::string_view property) const {
    return sheet_.FloatOr(property);
}
Vector4 Material::GetVector(std::string_view property) const {
    return sheet_.VectorOr(property);
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    return sheet_.TextureOr(property);
}
Vector2 Material::GetTextureOffset(std::string_view textureName) const {
    const Vector4 st = Tiling(textureName);
    return {st.z, st.w};
}
Vector2 Material::GetTextureScale(std::string_view textureName) const {
    const Vector4 st = Tiling(textureName);
    return {st.x, st.y};
}

}  // namespace engine
