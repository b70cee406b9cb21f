// libFuzzer target: arbitrary bytes as a ProtobufGameMsg message.
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "fuzz/messages/RoundTrip.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return MessageFuzz::RoundTrip<GameLib::Net::ProtobufProtocol::ProtobufGameMsg>(data, size);
}
