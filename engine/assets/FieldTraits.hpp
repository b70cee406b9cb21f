/*
 * Converts component fields between JSON and C++ values, and copies them when a live object is
 * cloned. The field's C++ type picks a FieldTraits specialisation at compile time, and a field
 * type without one does not compile. Read checks the JSON's shape and throws TemplateError on a
 * mismatch, Write produces a form that Read accepts, and Clone copies one live value to another.
 * Plain values ignore the FieldContext, while references use it to turn paths into objects,
 * objects into paths and originals into copies. Lists pass it on to their elements, so a list of
 * references works too.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/TemplateError.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"

namespace engine {

// A path into the content ("assets/gamelogic/res/..."); the content validator resolves it.
struct AssetPath {
    std::string path;
    friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

// Optional names for an enum's values in template files: specialise with
//   static constexpr std::pair<E, const char*> values[] = {...};
template <class E>
struct EnumNames {
    // A specialisation must set this to true besides giving values: the enum traits test it with
    // if constexpr, and while it is false the names are not looked at.
    static constexpr bool defined = false;
};

// How field values find objects while a template or clone is assembled.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Template reading: the object at a '/'-separated path from the template root ("" = root).
    virtual GameObject* ObjectAt(std::string_view path) const = 0;
    // Template writing: the path of an object inside the hierarchy being written, or none.
    virtual bool PathOf(const GameObject& object, std::string& path) const = 0;
    // Cloning: the copy of an object inside the cloned hierarchy; outside objects map to themselves.
    virtual Object* CloneOf(Object* original) const = 0;
    // The component of a given registered type name on an object (for component references).
    virtual Component* ComponentByName(GameObject& object, std::string_view typeName) const = 0;
};

namespace detail {

// Quotes the offending JSON in the message, for example: expected a number, got "abc". It does not
// return, so callers carry on after the check as if the value were valid.
[[noreturn]] inline void BadValue(const char* expected, const nlohmann::json& got) {
    throw TemplateError(std::string("expected ") + expected + ", got " + got.dump());
}

inline float ReadFloat(const nlohmann::json& j) {
    if (!j.is_number())
        BadValue("a number", j);
    return j.get<float>();
}

// The length must be exactly N; a longer array is refused rather than cut. A bad element throws
// from ReadFloat with "a number" as the expectation, after earlier elements have been stored in
// out, which is why the callers pass a local array and build their value afterwards.
template <size_t N>
void ReadFloats(const nlohmann::json& j, float* out, const char* expected) {
    if (!j.is_array() || j.size() != N)
        BadValue(expected, j);
    for (size_t i = 0; i < N; ++i)
        out[i] = ReadFloat(j[i]);
}

}  // namespace detail

// FieldTraits<T>: how one field type reads from and writes to a template, and how it is
// copied when a live object is cloned. Plain values copy; references are remapped.
template <class T, class Enable = void>
struct FieldTraits;

// Covers every integer and floating-point type. bool also counts as arithmetic in C++, so it is
// excluded here and handled by its own specialisation, which takes true or false but not 0 or 1.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& j, T& out, const FieldContext&) {
        if (!j.is_number())
            detail::BadValue("a number", j);
        // The JSON library tells 3 from 3.0 by how the number is written, so an integer field
        // takes 3 and refuses 3.0. A floating-point field takes both.
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer())
                detail::BadValue("an integer", j);
        }
        out = j.get<T>();
    }
    static nlohmann::json Write(const T& value, const FieldContext&) { return value; }
    static void Clone(const T& src, T& dst, const FieldContext&) { dst = src; }
};

template <>
struct FieldTraits<bool> {
    static void Read(const nlohmann::json& j, bool& out, const FieldContext&) {
        if (!j.is_boolean())
            detail::BadValue("true or false", j);
        out = j.get<bool>();
    }
    static nlohmann::json Write(bool value, const FieldContext&) { return value; }
    static void Clone(bool src, bool& dst, const FieldContext&) { dst = src; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(const nlohmann::json& j, std::string& out, const FieldContext&) {
        if (!j.is_string())
            detail::BadValue("a string", j);
        out = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& value, const FieldContext&) { return value; }
    static void Clone(const std::string& src, std::string& dst, const FieldContext&) { dst = src; }
};

template <>
struct FieldTraits<AssetPath> {
    // Tests just that the value is a string; a path that leads nowhere is accepted at this point.
    static void Read(const nlohmann::json& j, AssetPath& out, const FieldContext&) {
        if (!j.is_string())
            detail::BadValue("an asset path string", j);
        out.path = j.get<std::string>();
    }
    static nlohmann::json Write(const AssetPath& value, const FieldContext&) { return value.path; }
    static void Clone(const AssetPath& src, AssetPath& dst, const FieldContext&) { dst = src; }
};

// Enums travel as names when EnumNames is specialised for them and as their underlying integers
// otherwise. Read takes integers in both cases, so a named enum may also be given as a number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, E& out, const FieldContext&) {
        if constexpr (EnumNames<E>::defined) {
            if (j.is_string()) {
                for (const auto& [value, name] : EnumNames<E>::values)
                    if (j.get<std::string>() == name) {
                        out = value;
                        return;
                    }
                // Reached when no name matched; the comparison is exact, including upper and lower
                // case. Without names, a string skips this block and fails the integer test below.
                detail::BadValue("one of the enum's names", j);
            }
        }
        if (!j.is_number_integer())
            detail::BadValue("an enum value", j);
        // The number is not compared with the declared values, so one that has no enumerator is
        // stored as it is.
        out = static_cast<E>(j.get<std::underlying_type_t<E>>());
    }
    // If two names share a value, the first one in the table is written. A value missing from the
    // table falls through to its number, which Read accepts as well.
    static nlohmann::json Write(const E& value, const FieldContext&) {
        if constexpr (EnumNames<E>::defined) {
            for (const auto& [v, name] : EnumNames<E>::values)
                if (v == value)
                    return name;
        }
        return static_cast<std::underlying_type_t<E>>(value);
    }
    static void Clone(const E& src, E& dst, const FieldContext&) { dst = src; }
};

template <>
struct FieldTraits<Vector2> {
    // The components are read into a local array first, so a bad element throws before out is
    // touched. The other vector types, the quaternion and the colour array do the same.
    static void Read(const nlohmann::json& j, Vector2& out, const FieldContext&) {
        float v[2];
        detail::ReadFloats<2>(j, v, "[x, y]");
        out = Vector2(v[0], v[1]);
    }
    static nlohmann::json Write(const Vector2& v, const FieldContext&) { return {v.x, v.y}; }
    static void Clone(const Vector2& src, Vector2& dst, const FieldContext&) { dst = src; }
};

template <>
struct FieldTraits<Vector3> {
    static void Read(const nlohmann::json& j, Vector3& out, const FieldContext&) {
        float v[3];
        detail::ReadFloats<3>(j, v, "[x, y, z]");
        out = Vector3(v[0], v[1], v[2]);
    }
    static nlohmann::json Write(const Vector3& v, const FieldContext&) { return {v.x, v.y, v.z}; }
    static void Clone(const Vector3& src, Vector3& dst, const FieldContext&) { dst = src; }
};

template <>
struct FieldTraits<Vector4> {
    static void Read(const nlohmann::json& j, Vector4& out, const FieldContext&) {
        float v[4];
        detail::ReadFloats<4>(j, v, "[x, y, z, w]");
        out = Vector4(v[0], v[1], v[2], v[3]);
    }
    static nlohmann::json Write(const Vector4& v, const FieldContext&) { return {v.x, v.y, v.z, v.w}; }
    static void Clone(const Vector4& src, Vector4& dst, const FieldContext&) { dst = src; }
};

// Rotations are written as Euler degrees [x, y, z]; a 4-element array is a raw quaternion.
template <>
struct FieldTraits<Quaternion> {
    // The array length alone decides the meaning: [0, 90, 0] is three Euler angles, while [0, 0,
    // 0, 1] is taken as the raw components x, y, z, w without being normalised here.
    static void Read(const nlohmann::json& j, Quaternion& out, const FieldContext&) {
        if (j.is_array() && j.size() == 4) {
            float v[4];
            detail::ReadFloats<4>(j, v, "[x, y, z, w]");
            out = Quaternion(v[0], v[1], v[2], v[3]);
            return;
        }
        float e[3];
        // Any other length or JSON type ends up here, so the message names both accepted forms.
        detail::ReadFloats<3>(j, e, "Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
        out = Quaternion::Euler(e[0], e[1], e[2]);
    }
    // Writes the four raw components rather than angles, so reading them back takes the quaternion
    // branch and needs no conversion through Euler degrees.
    static nlohmann::json Write(const Quaternion& q, const FieldContext&) { return {q.x, q.y, q.z, q.w}; }
    static void Clone(const Quaternion& src, Quaternion& dst, const FieldContext&) { dst = src; }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
template <>
struct FieldTraits<Color> {
    // A string goes to the HTML colour parser; anything else must be an array of exactly four
    // numbers, so [1, 0, 0] without alpha is refused. The numbers are not checked against 0..1.
    static void Read(const nlohmann::json& j, Color& out, const FieldContext&) {
        if (j.is_string()) {
            if (!Color::TryParseHtmlString(j.get<std::string>(), out))
                detail::BadValue("a colour \"#RRGGBB[AA]\"", j);
            return;
        }
        float v[4];
        detail::ReadFloats<4>(j, v, "a colour [r, g, b, a]");
        out = Color(v[0], v[1], v[2], v[3]);
    }
    // Writes the array form even for a colour that was read from a string, which keeps the float
    // components as they are instead of rounding them to two hex digits.
    static nlohmann::json Write(const Color& c, const FieldContext&) { return {c.r, c.g, c.b, c.a}; }
    static void Clone(const Color& src, Color& dst, const FieldContext&) { dst = src; }
};

// Handles lists by applying the element type's own traits to each item, so lists may be nested.
// Elements need a default constructor, because resize creates them before they are filled.
template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(const nlohmann::json& j, std::vector<T>& out, const FieldContext& context) {
        if (!j.is_array())
            detail::BadValue("a list", j);
        // Clearing first makes every element start from its default value instead of keeping what
        // the list held before. Because the list is resized before the items are read, a failing
        // item leaves it partly filled.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldTraits<T>::Read(j[i], out[i], context);
            } catch (const TemplateError& e) {
                // Each list level puts its zero-based index in front, so a bad value in a list of
                // lists reads like "item 2: item 0: expected a number, got true".
                throw TemplateError("item " + std::to_string(i) + ": " + e.what());
            }
        }
    }
    static nlohmann::json Write(const std::vector<T>& values, const FieldContext& context) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& v : values)
            out.push_back(FieldTraits<T>::Write(v, context));
        return out;
    }
    // Goes element by element instead of assigning the whole vector, because a list of references
    // must be remapped; a plain copy would leave the clone pointing at the original's objects.
    static void Clone(const std::vector<T>& src, std::vector<T>& dst, const FieldContext& context) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i)
            FieldTraits<T>::Clone(src[i], dst[i], context);
    }
};

// References to objects or components inside the same template: {"ref": "Child/Path"} and
// {"ref": "Child/Path", "component": "TypeName"}; null is none.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(const nlohmann::json& j, Ref<T>& out, const FieldContext& context) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        // The order of these tests matters: j is const, and operator[] on a const JSON object
        // requires the key to exist, so contains has to come first.
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
            detail::BadValue("a reference {\"ref\": \"path\"} or null", j);
        std::string path = j["ref"].get<std::string>();
        // The object must already exist when the reference is read, so the hierarchy has to be
        // built before its reference fields are filled in.
        GameObject* object = context.ObjectAt(path);
        if (!object)
            throw TemplateError("no object at reference path \"" + path + "\" in this template");
        // A reference to a GameObject ends here; a "component" key beside it is ignored.
        if constexpr (std::is_same_v<T, GameObject>) {
            out = object;
        } else {
            T* found = nullptr;
            if (j.contains("component")) {
                if (!j["component"].is_string())
                    detail::BadValue("a component type name", j);
                // The named component must also be a T. The cast gives null for another type, and
                // also when the lookup found nothing, so both cases reach the same error below.
                found = dynamic_cast<T*>(context.ComponentByName(*object, j["component"].get<std::string>()));
            } else {
                found = object->GetComponent<T>();
            }
            if (!found)
                throw TemplateError("object \"" + path + "\" has no component of the referenced type");
            out = found;
        }
    }
    // A target outside the hierarchy being written has no path and is written as null, just like
    // an unset reference, so it reads back as none.
    static nlohmann::json Write(const Ref<T>& value, const FieldContext& context) {
        T* target = value.Get();
        if (!target)
            return nullptr;
        std::string path;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (!context.PathOf(*target, path))
                return nullptr;
            return {{"ref", path}};
        } else {
            if (!context.PathOf(target->gameObject(), path))
                return nullptr;
            // Every object has one transform, which has no registered type name to give.
            if constexpr (std::is_same_v<T, Transform>)
                return {{"ref", path}};
            // The type name sends Read to the lookup by name instead of GetComponent<T>, which
            // matters when T is a base class that several components on the object share.
            return {{"ref", path}, {"component", target->TypeName()}};
        }
    }
    // A target inside the cloned hierarchy becomes its copy and an outside one stays shared. The
    // static_cast is unchecked, so CloneOf must return an object of the same type as the one it
    // was given.
    static void Clone(const Ref<T>& src, Ref<T>& dst, const FieldContext& context) {
        T* target = src.Get();
        dst = target ? static_cast<T*>(context.CloneOf(target)) : nullptr;
    }
};

}  // namespace engine
