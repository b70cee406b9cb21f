#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Equality and hashing of the values that message fields, lists and maps hold, shared by
// the generated classes and the containers so that equal messages always hash equally.
namespace GameLib::Wire {

template <class T>
concept MessageValue = requires(const T& message) {
    { message.GetHashCode() } -> std::convertible_to<std::size_t>;
    { message.Equals(message) } -> std::convertible_to<bool>;
};

inline std::size_t HashValue(std::int32_t value) noexcept {
    return std::hash<std::int32_t>{}(value);
}
inline std::size_t HashValue(std::int64_t value) noexcept {
    return std::hash<std::int64_t>{}(value);
}
inline std::size_t HashValue(bool value) noexcept {
    return value ? 1231 : 1237;
}
// 0.0 and -0.0 compare equal and every NaN equals every NaN in list equality, so they hash alike.
inline std::size_t HashValue(float value) noexcept {
    if (value == 0.0f) {
        return 0;
    }
    if (std::isnan(value)) {
        return 0x7FC00000u;
    }
    return std::hash<std::uint32_t>{}(std::bit_cast<std::uint32_t>(value));
}
inline std::size_t HashValue(double value) noexcept {
    if (value == 0.0) {
        return 0;
    }
    if (std::isnan(value)) {
        return 0x7FF8000000000000u;
    }
    return std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(value));
}
inline std::size_t HashValue(const std::string& value) noexcept {
    return std::hash<std::string_view>{}(value);
}
template <MessageValue T>
std::size_t HashValue(const T& message) {
    return message.GetHashCode();
}

// Element equality of lists and map values: floating-point values compare by value with a
// NaN equal to a NaN; messages compare with Equals.
template <class T>
bool ElementEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (MessageValue<T>) {
        return a.Equals(b);
    } else {
        return a == b;
    }
}

// Singular sub-messages: both absent is equal, one absent is unequal, else Equals.
template <class T>
bool SubMessageEquals(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->Equals(*b);
}

// A text given to a string property as a C string: null is refused like a null text.
inline std::string CheckedText(const char* value) {
    if (value == nullptr) {
        throw std::invalid_argument("value");
    }
    return std::string(value);
}

inline constexpr std::size_t HashCombine(std::size_t seed, std::size_t value) noexcept {
    return seed * 31 + value;
}

}  // namespace GameLib::Wire
