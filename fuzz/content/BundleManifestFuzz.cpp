#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/BundleManifest.hpp"

// Any text is refused or read; dependency walks end even on cycles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::BundleManifest manifest = engine::BundleManifest::Parse(text);
        (void)manifest.Problems();
        engine::BundleManifest again = engine::BundleManifest::Parse(manifest.ToText());
        (void)again;
        for (std::string_view name : {"android", "config", "test/panel", ""})
            (void)manifest.AllDependencies(name);
    } catch (const engine::BundleManifestError&) {
    }
    return 0;
}
