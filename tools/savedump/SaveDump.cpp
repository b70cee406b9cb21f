/*
 * Renders a game save as labelled text and reports through the exit status whether it decodes.
 * DumpFile loads a path into memory and hands the bytes to Dump, which decodes them into one
 * GameData record and prints it through PrintRecord and, when decoding succeeds, PrintProgress.
 * The keys and the version pass through Quoted, so stray bytes in them come out as escapes. The
 * report and the failure messages go to separate streams, and a failed decode still prints the
 * fields that stand before the progress.
 */
#include "tools/savedump/SaveDump.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "data/store/BinaryReader.hpp"
#include "data/store/GameData.hpp"
#include "data/store/LanguageType.hpp"

namespace SaveDump {
namespace {

using GameLogic::Data::GameProgressInfo;

// The length of the valid UTF-8 sequence at `i`, or 0.
std::size_t Utf8Length(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0;
    // C0 and C1 are left out because they could only start a two-byte form of an ASCII character.
    // That is why the overlong test at the end needs to look at lengths 3 and 4 only.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop reads text[i + k]. A text cut off inside a character yields 0
    // here, and Quoted then escapes the lead byte alone.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: for E2 82 AC, c goes from 0x2 to 0x82 to 0x20AC,
        // the euro sign.
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong means the value would fit a shorter sequence: E0 80 80 decodes to 0, far below
    // 0x800.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return overlong || surrogate || c > 0x10FFFF ? 0 : length;
}

// The raw number stays in front of the date so that it can be matched with the file: 86400 gives
// "86400 (1970-01-02 00:00:00 UTC)".
std::string Time(std::int64_t seconds) {
    if (seconds == 0)
        return "0 (never)";
    // Dates from 1970 to 9999 only; anything else is shown as the bare number.
    if (seconds < 0 || seconds > 253402300799)
        return fmt::format("{}", seconds);
    const std::time_t time = static_cast<std::time_t>(seconds);
    return fmt::format("{} ({:%Y-%m-%d %H:%M:%S} UTC)", seconds, fmt::gmtime(time));
}

template <class List>
std::string Numbers(const List& list) {
    return fmt::format("[{}]", fmt::join(list.begin(), list.end(), ", "));
}

// A note begins with a space because PrintRecord appends it directly to the quoted key. The empty
// key is tested first so that it gets its own note and not the one for unknown keys.
std::string LanguageNote(const std::string& key) {
    if (key.empty())
        return " (empty: the game takes the system language)";
    if (!GameLogic::Data::LanguageTypeFromKey(key))
        return " (names no language: the game runs in \"zh\" and keeps the key)";
    return "";
}

// Each list prints its size before its entries, so an empty list still leaves a visible line with
// 0.
void PrintProgress(const GameProgressInfo& progress, std::ostream& out) {
    out << fmt::format("  version: {}\n", Quoted(progress.Version()));
    out << fmt::format("  diamond: {}\n", progress.Diamond());
    out << fmt::format("  toBattleHeroId: {}{}\n", progress.ToBattleHeroId(),
                       progress.ToBattleHeroId() == -1 ? " (none)" : "");
    out << fmt::format("  getFreeGoldTimestamp: {}\n", Time(progress.GetFreeGoldTimestamp()));
    out << fmt::format("  levels: {}\n", progress.Levels().size());
    for (const auto& level : progress.Levels())
        out << fmt::format("    id {}, star {}\n", level.Id(), level.Star());
    out << fmt::format("  status: {}\n", progress.Status().size());
    for (const auto& status : progress.Status())
        out << fmt::format("    id {}, value {}, time {}\n", status.Id(), status.Value(),
                           Time(status.Time()));
    out << fmt::format("  unlockTechnologyIds: {}\n", progress.UnlockTechnologyIds().size());
    for (const auto& technology : progress.UnlockTechnologyIds())
        out << fmt::format("    id {}, lv {}\n", technology.Id(), technology.Lv());
    out << fmt::format("  heros: {}\n", progress.Heros().size());
    for (const auto& hero : progress.Heros())
        out << fmt::format("    id {}, lv {}, star {}\n", hero.Id(), hero.Lv(), hero.Star());
    out << fmt::format("  unlockMonsterId: {} {}\n", progress.UnlockMonsterId().size(),
                       Numbers(progress.UnlockMonsterId()));
    // A null pointer means that the save holds no such record, which is reported differently from
    // a record whose lists are empty.
    if (const auto* wuxing = progress.Wuxing()) {
        out << "  wuxing:\n";
        out << fmt::format("    same: {}\n", Numbers(wuxing->Same()));
        out << fmt::format("    atob: {}\n", Numbers(wuxing->Atob()));
        out << fmt::format("    wuxing: {}\n", Numbers(wuxing->Wuxing()));
    } else {
        out << "  wuxing: none (every link locked)\n";
    }
    out << fmt::format("  unlockTowerId: {} {}\n", progress.UnlockTowerId().size(),
                       Numbers(progress.UnlockTowerId()));
    out << fmt::format("  shopInfos: {}\n", progress.ShopInfos().size());
    for (const auto& shop : progress.ShopInfos())
        out << fmt::format("    id {}, buyCount {}\n", shop.Id(), shop.BuyCount());
}

// Touches nothing of the progress, so Dump can also call it on a record whose decoding stopped
// halfway.
void PrintRecord(const GameLib::Data::GameData& record, std::ostream& out) {
    out << fmt::format("sessionKey: {}\n", Quoted(record.sessionKey));
    out << fmt::format("langKey: {}{}\n", Quoted(record.langKey), LanguageNote(record.langKey));
    out << fmt::format("bgV (music volume): {}\n", record.bgV);
    out << fmt::format("soundV (sound volume): {}\n", record.soundV);
}

// N as the file states it; called only for a save that decoded.
std::int32_t StatedBlockLength(std::span<const std::uint8_t> bytes) {
    // The length can only be reached by reading the fields before it, in file order. The four
    // results are dropped; the calls serve to move the reader forward.
    GameLib::Data::BinaryReader reader(bytes);
    (void)reader.ReadString("sessionKey");
    (void)reader.ReadString("langKey");
    (void)reader.ReadSingle("bgV");
    (void)reader.ReadSingle("soundV");
    return reader.ReadInt32("progress length");
}

}  // namespace

// Every branch moves i forward by at least one byte, so the loop ends on any input. Backslashes
// are escaped too, which keeps a literal \x0A in the text (shown as \\x0A) distinct from an
// escaped newline byte.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(byte);
            ++i;
        } else if (byte >= 0x20 && byte < 0x7F) {
            quoted += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = byte >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
            quoted.append(text, i, length);
            i += length;
        } else {
            // Only one byte is consumed, so the next one is judged afresh: E2 followed by the
            // letter A prints \xE2 and then A.
            quoted += fmt::format("\\x{:02X}", byte);
            ++i;
        }
    }
    return quoted + "\"";
}

