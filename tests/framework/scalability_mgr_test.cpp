/*
 * Checks how a device description is turned into performance flags, an asset quality and a texture
 * compression type. Probe takes the description with two memory minimums and returns its findings,
 * so a table of devices, most of them small changes to one base phone, can run through it row by
 * row. Init stores such findings in static state and logs them, and Reset restores the initial
 * values; tests that read this state call Reset so that they do not depend on each other.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/core/Log.hpp"
#include "framework/device/ScalabilityMgr.hpp"

namespace GameLib {
namespace {

// The Android phone of the examples: 2 processors, 1024 MB, 256 MB of GPU memory, Adreno 330.
DeviceDescription Phone() {
    DeviceDescription d;
    d.platform = DevicePlatform::Android;
    d.deviceModel = "Generic Phone";
    d.processorCount = 2;
    d.systemMemorySize = 1024;
    d.graphicsMemorySize = 256;
    d.graphicsDeviceVendor = "Qualcomm";
    d.graphicsDeviceName = "Adreno (TM) 330";
    return d;
}

struct ProbeCase {
    const char* what;
    DeviceDescription device;
    // Rows fill these by position and all are bool, so a swapped pair still compiles.
    bool lowFill, lowCPU, lowMem, kindle, tegra, meets;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << c.what;
}

// Starts from a fresh phone each time, so a row differs only in what its lambda changes. The
// parameter is a plain function pointer, which a lambda with captures does not convert to.
DeviceDescription With(void (*change)(DeviceDescription&)) {
    DeviceDescription d = Phone();
    change(d);
    return d;
}

class ScalabilityProbeCases : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ScalabilityProbeCases, ClassifiesTheDevice) {
    const ProbeCase& c = GetParam();
    // 512 is the minimum system memory and 128 the minimum GPU memory, which the rows with 500 and
    // 100 fall below.
    const ScalabilityProbe p = ScalabilityMgr::Probe(c.device, 512, 128);
    EXPECT_EQ(p.lowFillDevice, c.lowFill) << c.what;
    EXPECT_EQ(p.lowCPUDevice, c.lowCPU) << c.what;
    EXPECT_EQ(p.lowMemDevice, c.lowMem) << c.what;
    EXPECT_EQ(p.isKindle, c.kindle) << c.what;
    EXPECT_EQ(p.isTegra, c.tegra) << c.what;
    EXPECT_EQ(p.meetsMinspec, c.meets) << c.what;
}

// The first row is the unchanged phone with no flag set, so a flag further down comes from that
// row's change. System memory has two thresholds: 900 MB counts as low but meets the minimum of
// 512, while 500 MB is low and fails it. The name with "3xx" yields no model number and counts as
// low fill rate.
INSTANTIATE_TEST_SUITE_P(
    Devices, ScalabilityProbeCases,
    ::testing::Values(
        ProbeCase{"Adreno 330", Phone(), false, false, false, false, false, true},
        ProbeCase{"Adreno 220", With([](DeviceDescription& d) { d.graphicsDeviceName = "Adreno (TM) 220"; }),
                  true, false, false, false, false, true},
        ProbeCase{"Adreno without a number",
                  With([](DeviceDescription& d) { d.graphicsDeviceName = "Adreno (TM) 3xx"; }), true, false,
                  false, false, false, true},
        ProbeCase{"900 MB", With([](DeviceDescription& d) { d.systemMemorySize = 900; }), false, false, true,
                  false, false, true},
        ProbeCase{"below the minimum memory", With([](DeviceDescription& d) { d.systemMemorySize = 500; }),
                  false, false, true, false, false, false},
        ProbeCase{"below the minimum GPU memory",
                  With([](DeviceDescription& d) { d.graphicsMemorySize = 100; }), true, false, false, false,
                  false, false},
        ProbeCase{"one processor", With([](DeviceDescription& d) { d.processorCount = 1; }), false, true,
                  false, false, false, true},
        ProbeCase{"Amazon on Android", With([](DeviceDescription& d) { d.deviceModel = "Amazon KFTT"; }),
                  false, false, true, true, false, true},
        ProbeCase{"iPhone3 on iOS", With([](DeviceDescription& d) {
                      // Platform and model have to change together: the next row keeps this model
                      // on Android and sets no flag.
                      d.platform = DevicePlatform::IPhone;
                      d.deviceModel = "iPhone3,1";
                  }),
                  true, true, false, false, false, true},
        ProbeCase{"iPhone3 model on Android", With([](DeviceDescription& d) { d.deviceModel = "iPhone3,1"; }),
                  false, false, false, false, false, true},
        ProbeCase{"Sony C6903", With([](DeviceDescription& d) { d.deviceModel = "C6903"; }), true, false,
                  true, false, false, true},
        ProbeCase{"HTC One with little GPU memory", With([](DeviceDescription& d) {
                      d.deviceModel = "HTC One X";
                      // 240 is still above the minimum of 128, so the minspec stays met while the
                      // fill and memory flags are set.
                      d.graphicsMemorySize = 240;
                  }),
                  true, false, true, false, false, true},
        ProbeCase{"Tegra 2", With([](DeviceDescription& d) {
                      d.graphicsDeviceVendor = "NVIDIA Corporation";
                      d.graphicsDeviceName = "NVIDIA Tegra 2";
                  }),
                  true, false, false, false, true, true},
        ProbeCase{"Tegra 4 below the minimum GPU memory", With([](DeviceDescription& d) {
                      d.graphicsDeviceVendor = "NVIDIA Corporation";
                      d.graphicsDeviceName = "NVIDIA Tegra 4";
                      // 100 is below the minimum of 128, yet the Tegra 4 meets the minspec; the
                      // unnumbered Tegra in the next row, with the same memory, does not.
                      d.graphicsMemorySize = 100;
                  }),
                  true, false, false, false, true, true},
        ProbeCase{"unnumbered Tegra below the minimum GPU memory", With([](DeviceDescription& d) {
                      d.graphicsDeviceVendor = "NVIDIA Corporation";
                      d.graphicsDeviceName = "NVIDIA Tegra";
                      d.graphicsMemorySize = 100;
                  }),
                  true, false, false, false, true, false},
        ProbeCase{"PowerVR SGX 540", With([](DeviceDescription& d) {
                      d.graphicsDeviceVendor = "Imagination Technologies";
                      d.graphicsDeviceName = "PowerVR SGX 540";
                  }),
                  true, false, false, false, false, true},
        ProbeCase{"PowerVR SGX 544 clears the fill flag its small GPU memory set",
                  With([](DeviceDescription& d) {
                      d.graphicsDeviceVendor = "Imagination Technologies";
                      d.graphicsDeviceName = "PowerVR SGX 544";
                      // 150 meets the minimum but is small enough to set the fill flag. The GPU
                      // name has to be judged after the memory; the other way round the flag would
                      // stay set.
                      d.graphicsMemorySize = 150;
                  }),
                  false, false, false, false, false, true}));

TEST(ScalabilityMgr, WithoutInitEveryFlagKeepsItsInitialValue) {
    // Another test may have left its device in the static state, so the initial values are
    // restored first.
    ScalabilityMgr::Reset();
    // MeetsMinspec starts as false too, so before Init a device reads as not meeting the minimum.
    EXPECT_FALSE(ScalabilityMgr::IsLowCPU() || ScalabilityMgr::IsLowFillRate() ||
                 ScalabilityMgr::IsLowMem() || ScalabilityMgr::IsKindle() || ScalabilityMgr::IsTegra() ||
                 ScalabilityMgr::MeetsMinspec());
    EXPECT_EQ(ScalabilityMgr::GetAssetQuality(), AssetQuality::HD);
    EXPECT_EQ(ScalabilityMgr::GetFPS(), 60.0f);
    EXPECT_EQ(ScalabilityMgr::GetDeviceCompression(), CompressionType::ETC);
}

TEST(ScalabilityMgr, InitAppliesTheProbeAndLogsItsFindingsInOrder) {
    DeviceDescription device = Phone();
    // These three values cause one "Found" line each: the GPU name for fill rate, 900 MB for
    // memory and the single processor for CPU. The lines come in a fixed order, not the order of
    // these assignments.
    device.graphicsDeviceName = "Adreno (TM) 220";
    device.systemMemorySize = 900;
    device.processorCount = 1;
    engine::LogCapture log;
    ScalabilityMgr::Init(device, 512, 128);
    EXPECT_TRUE(ScalabilityMgr::IsLowFillRate());
    EXPECT_TRUE(ScalabilityMgr::m_lowMemDevice);  // what the sound manager reads for its voice count
    EXPECT_EQ(ScalabilityMgr::GetAssetQuality(), AssetQuality::SD);
    const auto lines = log.Messages(engine::LogLevel::Debug);
    // Stops the test here if lines are missing, before the indexing below could run past the end.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Found Low Fillrate device");
    EXPECT_EQ(lines[1], "Found Low CPU device");
    EXPECT_EQ(lines[2], "Found Low Mem device");
    EXPECT_TRUE(log.Contains("GPUName=Adreno (TM) 220"));
    EXPECT_TRUE(log.Contains("SysMem=900"));
    ScalabilityMgr::Reset();
}

TEST(ScalabilityMgr, CompressionIsDxtOffAndroidOrOnIntelElseTheNativeAnswer) {
    DeviceDescription device = Phone();
    EXPECT_EQ(ScalabilityMgr::Probe(device, 0, 0).compressionType, CompressionType::ETC);
    device.nativeCompression = CompressionType::ATC;
    EXPECT_EQ(ScalabilityMgr::Probe(device, 0, 0).compressionType, CompressionType::ATC);
    // The vendor wins over the ATC answer still set in the description.
    device.graphicsDeviceVendor = "Intel";
    EXPECT_EQ(ScalabilityMgr::Probe(device, 0, 0).compressionType, CompressionType::DXT);
    device.platform = DevicePlatform::Desktop;
    // With the vendor no longer Intel, only the platform can be the cause of DXT.
    device.graphicsDeviceVendor = "Qualcomm";
    EXPECT_EQ(ScalabilityMgr::Probe(device, 0, 0).compressionType, CompressionType::DXT);
}

}  // namespace
}  // namespace GameLib
