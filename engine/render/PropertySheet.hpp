#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector4.hpp"

namespace engine {

class Texture2D;

// Named colour, float, vector and texture values: the storage behind Material and
// MaterialPropertyBlock. "_Color" and "_BaseColor" name the same main colour, and "_MainTex"
// and "_BaseMap" the same main texture, since the game's code uses both spellings. A texture's
// offset and scale are the vector "<texture>_ST" (scale in x, y; offset in z, w).
class PropertySheet final {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    // The canonical name for an alias ("_BaseColor" -> "_Color"), else the name itself.
    static std::string_view Canonical(std::string_view name);

    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);

    // nullptr when not set here.
    const Color* FindColor(std::string_view name) const;
    const float* FindFloat(std::string_view name) const;
    const Vector4* FindVector(std::string_view name) const;
    // nullptr when not set; a set-but-null texture is found as a null pointer in `found`.
    const std::shared_ptr<Texture2D>* FindTexture(std::string_view name) const;
    // The value, or the engine's default for an unset property (clear, 0, zero, none).
    Color ColorOr(std::string_view name) const;
    float FloatOr(std::string_view name) const;
    Vector4 VectorOr(std::string_view name) const;
    std::shared_ptr<Texture2D> TextureOr(std::string_view name) const;

    bool HasProperty(std::string_view name) const;
    bool empty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear();

private:
    template <class T>
    struct Entry {
        std::string name;
        T value;
    };
    template <class T>
    static const T* Find(const std::vector<Entry<T>>& list, std::string_view name);
    template <class T>
    static void Set(std::vector<Entry<T>>& list, std::string_view name, T value);

    std::vector<Entry<Color>> colors_;
    std::vector<Entry<float>> floats_;
    std::vector<Entry<Vector4>> vectors_;
    std::vector<Entry<std::shared_ptr<Texture2D>>> textures_;
};

}  // namespace engine
