#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace GameLib::Net::ClientSocket {

// A JSON socket message: {"msgBody": <any JSON value>, "msgID": <int32>}. The body keeps
// whatever JSON the peer sent, since it has no type of its own.
struct JsonGameMsg {
    nlohmann::json msgBody;
    std::int32_t msgID = 0;
};

}  // namespace GameLib::Net::ClientSocket
