#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.hpp"
#include "engine/math/Vector4.hpp"
#include "engine/render/PropertySheet.hpp"

namespace engine {

class Texture2D;

// Per-renderer overrides of material properties, so many objects can share one material (and
// be drawn in one batch) while each has its own colour or texture tiling. A renderer copies the
// block it is given; edit a block and set it again to change what is drawn.
class MaterialPropertyBlock final {
public:
    void SetColor(std::string_view name, const Color& value) { sheet_.SetColor(name, value); }
    void SetFloat(std::string_view name, float value) { sheet_.SetFloat(name, value); }
    void SetVector(std::string_view name, const Vector4& value) { sheet_.SetVector(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
        sheet_.SetTexture(name, std::move(texture));
    }
    // Unset values read as zero (clear, 0, none).
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return sheet_.HasProperty(name); }

    bool isEmpty() const { return sheet_.empty(); }
    void Clear() { sheet_.Clear(); }

    const PropertySheet& properties() const { return sheet_; }

private:
    PropertySheet sheet_;
};

}  // namespace engine
