#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/assets/FileList.hpp"

// Any text is either refused with FileListError or read into a list whose written text (what
// the update stores) reads back, as the stored list, to the same records in the same order.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool remote : {false, true}) {
        engine::FileList list;
        try {
            list = remote ? engine::FileList::ParseRemote(text) : engine::FileList::ParseLocal(text);
        } catch (const engine::FileListError&) {
            continue;
        }
        // Outside the refusal above: a written list that fails to read back is a fault.
        const engine::FileList again = engine::FileList::ParseLocal(list.ToText());
        if (again.Records() != list.Records())
            std::abort();
    }
    return 0;
}
