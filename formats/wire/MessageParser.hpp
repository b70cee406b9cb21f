#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "formats/wire/IMessage.hpp"
#include "formats/wire/InputStream.hpp"

namespace GameLib::Wire {

// Parses a whole byte array into a new message of a type known only at run time.
class IMessageParser {
public:
    virtual ~IMessageParser() = default;
    virtual std::unique_ptr<IMessage> ParseMessage(std::span<const std::uint8_t> data) const = 0;

protected:
    IMessageParser() = default;
};

// A message type's parser: makes an empty message through the type's factory and merges
// the whole input into it. Throws ParseError.
template <class T>
class MessageParser final : public IMessageParser {
public:
    using Factory = T (*)();

    explicit constexpr MessageParser(Factory factory) noexcept : factory_(factory) {}

    T ParseFrom(std::span<const std::uint8_t> data) const {
        T message = factory_();
        InputStream input(data);
        message.MergeFrom(input);
        return message;
    }

    T ParseFrom(std::string_view data) const {
        return ParseFrom(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
    }

    std::unique_ptr<IMessage> ParseMessage(std::span<const std::uint8_t> data) const override {
        return std::make_unique<T>(ParseFrom(data));
    }

private:
    Factory factory_;
};

}  // namespace GameLib::Wire
