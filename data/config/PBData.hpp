#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "framework/audio/IAudioConfig.hpp"
#include "framework/data/IBaseData.hpp"
#include "framework/view/IUIPathConfig.hpp"

namespace GameLogic::Data {

// The config holder, registered as "LoadPBData": the config tables, the map table, the
// language texts built from the tables and the player's progress record shared with the save
// record. It is also the sound manager's and the screen manager's row provider.
//
// Lookups by id or key throw std::out_of_range naming the key and the table when there is no
// row; getMapPartConfig answers none instead, and getLanguage answers a placeholder text. Rows
// and tables handed out are the holder's own objects, alive until clear or destruction. Main
// thread only.
class PBData final : public GameLib::Data::IBaseData,
                     public GameLib::Audio::IAudioConfig,
                     public GameLib::View::IUIPathConfig {
public:
    template <class K, class V>
    using Table = GameLib::Wire::MapField<K, V>;
    using LanguageTexts = std::array<std::string, 16>;

    static inline const std::string name = "LoadPBData";
    // Where the map editor keeps its map table, under the persistent-data directory.
    static inline const std::string mapFileName = "/tmp/mapdatas.bytes";
    // The config tables' asset when the default configuration names none, and the built-in
    // map table's asset; the content validator checks that a bundle holds each.
    static constexpr std::string_view kConfigTablesPath = "assets/gamelogic/res/config/pb.bytes";
    static constexpr std::string_view kBuiltInMapDataPath = "assets/gamelogic/res/config/mapdatas.bytes";
    static constexpr std::array kTextAssetsChecked{kConfigTablesPath, kBuiltInMapDataPath};

    // The persistent-data directory is the host's (engine::Directories), taken at init.
    PBData() = default;
    // The persistent-data directory given, for tools and tests.
    explicit PBData(std::string persistentDataPath);
    ~PBData() override;
    PBData(const PBData&) = delete;
    PBData& operator=(const PBData&) = delete;

    // The config tables; two screens enumerate them directly.
    GameLib::Data::Configs configs;
    // The map table (map id -> map, in file order); the map editor changes it and writes it to
    // the map file.
    GameLib::Data::MapDatas mapDatas;

    std::string getName() const override { return name; }
    // Reads the config tables, installs this holder as the sound manager's configuration, takes
    // the volumes and the progress from the save record, reads the map data (the map file when it
    // holds a valid table, else the built-in one) and builds the language table. A config-tables
    // asset that is missing or does not parse, or built-in map data that does not parse, fails
    // here; the tables read before the failure stay.
    void init() override;
    // Drops the config tables; the map data, the language table and the progress stay.
    void clear() override;

    // The progress record; none until the game makes one or the save supplies it.
    const std::shared_ptr<GameProgressInfo>& GamePro() const { return _gamePro; }
    // Sets the progress record here and in the save record, so the next save writes it.
    void set_GamePro(std::shared_ptr<GameProgressInfo> value);
    // Writes the save record to the save file; fills nothing into the progress itself.
    void saveGameProgress();

    const GameLib::Data::AudioClipConfig& getAudioClipConfig(std::string_view key) override;
    const GameLib::Data::UIPathConfig& getUIPathConfig(std::string_view key) override;
    const GameLib::Data::LanguageConfig& getLanguageConfig(std::string_view key) const;
    // Whether the language table holds `key`.
    bool checkLangKey(std::string_view key) const;
    // The text of `key` in the current language (DataManager::langKey); for a key the table
    // lacks, "没有这个key：" + key + "的语言配置". A current language key that names no language
    // throws std::invalid_argument.
    std::string getLanguage(std::string_view key) const;

    const GameLib::Data::MonsterConfig& getMonsterConfig(std::int32_t id) const;
    const Table<std::int32_t, GameLib::Data::MonsterConfig>& getMonsters() const;
    const Table<std::int32_t, GameLib::Data::TowerConfig>& getTowers() const;
    const GameLib::Data::TowerConfig& GetTowerConfig(std::int32_t id) const;
    const GameLib::Data::SkillConfig& getSkillConfig(std::int32_t id) const;
    const Table<std::int32_t, GameLib::Data::SkillConfig>& getskills() const;
    const GameLib::Data::TechnologyConfig& getTechnologyConfig(std::int32_t id) const;
    const Table<std::int32_t, GameLib::Data::HeroConfig>& getHeroConfigs() const;
    const GameLib::Data::HeroConfig& getHeroConfig(std::int32_t id) const;
    const GameLib::Data::MapData& getMapData(std::int32_t id) const;
    std::int32_t getMapCount() const;
    // The scenery part of `key`, or none.
    const GameLib::Data::MapPartConfig* getMapPartConfig(std::string_view key) const;
    const Table<std::int32_t, GameLib::Data::PayInfoConfig>& GetPayInfoConfigs() const;
    const Table<std::int32_t, GameLib::Data::ShopInfoConfig>& GetShopInfoConfigs() const;
    const GameLib::Data::ShopInfoConfig& getShopInfoConfig(std::int32_t id) const;

    // The full path of the map file.
    std::string mapFilePath() const;
    // Whether a map of id `id` is in the built-in map table the content ships, read at init
    // whether or not the player's map file replaced it; false before init or without one. The
    // maps a player makes in the editor are the others.
    bool isBuiltInMap(std::int32_t id) const;
    bool hasBuiltInMaps() const { return !builtInMapIds_.empty(); }
    // Makes `ids` the built-in maps' (tests whose map table stands for the shipped one).
    void SetBuiltInMapIdsForTests(std::vector<std::int32_t> ids) { builtInMapIds_ = std::move(ids); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::string persistentDataPath() const;
    void loadConfigs();
    void takeSaveRecord();
    void loadMapDatas();
    std::optional<GameLib::Data::MapDatas> readMapFile(const std::string& path) const;
    void buildLanguageTable();

    std::shared_ptr<GameProgressInfo> _gamePro;
    std::unordered_map<std::string, LanguageTexts, TextHash, std::equal_to<>> _langs;
    std::optional<std::string> persistentDataPath_;
    std::vector<std::int32_t> builtInMapIds_;
};

}  // namespace GameLogic::Data
