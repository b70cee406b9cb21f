/*
 * Loads the config tables, the map table and the language texts at init, then answers lookups from
 * them. loadConfigs fills configs, from which buildLanguageTable copies the texts into a map of
 * its own, while loadMapDatas chooses between the player's map file and the shipped table. Apart
 * from map parts, single config and map rows are fetched through RowOf, which throws when there is
 * none. Volumes and progress come from the save store in DataManager, so that store has to be
 * registered before init runs.
 */
#include "data/config/PBData.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "data/store/DataManager.hpp"
#include "data/store/DefaultConfigKey.hpp"
#include "data/store/GameData.hpp"
#include "data/store/LanguageType.hpp"
#include "data/store/StorageData.hpp"
#include "engine/core/AtomicFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/host/Directories.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/assets/TextAsset.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/view/UIManager.hpp"

namespace GameLogic::Data {
namespace {

using GameLib::Data::DataManager;

// The row of `key`, or std::out_of_range naming the key and the table: callers treat a missing
// row as a broken build, and the message tells which row to add.
template <class K, class V, class Key>
const V& RowOf(const GameLib::Wire::MapField<K, V>& table, const Key& key, std::string_view tableName) {
    // The reference returned below points into the table itself, so replacing the table, as
    // loadConfigs and clear do with configs, ends its validity.
    const V* row = table.find(key);
    if (row == nullptr)
        throw std::out_of_range(fmt::format("no row for the key '{}' in {}", key, tableName));
    return *row;
}

// Null both when the store is not registered and when its BinEncoding is not a GameData. The
// record is looked up on each call and stays the store's; callers must not keep or delete it.
GameLib::Data::GameData* SaveRecord() {
    auto* store = DataManager::getData<GameLib::Data::StorageData>(DataManager::localStorageDataName);
    if (store == nullptr)
        return nullptr;
    return dynamic_cast<GameLib::Data::GameData*>(store->BinEncoding);
}

// An empty file gives an empty vector, not an error; readMapFile relies on that to tell an empty
// table from a broken one. A file that cannot be opened throws.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("cannot read the map file '{}'", path));
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("cannot read the map file '{}'", path));
    return bytes;
}

}  // namespace

PBData::PBData(std::string persistentDataPath) : persistentDataPath_(std::move(persistentDataPath)) {}

// Each pointer is cleared only if it still names this object, so a holder installed later stays in
// place. The casts pick the matching base, whose address can differ from that of the PBData.
PBData::~PBData() {
    // The sound and screen managers keep plain pointers; they must not outlive the rows.
    if (GameLib::Audio::AudioManager::configs == static_cast<GameLib::Audio::IAudioConfig*>(this))
        GameLib::Audio::AudioManager::configs = nullptr;
    if (GameLib::View::UIManager::UiPathsConfig == static_cast<GameLib::View::IUIPathConfig*>(this))
        GameLib::View::UIManager::UiPathsConfig = nullptr;
}

// A path given to the constructor wins, even an empty one; otherwise the host's directory is asked
// for on each call.
std::string PBData::persistentDataPath() const {
    return persistentDataPath_ ? *persistentDataPath_ : engine::Directories::persistentDataPath();
}

// mapFileName starts with a slash, so plain joining works: "/data" gives
// "/data/tmp/mapdatas.bytes". loadMapDatas creates that same "/tmp" directory, so the two must
// change together.
std::string PBData::mapFilePath() const {
    return persistentDataPath() + mapFileName;
}

// The tables come first: if they fail to load, the managers are not pointed here, and the language
// table at the end is built from them. A failure in a later step leaves both managers pointing at
// this holder until it is destroyed.
void PBData::init() {
    loadConfigs();
    GameLib::Audio::AudioManager::configs = this;
    GameLib::View::UIManager::UiPathsConfig = this;
    takeSaveRecord();
    loadMapDatas();
    buildLanguageTable();
}

// Afterwards row getters over configs throw and the table getters hand out empty tables, while
// getLanguage and getMapData still answer. The managers keep their pointers to this holder.
void PBData::clear() {
    configs = GameLib::Data::Configs{};
}

void PBData::loadConfigs() {
    std::optional<std::string> path =
        DataManager::getDefaultConfigValueByKey(GameLib::Data::DefaultConfigKey::pbPath);
    // An absent entry and an empty one are treated alike: both fall back to the built-in path.
    if (!path || path->empty()) {
        path = std::string(kConfigTablesPath);
        engine::Log::Debug("游戏配置文件 pb.bytes 路径没有在默认配置文件里设置 现在取用默认配置：" + *path);
    }
    const auto asset = GameLib::Assets::AssetBundleLoader::Load<GameLib::Assets::TextAsset>(nullptr, *path);
    if (!asset)
        throw GameLib::Assets::AssetLoadError(
            fmt::format("the config tables '{}' are not in the content", *path));
    // Parsed whole before it replaces anything, so a bad asset leaves the tables as they were.
    configs = GameLib::Data::Configs::Parser().ParseFrom(asset->bytes());
}

