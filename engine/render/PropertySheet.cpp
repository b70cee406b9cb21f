/*
 * Keeps named values in four lists, one per value type, searched from front to back. Find and Set
 * both pass the name through Canonical, so a value set under one spelling is found under the
 * other. The lists are independent: the same name can hold a float and a colour at once.
 */
#include "engine/render/PropertySheet.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

// For a name that is no alias the result views the caller's own characters and lives no longer
// than they do; Set copies it into a string before storing it.
std::string_view PropertySheet::Canonical(std::string_view name) {
    if (name == "_BaseColor")
        return kMainColor;
    if (name == "_BaseMap")
        return kMainTexture;
    if (name == "_BaseMap_ST")
        return "_MainTex_ST";
    return name;
}

// The pointer leads into the list, so it is good only until a new name is added to that list or
// Clear is called.
template <class T>
const T* PropertySheet::Find(const std::vector<Entry<T>>& list, std::string_view name) {
    name = Canonical(name);
    for (const auto& entry : list)
        if (entry.name == name)
            return &entry.value;
    return nullptr;
}

// Overwrites in place when the name is present, which keeps names unique within a list.
template <class T>
void PropertySheet::Set(std::vector<Entry<T>>& list, std::string_view name, T value) {
    name = Canonical(name);
    for (auto& entry : list) {
        if (entry.name == name) {
            entry.value = std::move(value);
            return;
        }
    }
    list.push_back({std::string(name), std::move(value)});
}

void PropertySheet::SetColor(std::string_view name, const Color& value) {
    Set(colors_, name, value);
}
void PropertySheet::SetFloat(std::string_view name, float value) {
    Set(floats_, name, value);
}
void PropertySheet::SetVector(std::string_view name, const Vector4& value) {
    Set(vectors_, name, value);
}
void PropertySheet::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    Set(textures_, name, std::move(texture));
}

const Color* PropertySheet::FindColor(std::string_view name) const {
    return Find(colors_, name);
}
const float* PropertySheet::FindFloat(std::string_view name) const {
    return Find(floats_, name);
}
const Vector4* PropertySheet::FindVector(std::string_view name) const {
    return Find(vectors_, name);
}
const std::shared_ptr<Texture2D>* PropertySheet::FindTexture(std::string_view name) const {
    return Find(textures_, name);
}

// A texture set to null still counts as present, as FindTexture returns the address of the entry.
bool PropertySheet::HasProperty(std::string_view name) const {
    return FindColor(name) || FindFloat(name) || FindVector(name) || FindTexture(name);
}

void PropertySheet::Clear() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

Color PropertySheet::ColorOr(std::string_view name) const {
    const Color* c = FindColor(name);
    return c ? *c : Color::clear;
}
float PropertySheet::FloatOr(std::string_view name) const {
    const float* f = FindFloat(name);
    return f ? *f : 0.0f;
}
Vector4 PropertySheet::VectorOr(std::string_view name) const {
    const Vector4* v = FindVector(name);
    return v ? *v : Vector4::zero;
}
// Gives null both for an unset texture and for one set to null; FindTexture tells them apart.
std::shared_ptr<Texture2D> PropertySheet::TextureOr(std::string_view name) const {
    const std::shared_ptr<Texture2D>* t = FindTexture(name);
    return t ? *t : nullptr;
}

}  // namespace engine
