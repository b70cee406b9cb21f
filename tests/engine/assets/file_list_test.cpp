/*
 * Checks the text form of a bundle list: how one line becomes a record, how a record becomes a
 * line again, and how a whole list is parsed, edited and written. Lines are split at line feeds
 * first, empty and comment lines are skipped next, and only then are fields split at commas and
 * trimmed, so several cases depend on that order. The thread through the tests is the round trip:
 * text produced by ToText or ToLine must parse back to equal records, including awkward names and
 * empty resources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/FileList.hpp"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

TEST(FileListRecord, FieldsAreTrimmedAndTheFourthOnAreResources) {
    // Blanks, tabs and carriage returns around each comma-separated field go, so " ui \t" reads as
    // "ui" and "ab12\r" as "ab12". Fields one to three are name, path and hash.
    const FileListRecord record =
        FileListRecord::Parse(" ui \t, Android/ui ,ab12\r, assets/a.json ,assets/b.png\r");
    EXPECT_EQ(record.name, "ui");
    EXPECT_EQ(record.path, "Android/ui");
    EXPECT_EQ(record.hashCode, "ab12");
    EXPECT_EQ(record.resources, (Strings{"assets/a.json", "assets/b.png"}));
}

TEST(FileListRecord, OneEmptyTrailingResourceIsDropped) {
    struct Case {
        const char* line;
        Strings resources;
    };
    // One empty field at the very end is taken as a line terminator. "a,p,h,," has the fields a,
    // p, h, "" and ""; dropping the last leaves one empty resource, while the empty field in
    // "a,p,h,,x" stays because it is not last.
    const Case cases[] = {
        {"a,p,h", {}},           {"a,p,h,", {}},     // how a record without resources is written
        {"a,p,h,x,", {"x"}},     {"a,p,h,,", {""}},  // only one is dropped
        {"a,p,h,,x", {"", "x"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileListRecord::Parse(c.line).resources, c.resources) << c.line;
}

TEST(FileListRecord, WritesTheLineFormatAndReadsItBack) {
    const FileListRecord bare{"Android", "Android/Android", "h1", {}};
    // Without resources the line still ends in a comma, which Parse sees as an empty fourth field
    // and drops, so the resource list comes back empty.
    EXPECT_EQ(bare.ToLine(), "Android,Android/Android,h1,");
    EXPECT_EQ(FileListRecord::Parse(bare.ToLine()), bare);
    const FileListRecord full{"ui", "Android/ui", "h2", {"assets/a", "assets/b"}};
    EXPECT_EQ(full.ToLine(), "ui,Android/ui,h2,assets/a,assets/b");
    EXPECT_EQ(FileListRecord::Parse(full.ToLine()), full);
}

TEST(FileListRecord, FewerThanThreeFieldsAreMalformed) {
    // " " and "\r" each trim to a single empty field, which is still fewer than three.
    for (const char* line : {"a", "a,b", " ", "\r"})
        EXPECT_THROW(FileListRecord::Parse(line), FileListError) << line;
}

TEST(FileListRecord, SameAsComparesTheResourceCountNotTheNames) {
    const FileListRecord local{"ui", "Android/ui", "h", {"assets/a"}};
    // A renamed resource goes unnoticed as long as the count is equal; a different count, hash or
    // path makes the records differ.
    EXPECT_TRUE(local.SameAs({"ui", "Android/ui", "h", {"assets/renamed"}}));
    EXPECT_FALSE(local.SameAs({"ui", "Android/ui", "h", {"assets/a", "assets/b"}}));
    EXPECT_FALSE(local.SameAs({"ui", "Android/ui", "other", {"assets/a"}}));
    EXPECT_FALSE(local.SameAs({"ui", "Android/ui2", "h", {"assets/a"}}));
    // What the update compares after saving a bundle without resources and reading it back.
    const FileListRecord bare{"Android", "Android/Android", "h", {}};
    EXPECT_TRUE(FileListRecord::Parse(bare.ToLine()).SameAs(bare));
}

TEST(FileList, SkipsEmptyAndCommentLinesTestedBeforeTrimming) {
    // " #b,p,h" starts with a space, so it is not a comment; trimming then gives a record named
    // "#b". That leaves two records from four lines.
    const FileList list = FileList::ParseLocal("# a comment\n\na,p,h\n #b,p,h\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list.Find("a"), nullptr);
    EXPECT_NE(list.Find("#b"), nullptr);
    // A line of blanks is not empty when it is tested, so it goes on to Parse and fails with too
    // few fields. In the next case the blank line is "\r" after the split and fails the same way.
    EXPECT_THROW(FileList::ParseLocal("a,p,h\n   \n"), FileListError);
    EXPECT_THROW(FileList::ParseRemote("a,p,h\r\n\r\nb,p,h\r\n"), FileListError);
}

TEST(FileList, ARemoteListWithCarriageReturnsReadsLikeOneWithout) {
    const FileList crlf = FileList::ParseRemote("a,p,h,x\r\nb,q,i,y,z\r\n");
    const FileList lf = FileList::ParseRemote("a,p,h,x\nb,q,i,y,z\n");
    EXPECT_EQ(crlf.Records(), lf.Records());
    EXPECT_EQ(FileList::ParseLocal("a,p,h,x\r\nb,q,i,y,z\r\n").Records(), lf.Records());
}

TEST(FileList, StoredAndServerListsSplitAtLineFeedsOnly) {
    // A carriage return inside a line is part of its field in both lists alike.
    const Strings resources{"x\rb", "q", "i"};
    for (const FileList& list :
         {FileList::ParseLocal("a,p,h,x\rb,q,i"), FileList::ParseRemote("a,p,h,x\rb,q,i")}) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list.Find("a")->resources, resources);
    }
}

// What the update stores from the server's list must read back as the same list, or every
// start would find the stored list unreadable or changed and download everything again.
TEST(FileList, EveryListReadFromTheServerIsStoredAsTextThatReadsBackEqual) {
    // Each text would change if written naively. A stored line starting with "#b" would be skipped
    // as a comment, and a record ending in an empty resource needs one more comma, since the
    // reader drops one.
    const char* const servers[] = {
        "na\rme,Android/na\rme,h\n",      // a carriage return inside a name
        " #b,Android/b,h\n",              // a name beginning with "#"
        "a,Android/a,h,x,,\n",            // an empty last resource
        "a,Android/a,h,,\n",              // a single empty resource
        "a,Android/a,h,,x\r\nb,q,h\r\n",  // an empty first resource, carriage-return line ends
    };
    for (const char* server : servers) {
        const FileList list = FileList::ParseRemote(server);
        const std::string stored = list.ToText();
        EXPECT_EQ(FileList::ParseLocal(stored).Records(), list.Records())
            << server << " stored as " << stored;
    }
}

TEST(FileList, AMalformedOrRepeatedLineFailsNamingItsLine) {
    try {
        FileList::ParseRemote("a,p,h\n# c\na,q,i\n");
        FAIL();
    } catch (const FileListError& error) {
        EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("'a' is listed twice"), std::string::npos) << error.what();
    }
    try {
        FileList::ParseLocal("a,p,h\nb,p\n");
        FAIL();
    } catch (const FileListError& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
}

TEST(FileList, AReplacedRecordKeepsItsLinesPosition) {
    FileList list = FileList::ParseLocal("a,p,1\nb,q,2\nc,r,3\n");
    // Removing "b" and adding it again puts it back between "a" and "c" instead of at the end, so
    // an updated bundle does not reorder the stored text.
    ASSERT_TRUE(list.Remove("b"));
    list.Add({"b", "q", "new", {"x"}});
    EXPECT_EQ(list.ToText(), "a,p,1,\nb,q,new,x\nc,r,3,\n");
    // Set replaces "c" in place and appends the unknown "d", whereas Add throws for a name already
    // listed.
    list.Set({"c", "r", "4", {}});
    list.Set({"d", "s", "5", {}});
    EXPECT_EQ(list.ToText(), "a,p,1,\nb,q,new,x\nc,r,4,\nd,s,5,\n");
    EXPECT_THROW(list.Add({"a", "p", "1", {}}), FileListError);
    EXPECT_FALSE(list.Remove("zz"));
}

TEST(FileList, TextWrittenReadsBackEqual) {
    FileList list;
    list.Add({"Android", "Android/Android", "h0", {}});
    list.Add({"config", "Android/config", "h1", {"assets/gamelogic/res/config/pb.bytes"}});
    EXPECT_EQ(FileList::ParseLocal(list.ToText()).Records(), list.Records());
    EXPECT_EQ(FileList::ParseRemote(list.ToText()).Records(), list.Records());
}

TEST(FileList, OnlyRelativePathsWithoutEscapesAreSafe) {
    for (const char* path : {"Android/ui", "a", "Android/test/chain", "a.b/c"})
        EXPECT_TRUE(FileList::IsSafePath(path)) << path;
    // "..." is refused although it names no parent folder, while the single dot in "a.b/c" passes.
    for (const char* path : {"", "/etc/passwd", "../x", "a/../b", "a\\b", "a/..", "..."})
        EXPECT_FALSE(FileList::IsSafePath(path)) << path;
    // The explicit length keeps the zero byte inside the string; built from a plain literal it
    // would end at "a", which is an accepted path.
    EXPECT_FALSE(FileList::IsSafePath(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace engine
