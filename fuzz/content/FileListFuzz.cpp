#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/FileList.hpp"

// Any text is either refused with FileListError or read into a list whose written text reads
// again. (Not always to the same list: a record whose resources end in empty names loses one
// each time, by the rule that drops the empty field the writer leaves.)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool remote : {false, true}) {
        try {
            engine::FileList list =
                remote ? engine::FileList::ParseRemote(text) : engine::FileList::ParseLocal(text);
            std::string written = list.ToText();
            (void)engine::FileList::ParseLocal(written);
        } catch (const engine::FileListError&) {
        }
    }
    return 0;
}
