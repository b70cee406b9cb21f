// contentpack: packs the game's content sources into bundles, the dependency manifest and
// the file list of the read-only assets directory (content/CMakeLists.txt runs it).
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/pack/Packer.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: contentpack --list <bundles.txt> --sources <folder> --generated <folder> --out <assets folder>\n";

}  // namespace

int main(int argc, char** argv) {
    // Options come in flag and value pairs. A repeated flag overwrites the earlier value, and
    // whatever follows a flag is taken as its value, even if it starts with "--".
    ContentPack::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Tested before the flag's name, so an unknown flag in last place is reported as needing a
        // value.
        if (i + 1 >= argc) {
            std::cerr << "contentpack: '" << flag << "' needs a value\n" << kUsage;
            return 2;
        }
        const char* value = argv[++i];
        if (flag == "--list")
            options.list = value;
        else if (flag == "--sources")
            options.sources = value;
        else if (flag == "--generated")
            options.generated = value;
        else if (flag == "--out")
            options.out = value;
        else {
            std::cerr << "contentpack: unknown option '" << flag << "'\n" << kUsage;
            return 2;
        }
    }
    // An empty value counts as a missing one. The generated folder is not checked here, so Pack
    // may receive it empty.
    if (options.list.empty() || options.sources.empty() || options.out.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    // Exit code 1 means packing failed; 2 is kept for a wrong command line.
    try {
        const engine::FileList list = ContentPack::Pack(options);
        std::cout << "contentpack: " << list.size() << " bundles in " << options.out.string() << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "contentpack: " << error.what() << "\n";
        return 1;
    }
}
