#include "engine/render/MaterialPropertyBlock.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Color* c = sheet_.FindColor(name);
    return c ? *c : Color::clear;
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const float* f = sheet_.FindFloat(name);
    return f ? *f : 0.0f;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const Vector4* v = sheet_.FindVector(name);
    return v ? *v : Vector4::zero;
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const std::shared_ptr<Texture2D>* t = sheet_.FindTexture(name);
    return t ? *t : nullptr;
}

}  // namespace engine
