// libFuzzer target: arbitrary bytes as a GameProgressInfo message.
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "fuzz/messages/RoundTrip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return MessageFuzz::RoundTrip<GameLogic::Data::GameProgressInfo>(data, size);
}
