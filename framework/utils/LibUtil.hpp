#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class Texture2D;
}

namespace GameLib::Utils {

// A date-time in the device's local time zone, in the microseconds the clock gives.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

// The framework's stateless helpers: parsing with defaults, plane and space geometry, number
// and time texts for screens, bilinear texture scaling, big-endian writers for socket frames,
// the device language, date conversions, path and string functions. The clock, time zone and
// language come from LocalEnvironment, so tests can fix them.
class LibUtil final {
public:
    LibUtil() = delete;

    // Suffixes of ShowDoubleInShortString: entry i stands for 10^(3(i+1)).
    static const std::array<std::string_view, 30> shortStrs;

    // Parsing with a default: the ordinary text form (optional sign, surrounding white space,
    // and for the floating types a decimal point and an exponent). An absent text, any other
    // text, and a value outside the type's range give the default.
    static double ParseDouble(std::optional<std::string_view> value, double defaultValue);
    static float ParseFloat(std::optional<std::string_view> value, float defaultValue);
    static std::int32_t ParseInt(std::optional<std::string_view> value, std::int32_t defaultValue);
    // Exactly "false" or "0" and "true" or "1"; everything else gives the default.
    static bool ParseBool(std::optional<std::string_view> value, bool defaultValue);

    // Radians in (-pi, pi], positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(engine::Vector2 from, engine::Vector2 to);
    // Whether the normalised vectors' dot product is below minDOT; a vector too short to
    // normalise counts as zero.
    static bool Vector2MovedInOppositeDirections(engine::Vector2 a, engine::Vector2 b, float minDOT);
    // Within `radius` of `origin` and less than half the opening `angle` (degrees) off `dir`.
    static bool PointInSector(engine::Vector3 origin, engine::Vector3 dir, float angle, float radius,
                              engine::Vector3 point);
    // Within the band of length `height` from `origin` along `dir`, `width` wide.
    static bool PointInRect(engine::Vector3 origin, engine::Vector3 dir, float height, float width,
                            engine::Vector3 point);
    // Appends the points of the diamond |dx| + |dy| <= step around p, in diagonal lines.
    static void getRhombusPoints(engine::Vector2 p, std::int32_t step, std::vector<engine::Vector2>& list);
    // The centre angle of a circle of radius dr spanned by a chord of length 2 sr; radians
    // when `rad`, else degrees.
    static float CircleLayout(float sr, float dr, bool rad);

    // A new texture scaled by scaleFactor with bilinear filtering; its pixels are not applied.
    static std::unique_ptr<engine::Texture2D> ScaleTextureBilinear(const engine::Texture2D& source,
                                                                   float scaleFactor);

    // Big-endian writers into `bytes` from `pos`; each returns pos plus the bytes written. Each
    // byte's index is checked: a write past the end throws std::out_of_range after writing the
    // bytes that fit.
    static std::int32_t writeLong(std::span<std::uint8_t> bytes, std::int32_t pos, std::int64_t value);
    static std::int32_t writeInt(std::span<std::uint8_t> bytes, std::int32_t pos, std::int32_t value);
    static std::int32_t writeShort(std::span<std::uint8_t> bytes, std::int32_t pos, std::int16_t value);
    static std::int32_t writeBytes(std::span<std::uint8_t> bytes, std::int32_t pos,
                                   std::span<const std::uint8_t> valuesBytes);

    // Logs "系统语言：" and the language's name; "zh" for any Chinese, else "en".
    static std::string getSystemLanguage();
    // The name the device gives its language ("ChineseTraditional", "Japanese", "Unknown").
    static std::string SystemLanguageName(std::string_view localeName);

    static std::string changePathExtensions(std::string_view path, std::string_view changeStr);
    static std::string getPathNoExtensions(std::string_view path);
    // Splits at every character of `delimiter`; empty pieces stay.
    static std::vector<std::string> splitString(std::string_view str, std::string_view delimiter);
    static std::vector<char> intToCharArray(std::int32_t value);
    // "500.0 B", "1.5 KB", ... up to GB.
    static std::string FormatFileSize(std::int64_t size);

    // Short amount texts for screens: 999, 1.23K, 12.34K, 1.00M, 1.50aa.
    static std::string ShowDoubleInShortString(double iValue);
    static std::string ShowTimeMMSS(std::int32_t timeInSeconds);
    static std::string showTimeHHMM(std::int32_t timeInSeconds);
    static std::string showTimeHHMMSS(std::int32_t timeInSeconds);
    static std::string showTimeHHMMSS(std::chrono::microseconds span);
    static std::string showTimeHHMMSS(std::int32_t timeInSeconds, bool shorString);
    static std::string showTimeDDHHMMSS(std::int32_t timeInSeconds);
    static std::string showTimeDDHHMMSSLong(std::int32_t timeInSeconds);

    // Seconds since 1970-01-01 00:00 UTC now, rounded to the nearest second (halves to even).
    static std::int64_t GetTimeStamp();
    // Local date-times against the local date-time of 1970-01-01 00:00 UTC, taken with the
    // offset the zone has on that day.
    static double ConvertDateTimeInt(LocalDateTime time);
    static LocalDateTime ConvertIntDateTime(double d);
    static LocalDateTime LocalNow();
    // The hour of the local time now, 0 to 23.
    static int GetHour();

    // The T of `go`, else of its parent, up to the root; null when none has one.
    template <class T>
    static T* FindInParents(const engine::GameObject* go) {
        for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
            if (T* found = t->gameObject().template GetComponent<T>())
                return found;
        return nullptr;
    }

private:
    static void getEdgePoint(engine::Vector2 start, engine::Vector2 end, std::int32_t stepLength,
                             std::vector<engine::Vector2>& list);
};

}  // namespace GameLib::Utils
