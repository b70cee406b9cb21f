// libFuzzer target: arbitrary bytes as the body of a JSON socket frame. A body that is not a
// message is refused with an exception of the standard library; a message encodes to a frame
// whose length field states its body, and that body reads back as the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "framework/net/ClientSocket/FrameAssembler.hpp"
#include "framework/net/ClientSocket/JsonProtocol.hpp"

namespace {

using GameLib::Net::ClientSocket::FrameAssembler;
using GameLib::Net::ClientSocket::JsonGameMsg;
using GameLib::Net::ClientSocket::JsonProtocol;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonGameMsg message;
    try {
        message = JsonProtocol::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    JsonProtocol protocol;
    const std::vector<std::uint8_t> frame = protocol.encode(message);
    constexpr std::size_t kHeader = 12;
    if (frame.size() < kHeader ||
        FrameAssembler::ReadBigEndian(frame.data(), 8) != protocol.protocolHeader() ||
        FrameAssembler::ReadBigEndian(frame.data() + 8, 4) !=
            static_cast<std::int64_t>(frame.size() - kHeader))
        std::abort();
    const std::string_view body(reinterpret_cast<const char*>(frame.data() + kHeader),
                                frame.size() - kHeader);
    const JsonGameMsg again = JsonProtocol::Parse(body);
    if (again.msgID != message.msgID || again.msgBody != message.msgBody)
        std::abort();
    return 0;
}
