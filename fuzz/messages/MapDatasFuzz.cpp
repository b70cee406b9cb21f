// libFuzzer target: arbitrary bytes as a MapDatas message.
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "fuzz/messages/RoundTrip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return MessageFuzz::RoundTrip<GameLib::Data::MapDatas>(data, size);
}
