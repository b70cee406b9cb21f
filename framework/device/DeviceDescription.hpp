#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace GameLib {

enum class CompressionType { ETC = 0, PVRTC = 1, ATC = 2, DXT = 3 };

enum class DevicePlatform { Android, IPhone, Desktop };

// What the platform reports about the device, the input of the capability probe. Memory sizes
// are megabytes.
struct DeviceDescription {
    DevicePlatform platform = DevicePlatform::Desktop;
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::int32_t systemMemorySize = 0;
    std::int32_t graphicsMemorySize = 0;
    std::int32_t graphicsDeviceID = 0;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    std::int32_t graphicsShaderLevel = 0;
    std::int32_t maxTextureSize = 0;
    std::int32_t processorCount = 1;
    // The platform library's compression answer, where the platform has one (Android).
    std::optional<CompressionType> nativeCompression;

    // This machine as far as the host can tell without a graphics context.
    static DeviceDescription ThisMachine();
};

}  // namespace GameLib