int Dump(const std::string& name, std::span<const std::uint8_t> bytes, std::ostream& out, std::ostream& err) {
    // Declared outside the try block because the catch branch prints the fields that were filled
    // in before the exception.
    GameLib::Data::GameData record;
    std::size_t used = 0;
    try {
        used = record.UnmarshalPrefix(bytes);
    } catch (const std::exception& error) {
        err << fmt::format("savedump: {} does NOT decode: {}\n", name, error.what());
        out << fmt::format("save file: {} ({} bytes), not decodable\n", name, bytes.size());
        out << fmt::format(
            "the game moves it aside as {}.bad and keeps the sound values read before the failure:\n", name);
        PrintRecord(record, out);
        out << "progress: none (the game makes a fresh one)\n";
        return 1;
    }
    out << fmt::format("save file: {} ({} bytes)\n", name, bytes.size());
    PrintRecord(record, out);
    out << fmt::format("progress ({} bytes):\n", StatedBlockLength(bytes));
    // gamePro is dereferenced only here, after UnmarshalPrefix has returned normally; the failure
    // branch has already left the function.
    PrintProgress(*record.gamePro, out);
    if (used < bytes.size())
        out << fmt::format("trailing bytes after the progress: {} (ignored)\n", bytes.size() - used);
    return 0;
}

int DumpFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::error_code error;
    // With the error_code overload a missing path gives false instead of an exception, so it falls
    // through to the open check below.
    if (std::filesystem::is_directory(path, error)) {
        err << fmt::format("savedump: {} is a directory, not a save file\n", path);
        return 2;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << fmt::format("savedump: cannot open {}\n", path);
        return 2;
    }
    // Stream buffer iterators take the bytes raw, without the whitespace skipping of formatted
    // input.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    if (file.bad()) {
        err << fmt::format("savedump: cannot read {}\n", path);
        return 2;
    }
    return Dump(path, bytes, out, err);
}

}  // namespace SaveDump
