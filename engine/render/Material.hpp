#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector4.hpp"
#include "engine/render/PropertySheet.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

class Texture2D;

// A shader with named properties. What the built-in shaders read: the main colour ("_Color",
// alias "_BaseColor", white unless set), the main texture ("_MainTex", alias "_BaseMap", white
// unless set) and its offset and scale. Other properties are kept for game code to read back.
// Shared between renderers through std::shared_ptr; edits show on every renderer using it.
class Material final {
public:
    explicit Material(const Shader& shader = Shader::Standard());
    // A copy with the same shader, properties and queue, as `new Material(other)` makes.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    std::string name;

    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader& shader);

    // The main colour and texture.
    Color color() const { return GetColor(PropertySheet::kMainColor); }
    void SetColor(const Color& value) { SetColor(PropertySheet::kMainColor, value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(PropertySheet::kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture);
    Vector2 mainTextureOffset() const { return GetTextureOffset(PropertySheet::kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(PropertySheet::kMainTexture, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(PropertySheet::kMainTexture); }
    void SetMainTextureScale(Vector2 scale) { SetTextureScale(PropertySheet::kMainTexture, scale); }

    void SetColor(std::string_view property, const Color& value);
    void SetFloat(std::string_view property, float value);
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(std::string_view property, const Vector4& value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    void SetTextureOffset(std::string_view textureName, Vector2 offset);
    void SetTextureScale(std::string_view textureName, Vector2 scale);
    // Unset properties read as zero (clear, 0, none); texture scale reads as (1, 1).
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    Vector4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    Vector2 GetTextureOffset(std::string_view textureName) const;
    Vector2 GetTextureScale(std::string_view textureName) const;
    bool HasProperty(std::string_view property) const { return sheet_.HasProperty(property); }

    // The shader's queue unless set; below 2500 draws opaque, from 2500 blended and sorted.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool IsTransparent() const { return renderQueue() >= 2500; }

    const PropertySheet& properties() const { return sheet_; }
    std::uint64_t version() const { return version_; }

    // "<texture>_ST": scale in x, y, offset in z, w.
    static std::string TilingName(std::string_view textureName);

private:
    Vector4 Tiling(std::string_view textureName) const;

    const Shader* shader_;
    PropertySheet sheet_;
    int renderQueue_ = -1;
    std::uint64_t version_ = 1;
};

}  // namespace engine