void PBData::takeSaveRecord() {
    GameLib::Data::GameData* record = SaveRecord();
    if (record == nullptr)
        throw std::logic_error(fmt::format("the config holder needs the save store '{}' registered first",
                                           DataManager::localStorageDataName));
    GameLib::Audio::AudioManager::musicVolume = record->bgV;
    GameLib::Audio::AudioManager::soundVolume = record->soundV;
    // The progress object is shared, not copied, so changes made through GamePro() are in the
    // record when it is next saved. The volumes above are plain copies.
    _gamePro = record->gamePro;
}

// No value means "use the built-in maps" and covers three cases: no file, an empty file and one
// that does not decode. A file that exists but cannot be opened throws instead.
std::optional<GameLib::Data::MapDatas> PBData::readMapFile(const std::string& path) const {
    if (!std::filesystem::exists(path))
        return std::nullopt;
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    // The editor writes an empty table as zero bytes: the file stays and the built-in maps apply.
    if (bytes.empty())
        return std::nullopt;
    try {
        return GameLib::Data::MapDatas::Parser().ParseFrom(bytes);
    } catch (const std::exception& error) {
        // The player's own maps: kept for a person to look at, never silently deleted.
        const std::error_code moved = engine::AtomicFile::MoveAsideAsBad(path);
        // An error_code is true when it holds an error, so this branch is the failed move. The
        // file then stays in place and is met again at the next start; after a successful move the
        // next start finds none.
        if (moved)
            engine::Log::Error(
                fmt::format("the map file '{}' does not decode ({}) and cannot be moved aside: {}", path,
                            error.what(), moved.message()));
        else
            engine::Log::Warning(fmt::format("the map file '{}' does not decode ({}); kept as '{}'", path,
                                             error.what(), engine::AtomicFile::BadPath(path)));
        return std::nullopt;
    }
}

void PBData::loadMapDatas() {
    std::filesystem::create_directories(persistentDataPath() + "/tmp");
    // The editor rewrites the map file atomically; a game killed in the middle leaves the
    // temporary file beside it.
    engine::AtomicFile::RemoveLeftovers(mapFilePath());
    std::optional<GameLib::Data::MapDatas> fromFile = readMapFile(mapFilePath());
    // Read also beside the player's file, to tell the player's own maps from the shipped ones.
    GameLib::Data::MapDatas builtIn;
    // Without a usable player file the built-in asset is always tried. With one, it is loaded only
    // if a bundle is known for it, so its absence does no harm. A missing or empty asset leaves
    // builtIn empty, but one that does not parse throws even when the player's file is good.
    if (!fromFile || GameLib::Assets::AssetBundleLoader::BundlePathOf(kBuiltInMapDataPath)) {
        const auto asset = GameLib::Assets::AssetBundleLoader::Load<GameLib::Assets::TextAsset>(
            nullptr, kBuiltInMapDataPath);
        if (asset && !asset->bytes().empty())
            builtIn = GameLib::Data::MapDatas::Parser().ParseFrom(asset->bytes());
    }
    builtInMapIds_.clear();
    // Collected before builtIn may be moved from below. The id stored in the map is taken, not the
    // table key.
    for (const auto& [key, map] : builtIn.Data())
        builtInMapIds_.push_back(map.Id());
    // The tables are not merged. With 2 maps in the file and 30 shipped, getMapCount gives 2 while
    // isBuiltInMap still knows all 30 ids.
    mapDatas = fromFile ? std::move(*fromFile) : std::move(builtIn);
}

// Compares ids only, so a shipped map changed in the editor under its old id still counts as built
// in.
bool PBData::isBuiltInMap(std::int32_t id) const {
    return std::find(builtInMapIds_.begin(), builtInMapIds_.end(), id) != builtInMapIds_.end();
}

// The texts are copied, which is why they survive clear(). A column left out of the list below
// would still compile and shift or empty the texts after it, so the list, LanguageTexts and
// LanguageType must change together.
void PBData::buildLanguageTable() {
    _langs.clear();
    for (const auto& [key, row] : configs.LanguageConfigs()) {
        // Column order is LanguageType order, so a language's value indexes its text.
        LanguageTexts texts{row.ZHCN(), row.EN(), row.DE(), row.FR(),  row.IT(), row.ES(),
                            row.RU(),   row.TR(), row.TH(), row.ID(),  row.VI(), row.JA(),
                            row.KO(),   row.AR(), row.PT(), row.ZHTW()};
        _langs.insert_or_assign(key, std::move(texts));
    }
}

