/*
 * Classifies a device by memory sizes, processor count and substrings of its model and GPU names,
 * then publishes the outcome as static flags. Probe fills a ScalabilityProbe without touching the
 * statics; Init copies that result over them and logs its lines; GetAssetQuality reads three of
 * the flags. The checks in Probe run in order and later ones can overturn earlier ones, so moving
 * a block can change the result.
 */
#include "framework/device/ScalabilityMgr.hpp"

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The integer after the name's first `prefix` characters, 0 when it does not parse.
std::int32_t NumberAfter(const std::string& name, std::size_t prefix) {
    // substr throws std::out_of_range when its start lies past the end, so shorter names are
    // answered here.
    if (name.size() < prefix)
        return 0;
    return Utils::LibUtil::ParseInt(std::string_view(name).substr(prefix), 0);
}

}  // namespace

ScalabilityProbe ScalabilityMgr::Probe(const DeviceDescription& device, std::int32_t minSysMem,
                                       std::int32_t minGPUMem) {
    ScalabilityProbe p;
    p.minspecSysMem = minSysMem;
    p.minspecGPUMem = minGPUMem;
    // Starts true, unlike the struct's default, because the two memory checks below only ever
    // clear it.
    p.meetsMinspec = true;
    p.isTegra = false;
    const std::int32_t gpuMem = device.graphicsMemorySize;
    const std::int32_t sysMem = device.systemMemorySize;
    const std::string& model = device.deviceModel;
    const std::string& gpuName = device.graphicsDeviceName;
    const std::string& vendor = device.graphicsDeviceVendor;

    if (device.platform == DevicePlatform::IPhone && Contains(model, "iPhone3")) {
        p.lowFillDevice = true;
        p.lowCPUDevice = true;
    }
    if (device.platform == DevicePlatform::Android && Contains(model, "Amazon")) {
        p.isKindle = true;
        p.lowMemDevice = true;
    }
    // Both limits must hold: 200 and 1607 set the flag, 201 and 1607 do not. Graphics memory left
    // at 0 passes the first half.
    if (gpuMem <= 200 && sysMem <= 1607)
        p.lowFillDevice = true;
    if (gpuMem < minGPUMem)
        p.meetsMinspec = false;
    if (sysMem <= 1000)
        p.lowMemDevice = true;
    if (sysMem < minSysMem)
        p.meetsMinspec = false;
    if (device.processorCount == 1)
        p.lowCPUDevice = true;

    if (Contains(vendor, "Qualcomm")) {
        if (Contains(model, "C6903") || Contains(model, "C6603") ||
            (Contains(model, "HTC One") && gpuMem < 250)) {
            p.lowFillDevice = true;
            p.lowMemDevice = true;
        }
        if (Contains(gpuName, "Adreno (TM)")) {
            // Eleven is the length of "Adreno (TM)", so for a name starting with it the parse
            // begins right after; 299 sets the flag, 300 leaves it as it was.
            const std::int32_t n = NumberAfter(gpuName, 11);
            if (n != -1 && n <= 299)
                p.lowFillDevice = true;
        }
    }
    if (Contains(vendor, "NVIDIA") && Contains(gpuName, "NVIDIA Tegra")) {
        p.isTegra = true;
        const std::int32_t n = NumberAfter(gpuName, 12);
        // A number above 2 sets meetsMinspec even where the memory checks cleared it, system
        // memory included. Without a positive number, graphics memory decides between the two
        // outcomes.
        if (n > 0) {
            if (n <= 2)
                p.lowFillDevice = true;
            else
                p.meetsMinspec = true;
        } else if (gpuMem < p.minspecGPUMem) {
            p.lowFillDevice = true;
        } else {
            p.meetsMinspec = true;
        }
    }
    if (Contains(vendor, "Imagination") && Contains(gpuName, "PowerVR SGX")) {
        const std::int32_t n = NumberAfter(gpuName, 11);
        // Assigns both ways: 540 sets the flag, 544 clears it.
        if (n != -1)
            p.lowFillDevice = n <= 540;  // may clear the flag an earlier step set
    }

    // Built after the vendor checks, so the lines report the final flags.
    if (p.lowFillDevice)
        p.logLines.emplace_back("Found Low Fillrate device");
    if (p.lowCPUDevice)
        p.logLines.emplace_back("Found Low CPU device");
    if (p.lowMemDevice)
        p.logLines.emplace_back("Found Low Mem device");
    if (p.isKindle)
        p.logLines.emplace_back("Found Kindle device");

    p.logLines.push_back(fmt::format(
        "Device report\nDeviceModel={}\nDeviceName={}\nDeviceType={}\nSysMem={}\nGPUDeviceID={}\nGPUName={}\n"
        "GPUVendor={}\nGPUVersion={}\nGPUMem={}\nGPUShaderLevel={}\nGPUMaxTex={}",
        device.deviceModel, device.deviceName, device.deviceType, sysMem, device.graphicsDeviceID, gpuName,
        vendor, device.graphicsDeviceVersion, gpuMem, device.graphicsShaderLevel, device.maxTextureSize));

    // nativeCompression counts only on Android with a vendor string lacking "Intel"; an empty one
    // there gives ETC.
    if (device.platform != DevicePlatform::Android || Contains(vendor, "Intel"))
        p.compressionType = CompressionType::DXT;
    else
        p.compressionType = device.nativeCompression.value_or(CompressionType::ETC);
    return p;
}

void ScalabilityMgr::Init(const DeviceDescription& device, std::int32_t minSysMem, std::int32_t minGPUMem) {
    // False results are copied too, so a second Init keeps no flag from the first. The time, FPS
    // and frame fields are left alone.
    const ScalabilityProbe p = Probe(device, minSysMem, minGPUMem);
    m_minspecSysMem = p.minspecSysMem;
    m_minspecGPUMem = p.minspecGPUMem;
    m_meetsMinspec = p.meetsMinspec;
    m_isTegra = p.isTegra;
    m_isKindle = p.isKindle;
    m_lowCPUDevice = p.lowCPUDevice;
    m_lowFillDevice = p.lowFillDevice;
    m_lowMemDevice = p.lowMemDevice;
    m_compressionType = p.compressionType;
    for (const std::string& line : p.logLines)
        engine::Log::Debug(line);
}

void ScalabilityMgr::Reset() {
    m_compressionType = CompressionType::ETC;
    m_curTime = 0.0f;
    // GetFPS tests for exactly this value and answers 60; a 0 here would be returned as it stands.
    m_fps = -1.0f;
    m_isKindle = false;
    m_isTegra = false;
    m_lowCPUDevice = false;
    m_lowFillDevice = false;
    m_lowMemDevice = false;
    m_meetsMinspec = false;
    m_minspecGPUMem = 0;
    m_minspecSysMem = 0;
    m_numFrames = 0;
}

AssetQuality ScalabilityMgr::GetAssetQuality() {
    // One low flag is enough for SD. meetsMinspec plays no part, and after Reset the answer is HD.
    return (m_lowCPUDevice || m_lowFillDevice || m_lowMemDevice) ? AssetQuality::SD : AssetQuality::HD;
}

}  // namespace GameLib

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset = engine::StaticResets::Register(
    engine::StaticLayer::Framework, "GameLib::ScalabilityMgr", [] { GameLib::ScalabilityMgr::Reset(); });

}  // namespace
