/*
 * Reads properties through the same sheet lookups as Material, so a name that was not set gives
 * the sheet's fallback value and needs no check beforehand.
 */
#include "engine/render/MaterialPropertyBlock.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return sheet_.ColorOr(name);
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return sheet_.FloatOr(name);
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return sheet_.VectorOr(name);
}
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return sheet_.TextureOr(name);
}

}  // namespace engine
