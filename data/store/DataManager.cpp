/*
 * Starts the data layer and keeps its stores in a static list of names and shared pointers,
 * searched from the front. init builds the save store around a fresh record and registers it
 * through addData, which runs the store's own init; the language key is then taken from the
 * record, the default configuration is read, and the event goes out last, when listeners can use
 * both.
 */
#include "data/store/DataManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "data/store/LanguageType.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/host/Directories.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib::Data {
namespace {

constexpr const char* kSaveFileName = "tmp.trn";

}  // namespace

void DataManager::init() {
    init(engine::Directories::persistentDataPath(), engine::Directories::assetsPath());
}

void DataManager::init(const std::string& persistentDataPath, const std::string& assetsPath) {
    sd = std::make_shared<StorageData>(localStorageDataName, kSaveFileName, persistentDataPath);
    gd = std::make_shared<GameData>();
    // The store gets a plain pointer and no share of the record, so gd must outlive its use. It is
    // set before addData, whose call to the store's init needs somewhere to decode the save.
    sd->BinEncoding = gd.get();
    addData(sd);
    takeLanguageKey();
    loaderConfig(assetsPath);
    GameLib::Event::EventCenter::dispatchEvent(AddDataEvent);
}

void DataManager::takeLanguageKey() {
    if (gd->langKey.empty()) {
        // The record keeps its empty key, so the system's language is asked for again at the next
        // init if the save still holds none.
        langKey = GameLib::Utils::LibUtil::getSystemLanguage();
        return;
    }
    if (!GameLogic::Data::LanguageTypeFromKey(gd->langKey)) {
        // No text column answers an unknown key, so the game runs in the fresh record's
        // language; the record keeps the key, which a build that knows the language reads again.
        engine::Log::Warning(
            fmt::format("the saved language key '{}' names no language; running in 'zh' and keeping the key",
                        gd->langKey));
        langKey = "zh";
        return;
    }
    langKey = gd->langKey;
}

void DataManager::loaderConfig(const std::string& assetsPath) {
    defaultConfig.parseUrl(fmt::format("{0}/{1}", assetsPath, defaultConfigName));
}

void DataManager::addData(std::shared_ptr<IBaseData> data) {
    if (!data)
        throw std::invalid_argument("data");
    // The reference and the name are both taken before `data` is moved into the registry. init
    // runs last, so the store can already be found by name while it starts.
    IBaseData& store = *data;
    std::string name = store.getName();
    const auto found =
        std::find_if(datas.begin(), datas.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != datas.end())
        found->second = std::move(data);
    else
        datas.emplace_back(std::move(name), std::move(data));
    store.init();
}

IBaseData* DataManager::getData(std::string_view key) {
    const auto found =
        std::find_if(datas.begin(), datas.end(), [&](const auto& entry) { return entry.first == key; });
    return found == datas.end() ? nullptr : found->second.get();
}

void DataManager::removeData(std::string_view key) {
    const auto found =
        std::find_if(datas.begin(), datas.end(), [&](const auto& entry) { return entry.first == key; });
    if (found == datas.end())
        return;
    // This share keeps the store alive through its clear and for the second search, which compares
    // pointers because a changed list would invalidate `found`.
    const std::shared_ptr<IBaseData> store = found->second;
    store->clear();
    datas.erase(
        std::find_if(datas.begin(), datas.end(), [&](const auto& entry) { return entry.second == store; }));
}

void DataManager::clear() {
    const auto stores = datas;  // a store's clear may touch the registry
    for (const auto& entry : stores)
        entry.second->clear();
    datas.clear();
}

std::vector<std::string> DataManager::dataNames() {
    std::vector<std::string> names;
    for (const auto& entry : datas)
        names.push_back(entry.first);
    return names;
}

std::optional<std::string> DataManager::getDefaultConfigValueByKey(std::string_view key) {
    return defaultConfig.valueOf(key);
}

}  // namespace GameLib::Data

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Data, "GameLib::Data::DataManager", [] {
        using GameLib::Data::DataManager;
        // The stores are cleared while sd and gd still exist; sd then goes before gd because the
        // store points to the record.
        DataManager::clear();
        DataManager::langKey = "zh";
        DataManager::defaultConfig = {};
        DataManager::sd.reset();
        DataManager::gd.reset();
    });

}  // namespace
