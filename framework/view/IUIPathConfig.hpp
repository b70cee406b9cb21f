#pragma once

#include <string_view>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLib::View {

// Where the screen manager reads the screen-path table: a screen key's row names the object
// template of the screen. The config holder implements it; a row lives for the whole run. A key
// without a row throws std::out_of_range.
class IUIPathConfig {
public:
    virtual ~IUIPathConfig() = default;
    virtual const GameLib::Data::UIPathConfig& getUIPathConfig(std::string_view key) = 0;
};

}  // namespace GameLib::View
