#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/BundleManifest.hpp"

// Any text is refused or read; what is read writes a text that reads back to the same bundles
// and dependencies; dependency walks end even on cycles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::BundleManifest manifest;
    try {
        manifest = engine::BundleManifest::Parse(text);
    } catch (const engine::BundleManifestError&) {
        return 0;
    }
    (void)manifest.Problems();
    // Outside the refusal above: a written manifest that fails to read back is a fault.
    const engine::BundleManifest again = engine::BundleManifest::Parse(manifest.ToText());
    if (again.BundleNames() != manifest.BundleNames())
        std::abort();
    for (const std::string& name : manifest.BundleNames())
        if (again.DirectDependencies(name) != manifest.DirectDependencies(name))
            std::abort();
    for (std::string_view name : {"android", "config", "test/panel", ""})
        (void)manifest.AllDependencies(name);
    return 0;
}
