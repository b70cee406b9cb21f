/*
 * Builds a small content tree in a temporary folder, packs it into bundles and runs the validator
 * on the result. The constructor writes the source files at once but keeps the tables, the default
 * configuration and the bundle list in memory, where a test can still change them. Pack then
 * encodes and writes those, runs the packer and returns the folder that ValidateAssets reads, so a
 * change to them after Pack takes effect only with another Pack. Names supplies the names that
 * match this tree, and Mentions searches the reported problems.
 */
#include "tests/content/ContentFixture.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <iostream>

#include "tools/pack/Packer.hpp"

namespace ContentCheck {
namespace fs = std::filesystem;
namespace {

// Static storage keeps the spans that Names hands out valid even after the fixture is gone.
constexpr std::array<std::string_view, 1> kFixtureScreens{"testui"};
constexpr std::array<std::string_view, 1> kFixtureSounds{"click"};
constexpr std::array<std::string_view, 1> kFixtureTexts{"hello"};

std::string Bytes(const GameLib::Wire::IMessage& message) {
    const std::vector<std::uint8_t> bytes = message.ToByteArray();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

GameLib::Data::LanguageConfig FullTextRow(const std::string& key) {
    GameLib::Data::LanguageConfig row;
    row.set_Key(key);
    row.set_ZHCN("你好");
    row.set_EN("Hello");
    row.set_DE("Hallo");
    row.set_FR("Bonjour");
    row.set_IT("Ciao");
    row.set_ES("Hola");
    row.set_RU("Привет");
    row.set_TR("Merhaba");
    row.set_TH("สวัสดี");
    row.set_ID("Halo");
    row.set_VI("Xin chào");
    row.set_JA("こんにちは");
    row.set_KO("안녕하세요");
    row.set_AR("مرحبا");
    row.set_PT("Olá");
    row.set_ZHTW("你好");
    return row;
}

ContentFixture::ContentFixture()
    : sources_(fs::path(folder_.path()) / "sources"),
      generated_(fs::path(folder_.path()) / "generated"),
      assets_(fs::path(folder_.path()) / "assets") {
    // The line feed at the end lets a test append a line; a key given again that way overrides the
    // earlier value.
    defaultConfig =
        "cdnPath=local\neditorLoadCND=false\npbPath=assets/gamelogic/res/config/pb.bytes\ngameProVersion=1\n";
    // The two @build entries are the tables that Pack encodes into the generated folder just
    // before packing.
    bundleList =
        "bundle config\n"
        "assets/gamelogic/res/config/pb.bytes @build/pb.bytes\n"
        "assets/gamelogic/res/config/mapdatas.bytes @build/mapdatas.bytes\n"
        "bundle sounds\n"
        "assets/gamelogic/res/audio/click.wav sounds/click.tone\n"
        "bundle ui needs sounds\n"
        "assets/gamelogic/res/prefab/ui/testui.json ui/testui.json\n";
    AddSource("sounds/click.tone", "note 440 20 0.5\n");
    AddSource("ui/testui.json", R"({"name": "TestUI", "children": [{"name": "Title"}]})");

    configs.LanguageConfigs().Set("hello", FullTextRow("hello"));
    GameLib::Data::AudioClipConfig click;
    click.set_Key("click");
    click.set_Volume(1);
    click.Files().push_back("assets/gamelogic/res/audio/click.wav");
    configs.AudioClipConfigs().Set("click", click);
    GameLib::Data::UIPathConfig screen;
    screen.set_Key("testui");
    screen.set_Path("assets/gamelogic/res/prefab/ui/testui.json");
    configs.UIPathConfigs().Set("testui", screen);
}

void ContentFixture::AddSource(const std::string& relativePath, std::string_view text) {
    WriteText(sources_ / relativePath, text);
}

fs::path ContentFixture::Pack() {
    WriteText(fs::path(folder_.path()) / "bundles.txt", bundleList);
    WriteText(generated_ / "pb.bytes", Bytes(configs));
    WriteText(generated_ / "mapdatas.bytes", Bytes(maps));
    ContentPack::Pack({fs::path(folder_.path()) / "bundles.txt", sources_, generated_, assets_});
    // The default configuration is in no bundle, so it goes into the assets folder as a plain
    // file.
    WriteText(assets_ / "defaultConfig.bytes", defaultConfig);
    return assets_;
}

CodeNames ContentFixture::Names() const {
    // The default-configuration keys, text assets and language key families and fields stay the
    // code's own. A test that adds a monster or tower row must therefore add the texts composed
    // from its id too.
    CodeNames names = CodeNames::FromCode();
    names.screenKeys = kFixtureScreens;
    names.soundKeys = kFixtureSounds;
    names.languageKeys = kFixtureTexts;
    names.templatePaths = {};
    names.spriteSets = {};
    names.effectPaths = {};
    names.activeSkillIds = {};
    return names;
}

Problems ContentFixture::PackAndValidate() {
    return ValidateAssets(Pack(), Names());
}

bool Mentions(const Problems& problems, std::string_view part) {
    for (const std::string& problem : problems) {
        if (problem.find(part) != std::string::npos)
            return true;
    }
    // The list is printed whenever nothing matches, also for a caller that expects no match.
    std::cerr << "no problem mentions '" << part << "'; the problems were:\n";
    for (const std::string& problem : problems)
        std::cerr << "  " << problem << "\n";
    return false;
}

}  // namespace ContentCheck
