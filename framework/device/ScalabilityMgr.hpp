#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/device/DeviceDescription.hpp"

namespace GameLib {

enum class AssetQuality { Auto = 0, HD = 1, SD = 2 };

// The outcome of classifying a device: its flags, its compression family and the lines the
// probe logs.
struct ScalabilityProbe {
    bool isKindle = false;
    bool isTegra = false;
    bool lowCPUDevice = false;
    bool lowFillDevice = false;
    bool lowMemDevice = false;
    bool meetsMinspec = false;
    std::int32_t minspecGPUMem = 0;
    std::int32_t minspecSysMem = 0;
    CompressionType compressionType = CompressionType::ETC;
    std::vector<std::string> logLines;
};

// Device capability flags (low CPU, low fill rate, low memory, Kindle, Tegra, meets the minimum
// requirements), the asset quality they imply and the device's texture compression family.
// Nothing calls Init at start-up, so in the game the flags keep their initial values: all
// false, GetFPS 60, compression ETC. Main thread only.
class ScalabilityMgr final {
public:
    ScalabilityMgr() = delete;

    static constexpr std::int32_t FRAMES_TO_AVERAGE = 30;

    static inline CompressionType m_compressionType = CompressionType::ETC;
    static inline float m_curTime = 0.0f;
    static inline float m_fps = -1.0f;  // -1: nothing measured
    static inline bool m_isKindle = false;
    static inline bool m_isTegra = false;
    static inline bool m_lowCPUDevice = false;
    static inline bool m_lowFillDevice = false;
    static inline bool m_lowMemDevice = false;
    static inline bool m_meetsMinspec = false;
    static inline std::int32_t m_minspecGPUMem = 0;
    static inline std::int32_t m_minspecSysMem = 0;
    static inline std::int32_t m_numFrames = 0;

    // The classification of `device` against the minimum memory sizes (megabytes), as a pure
    // function: Init applies its result.
    static ScalabilityProbe Probe(const DeviceDescription& device, std::int32_t minSysMem,
                                  std::int32_t minGPUMem);

    // Classifies the device, sets the flags and writes the probe's log lines.
    static void Init(const DeviceDescription& device, std::int32_t minSysMem, std::int32_t minGPUMem);
    static void Init(std::int32_t minSysMem, std::int32_t minGPUMem) {
        Init(DeviceDescription::ThisMachine(), minSysMem, minGPUMem);
    }
    // Back to the initial values (tests).
    static void Reset();

    static AssetQuality GetAssetQuality();
    static CompressionType GetDeviceCompression() { return m_compressionType; }
    static float GetFPS() { return m_fps == -1.0f ? 60.0f : m_fps; }
    static bool IsKindle() { return m_isKindle; }
    static bool IsLowCPU() { return m_lowCPUDevice; }
    static bool IsLowFillRate() { return m_lowFillDevice; }
    static bool IsLowMem() { return m_lowMemDevice; }
    static bool IsTegra() { return m_isTegra; }
    static bool MeetsMinspec() { return m_meetsMinspec; }
};

}  // namespace GameLib