void PBData::set_GamePro(std::shared_ptr<GameProgressInfo> value) {
    // The record gets its copy before value is moved from; the other order would store a null
    // pointer there. Without a record only this holder changes.
    if (GameLib::Data::GameData* record = SaveRecord())
        record->gamePro = value;
    _gamePro = std::move(value);
}

void PBData::saveGameProgress() {
    auto* store = DataManager::getData<GameLib::Data::StorageData>(DataManager::localStorageDataName);
    if (store == nullptr)
        throw std::logic_error(
            fmt::format("the save store '{}' is not registered", DataManager::localStorageDataName));
    store->save();
}

const GameLib::Data::AudioClipConfig& PBData::getAudioClipConfig(std::string_view key) {
    return RowOf(configs.AudioClipConfigs(), key, "AudioClipConfigs");
}

const GameLib::Data::UIPathConfig& PBData::getUIPathConfig(std::string_view key) {
    return RowOf(configs.UIPathConfigs(), key, "UIPathConfigs");
}

// Reads the row from configs, unlike getLanguage, which reads the copied texts, so after clear()
// this throws while getLanguage still finds the key.
const GameLib::Data::LanguageConfig& PBData::getLanguageConfig(std::string_view key) const {
    return RowOf(configs.LanguageConfigs(), key, "LanguageConfigs");
}

// TextHash and std::equal_to<> are transparent, so the string_view is looked up without building a
// std::string.
bool PBData::checkLangKey(std::string_view key) const {
    return _langs.find(key) != _langs.end();
}

std::string PBData::getLanguage(std::string_view key) const {
    const auto found = _langs.find(key);
    // Checked before the language key, so an unknown text key gives the placeholder even when the
    // current language is invalid.
    if (found == _langs.end())
        return "没有这个key：" + std::string(key) + "的语言配置";
    const std::optional<LanguageType> language = LanguageTypeFromKey(DataManager::langKey);
    if (!language)
        throw std::invalid_argument(
            fmt::format("the language key '{}' names no language", DataManager::langKey));
    // The value 1 picks the second column, EN. The index is not range-checked, so LanguageType
    // values must stay below 16.
    return found->second[static_cast<std::size_t>(*language)];
}

const GameLib::Data::MonsterConfig& PBData::getMonsterConfig(std::int32_t id) const {
    return RowOf(configs.MonsterConfigs(), id, "MonsterConfigs");
}

const PBData::Table<std::int32_t, GameLib::Data::MonsterConfig>& PBData::getMonsters() const {
    return configs.MonsterConfigs();
}

const PBData::Table<std::int32_t, GameLib::Data::TowerConfig>& PBData::getTowers() const {
    return configs.TowerConfigs();
}

const GameLib::Data::TowerConfig& PBData::GetTowerConfig(std::int32_t id) const {
    return RowOf(configs.TowerConfigs(), id, "TowerConfigs");
}

const GameLib::Data::SkillConfig& PBData::getSkillConfig(std::int32_t id) const {
    return RowOf(configs.SkillConfigs(), id, "SkillConfigs");
}

const PBData::Table<std::int32_t, GameLib::Data::SkillConfig>& PBData::getskills() const {
    return configs.SkillConfigs();
}

const GameLib::Data::TechnologyConfig& PBData::getTechnologyConfig(std::int32_t id) const {
    return RowOf(configs.TechnologyConfigs(), id, "TechnologyConfigs");
}

const PBData::Table<std::int32_t, GameLib::Data::HeroConfig>& PBData::getHeroConfigs() const {
    return configs.HeroConfigs();
}

const GameLib::Data::HeroConfig& PBData::getHeroConfig(std::int32_t id) const {
    return RowOf(configs.HeroConfigs(), id, "HeroConfigs");
}

const GameLib::Data::MapData& PBData::getMapData(std::int32_t id) const {
    return RowOf(mapDatas.Data(), id, "the map table");
}

// The size of the table in use, not its highest id; ids may have gaps, so counting up to it is no
// way to enumerate the maps.
std::int32_t PBData::getMapCount() const {
    return static_cast<std::int32_t>(mapDatas.Data().size());
}

const GameLib::Data::MapPartConfig* PBData::getMapPartConfig(std::string_view key) const {
    return configs.MapPartConfigs().find(key);
}

const PBData::Table<std::int32_t, GameLib::Data::PayInfoConfig>& PBData::GetPayInfoConfigs() const {
    return configs.PayInfoConfigs();
}

const PBData::Table<std::int32_t, GameLib::Data::ShopInfoConfig>& PBData::GetShopInfoConfigs() const {
    return configs.ShopInfoConfigs();
}

const GameLib::Data::ShopInfoConfig& PBData::getShopInfoConfig(std::int32_t id) const {
    return RowOf(configs.ShopInfoConfigs(), id, "ShopInfoConfigs");
}

}  // namespace GameLogic::Data
