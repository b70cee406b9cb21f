#pragma once

namespace GameLib::Data {
class PayInfoConfig;
class ShopInfoConfig;
}  // namespace GameLib::Data

// One row of the shop: the free-diamond offer (payInfo) or goods (shopInfo); exactly one is set.
// The rows point into the config holder's tables, which live for the whole run.
struct ShopData {
    const GameLib::Data::PayInfoConfig* payInfo = nullptr;
    const GameLib::Data::ShopInfoConfig* shopInfo = nullptr;
};
