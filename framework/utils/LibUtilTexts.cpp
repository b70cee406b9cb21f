// Number, size and time texts of LibUtil.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib::Utils {
namespace {

// "{0:00}": at least two digits; a negative value is "-" and at least two digits (-5 -> -05).
std::string Pad2(std::int64_t value) {
    if (value < 0)
        return "-" + fmt::format("{:02}", -value);
    return fmt::format("{:02}", value);
}

// A non-negative value with exactly one decimal, rounded as the platform's "0.0" pattern does:
// the value is first taken to 15 significant digits, then rounded half away from zero.
std::string OneDecimal(double value) {
    if (value < 0.0)
        return "-" + OneDecimal(-value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits
    int exponent = std::atoi(text.c_str() + e + 1);
    int keep = exponent + 2;  // the digits up to the first decimal
    if (keep < 0)
        return "0.0";
    if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<std::size_t>(i)] != '9') {
                    ++digits[static_cast<std::size_t>(i)];
                    break;
                }
                digits[static_cast<std::size_t>(i)] = '0';
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
                ++keep;
            }
        }
    } else {
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
    }
    while (keep < 2) {  // below 1: lead with zeros
        digits.insert(digits.begin(), '0');
        ++keep;
    }
    return digits.substr(0, static_cast<std::size_t>(keep - 1)) + "." +
           digits.substr(static_cast<std::size_t>(keep - 1));
}

}  // namespace

std::string LibUtil::FormatFileSize(std::int64_t size) {
    static const char* const units[] = {"B", "KB", "MB", "GB"};
    double value = static_cast<double>(size);
    std::size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(units)) {
        value /= 1024.0;
        ++unit;
    }
    return OneDecimal(value) + " " + units[unit];
}

std::string LibUtil::ShowDoubleInShortString(double iValue) {
    if (std::isnan(iValue))
        return "???";
    if (std::isinf(iValue))
        return iValue > 0 ? "Infinity" : "-Infinity";
    // Six significant digits in scientific form; the exponent is that of the rounded value.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.5e", iValue);
    const std::string text = buffer;
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    if (exponent > 2) {
        std::string sign;
        if (mantissa.front() == '-') {
            sign = "-";
            mantissa.erase(0, 1);
        }
        mantissa.erase(1, 1);  // the decimal point
        const std::size_t whole = static_cast<std::size_t>(exponent % 3 + 1);
        std::string digits = mantissa.substr(0, whole + 2);  // cut, not rounded
        digits.insert(whole, ".");
        std::string suffix;
        if (exponent / 3 <= static_cast<int>(shortStrs.size())) {
            suffix = shortStrs[static_cast<std::size_t>(exponent / 3 - 1)];
        } else {
            engine::Log::Debug("超过1e+90的长度短字符无法支持了");
            suffix = "sss";
        }
        return sign + digits + suffix;
    }
    if (iValue < 1.0) {
        // Hundredths truncated in double, then divided as a 32-bit float (0.57 gives 0.56).
        const float hundredths = static_cast<float>(static_cast<std::int32_t>(iValue * 100.0));
        return fmt::format("{}", hundredths / 100.0f);
    }
    return fmt::format("{:.0f}", std::floor(iValue));
}

std::string LibUtil::ShowTimeMMSS(std::int32_t t) {
    return Pad2(t / 60) + ":" + Pad2(t % 60);
}

std::string LibUtil::showTimeHHMM(std::int32_t t) {
    return Pad2(t / 3600) + ":" + Pad2(t % 3600 / 60);
}

std::string LibUtil::showTimeHHMMSS(std::int32_t t) {
    return Pad2(t / 3600) + ":" + Pad2(t % 3600 / 60) + ":" + Pad2(t % 60);
}

std::string LibUtil::showTimeHHMMSS(std::chrono::microseconds span) {
    // The span's components: whole days are not shown, each part keeps the span's sign.
    const std::int64_t us = span.count();
    const std::int64_t hours = us / 3'600'000'000LL % 24;
    const std::int64_t minutes = us / 60'000'000LL % 60;
    const std::int64_t seconds = us / 1'000'000LL % 60;
    return Pad2(hours) + ":" + Pad2(minutes) + ":" + Pad2(seconds);
}

std::string LibUtil::showTimeHHMMSS(std::int32_t t, bool shorString) {
    const std::int32_t hours = t / 3600;
    const std::int32_t rest = t % 3600;
    if (shorString && hours == 0) {
        if (rest / 60 != 0)
            return Pad2(rest / 60) + "M " + Pad2(rest % 60) + "S";
        return Pad2(rest % 60) + "S";
    }
    return Pad2(hours) + "H " + Pad2(rest / 60) + "M " + Pad2(rest % 60) + "S";
}

std::string LibUtil::showTimeDDHHMMSS(std::int32_t t) {
    if (t >= 86400)
        return Pad2(t / 86400) + "D";
    const std::int32_t rest = t % 86400;
    if (rest >= 3600)
        return Pad2(rest / 3600) + "H";
    if (rest % 3600 >= 60)
        return Pad2(rest % 3600 / 60) + "M";
    return Pad2(rest % 60) + "S";
}

std::string LibUtil::showTimeDDHHMMSSLong(std::int32_t t) {
    return Pad2(t / 86400) + ":" + Pad2(t % 86400 / 3600) + ":" + Pad2(t % 86400 % 3600 / 60) + ":" +
           Pad2(t % 60);
}

}  // namespace GameLib::Utils
