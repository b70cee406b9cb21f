/*
 * Turns messages into frames and frame bodies back into messages, for Protocol Buffers and for
 * JSON. Both encoders produce a body and hand it to BuildFrame, so the two formats share one frame
 * layout. Both decoders publish their result through EventCenter and turn a parsing exception into
 * an error event, while encoding errors are thrown to the caller.
 */
#include <stdexcept>
#include <string>

#include "formats/wire/IMessage.hpp"
#include "formats/wire/ParseError.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/net/ClientSocket/GameSocketEvent.hpp"
#include "framework/net/ClientSocket/JsonProtocol.hpp"
#include "framework/net/ClientSocket/ProtobufProtocol.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib::Net::ClientSocket {

using Event::EventCenter;
using ProtobufGameMsg = ::GameLib::Net::ProtobufProtocol::ProtobufGameMsg;

// The magic fills bytes 0 to 7, the length bytes 8 to 11, and the body starts at 12. A 5-byte body
// gives a 17-byte frame whose length field reads 5, since the field leaves out the 12 bytes before
// the body.
std::vector<std::uint8_t> BuildFrame(std::int64_t magic, std::span<const std::uint8_t> body) {
    // Leaves room for those 12 bytes, so the frame size and each write position fit a signed
    // 32-bit integer.
    if (body.size() > static_cast<std::size_t>(INT32_MAX - 12))
        throw std::length_error("frame body too large");
    std::vector<std::uint8_t> frame(body.size() + 12);
    std::int32_t pos = Utils::LibUtil::writeLong(frame, 0, magic);
    pos = Utils::LibUtil::writeInt(frame, pos, static_cast<std::int32_t>(body.size()));
    Utils::LibUtil::writeBytes(frame, pos, body);
    return frame;
}

void ProtobufProtocol::decode(const std::vector<std::uint8_t>& buffer) {
    ProtobufGameMsg message;
    try {
        message = ProtobufGameMsg::Parser().ParseFrom(std::span<const std::uint8_t>(buffer));
    } catch (const std::exception& e) {
        EventCenter::dispatchEvent(GameSocketEvent::ProtocolDecodeError, ProtocolDecodeFailure{e.what()});
        return;
    }
    // Dispatched outside the try block, so an exception from a listener is not reported as a
    // decode error.
    EventCenter::dispatchEvent(GameSocketEvent::ProtobufProtocolDecode, message);
}

std::vector<std::uint8_t> ProtobufProtocol::encode(const std::any& data) {
    std::vector<std::uint8_t> body;
    // any_cast matches the exact stored type. A pointer must be stored as const Wire::IMessage*; a
    // pointer to a concrete message type, or a null pointer, ends in the exception.
    if (const auto* message = std::any_cast<ProtobufGameMsg>(&data))
        body = message->ToByteArray();
    else if (const auto* any = std::any_cast<const Wire::IMessage*>(&data); any && *any)
        body = (*any)->ToByteArray();
    else
        throw std::invalid_argument("ProtobufProtocol.encode needs a Protocol Buffers message");
    return BuildFrame(protocolHeader_, body);
}

// Both members are optional: a missing msgBody stays JSON null, and a missing or null msgID stays
// 0. Other members are ignored.
JsonGameMsg JsonProtocol::Parse(std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text);  // throws on text that is not JSON
    if (!root.is_object())
        throw std::runtime_error("a JSON message must be an object");
    JsonGameMsg message;
    if (auto it = root.find("msgBody"); it != root.end())
        message.msgBody = *it;
    if (auto it = root.find("msgID"); it != root.end() && !it->is_null()) {
        if (!it->is_number_integer())
            throw std::runtime_error("msgID must be an integer");
        std::int64_t id = it->get<std::int64_t>();
        // Checked before the narrowing cast, so an id such as 4294967297 is rejected instead of
        // turning into 1.
        if (id < INT32_MIN || id > INT32_MAX)
            throw std::runtime_error("msgID does not fit 32 bits");
        message.msgID = static_cast<std::int32_t>(id);
    }
    return message;
}

void JsonProtocol::decode(const std::vector<std::uint8_t>& buffer) {
    JsonGameMsg message;
    try {
        message = Parse(std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
    } catch (const std::exception& e) {
        EventCenter::dispatchEvent(GameSocketEvent::ProtocolDecodeError, ProtocolDecodeFailure{e.what()});
        return;
    }
    EventCenter::dispatchEvent(GameSocketEvent::JsonProtocolDecode, message);
}

// A JsonGameMsg is wrapped in an object with its two members, whereas a plain JSON value is sent
// as it stands, without a check that Parse would accept it on the other side.
std::vector<std::uint8_t> JsonProtocol::encode(const std::any& data) {
    nlohmann::json root;
    if (const auto* message = std::any_cast<JsonGameMsg>(&data))
        root = {{"msgBody", message->msgBody}, {"msgID", message->msgID}};
    else if (const auto* value = std::any_cast<nlohmann::json>(&data))
        root = *value;
    else
        throw std::invalid_argument("JsonProtocol.encode needs a JsonGameMsg or a JSON value");
    std::string text = root.dump();
    return BuildFrame(protocolHeader_,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace GameLib::Net::ClientSocket
