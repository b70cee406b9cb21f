#pragma once

#include <stdexcept>

namespace GameLib::Assets {

// Content that cannot be handed out: a resource no bundle holds, a bundle file that is missing
// or damaged, an entry of the wrong kind. The message names the resource path and the bundle.
class AssetLoadError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace GameLib::Assets
