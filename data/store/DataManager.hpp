#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/store/Config.hpp"
#include "data/store/GameData.hpp"
#include "data/store/StorageData.hpp"
#include "framework/data/IBaseData.hpp"

namespace GameLib::Data {

// The data layer's entry point: the registry of named data stores, the default configuration
// ("defaultConfig.bytes" in the read-only assets directory) and the current language key.
// Static, for the whole run; main thread only.
class DataManager final {
public:
    DataManager() = delete;

    // Dispatched, with no data, at the end of init.
    static inline const std::string AddDataEvent = "AddDataEvent";
    // The current language key: a LanguageType name.
    static inline std::string langKey = "zh";
    static inline const std::string localStorageDataName = "localStorageData";
    static inline Config defaultConfig;
    static inline const std::string defaultConfigName = "defaultConfig.bytes";
    // The save store and the save record it encodes, set by init; the store is also in the
    // registry (the same object).
    static inline std::shared_ptr<StorageData> sd;
    static inline std::shared_ptr<GameData> gd;

    // Registers the save store and reads the save ("<persistent data>/tmp/tmp.trn"), takes the
    // language key from it (an empty one: the system's; one that names no language: "zh", while
    // the record keeps it), reads the default configuration and dispatches AddDataEvent. The
    // directories are the host's (engine::Directories).
    static void init();
    // The same with the directories given (tools and tests).
    static void init(const std::string& persistentDataPath, const std::string& assetsPath);

    // Registers `data` under its name (in place of a store registered under it, which is not
    // cleared; else at the end) and runs its init. A failure of init reaches the caller and the
    // store stays registered.
    static void addData(std::shared_ptr<IBaseData> data);
    // The store registered under `key`, or null.
    static IBaseData* getData(std::string_view key);
    template <class T>
    static T* getData(std::string_view key) {
        return dynamic_cast<T*>(getData(key));
    }
    // Clears and unregisters the store of `key`; nothing when none is registered.
    static void removeData(std::string_view key);
    // Clears every store in registry order, then empties the registry.
    static void clear();
    // The names in registry order.
    static std::vector<std::string> dataNames();

    // The default configuration's value of `key`, or none.
    static std::optional<std::string> getDefaultConfigValueByKey(std::string_view key);

private:
    static void loaderConfig(const std::string& assetsPath);
    static void takeLanguageKey();

    static inline std::vector<std::pair<std::string, std::shared_ptr<IBaseData>>> datas;
};

}  // namespace GameLib::Data
