#pragma once

#include <string>

namespace GameLib::Data {

// A named data store kept in the data layer's registry (DataManager). It lives in the framework
// so that screens can be handed a store without the framework depending on the data layer.
class IBaseData {
public:
    virtual ~IBaseData() = default;

    // The name the store is registered under.
    virtual std::string getName() const = 0;
    // Loads or builds the store's content; DataManager::addData calls it on registration.
    // A failure reaches the caller of addData.
    virtual void init() = 0;
    // Drops the content.
    virtual void clear() = 0;

protected:
    IBaseData() = default;
    IBaseData(const IBaseData&) = default;
    IBaseData& operator=(const IBaseData&) = default;
};

}  // namespace GameLib::Data
