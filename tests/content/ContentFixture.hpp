#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "tests/content/ContentChecks.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/TempDir.hpp"

namespace ContentCheck {

using wx_test::ReadText;
using wx_test::WriteText;

// A small, valid content tree that a test changes before packing it: a config bundle, a
// sound bundle and a screen bundle that needs the sounds. Names() are the names its "code"
// asks for: the sound "click", the screen "testui" and the text "hello".
class ContentFixture final {
public:
    ContentFixture();

    GameLib::Data::Configs configs;
    GameLib::Data::MapDatas maps;
    std::string defaultConfig;
    std::string bundleList;

    // A source file, relative to the fixture's source folder.
    void AddSource(const std::string& relativePath, std::string_view text);
    // Writes the sources and the encoded tables, packs them and returns the assets folder.
    std::filesystem::path Pack();
    const std::filesystem::path& assets() const { return assets_; }
    const std::filesystem::path& sources() const { return sources_; }
    CodeNames Names() const;
    // Packs and validates.
    Problems PackAndValidate();

private:
    wx_test::TempDir folder_{"wx-content"};
    std::filesystem::path sources_;
    std::filesystem::path generated_;
    std::filesystem::path assets_;
};

// A language row with all sixteen columns set to distinct texts.
GameLib::Data::LanguageConfig FullTextRow(const std::string& key);

// True when one of the problems contains `part`; the problems are printed when not.
bool Mentions(const Problems& problems, std::string_view part);

}  // namespace ContentCheck
