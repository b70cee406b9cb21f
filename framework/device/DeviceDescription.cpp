/*
 * Builds a description of the host from POSIX sysconf and the C++ thread library, leaving the
 * graphics fields at their defaults.
 */
#include "framework/device/DeviceDescription.hpp"

#include <unistd.h>

#include <thread>

namespace GameLib {

DeviceDescription DeviceDescription::ThisMachine() {
    DeviceDescription device;
    device.platform = DevicePlatform::Desktop;
    device.deviceType = "Desktop";
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, and then the size stays 0; 2097152 pages of 4096 bytes give
    // 8192.
    if (pages > 0 && pageSize > 0)
        device.systemMemorySize =
            static_cast<std::int32_t>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    const unsigned processors = std::thread::hardware_concurrency();
    device.processorCount = processors > 0 ? static_cast<std::int32_t>(processors) : 1;
    return device;
}

}  // namespace GameLib
