/*
 * Builds the byte strings that the message benchmarks parse, from fixed seeds, so that runs with
 * the same standard library get the same content. The config tables are filled blindly through
 * libprotobuf's reflection, field by field, and then read and written again by our own classes;
 * the maps are built directly with our classes, in the sizes written in the loops. Within one
 * build the random values come from a single generator, so adding, removing or reordering a draw
 * changes the values after it.
 */
#include "bench/messages/BenchContent.hpp"

#include <random>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "Protobuf/ConfigProtobuf.pb.h"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace MessagesBench {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

std::string Text(std::mt19937& random, int minLength, int maxLength) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz_/.0123456789";
    std::uniform_int_distribution<int> length(minLength, maxLength);
    // sizeof counts the closing zero, so the last valid index is two less: 39 characters give a
    // size of 40 and indexes 0 to 38.
    std::uniform_int_distribution<int> letter(0, static_cast<int>(sizeof(kLetters)) - 2);
    std::string text(static_cast<std::size_t>(length(random)), 'a');
    for (char& c : text) {
        c = kLetters[letter(random)];
    }
    return text;
}

// Every field of a row set the way content tables fill them: small and large ids, some
// negative numbers, texts of key, name and path lengths, lists of a few entries.
void FillRow(Message& row, std::mt19937& random) {
    const auto* reflection = row.GetReflection();
    const auto* descriptor = row.GetDescriptor();
    std::uniform_int_distribution<int> smallNumber(-1, 300);
    std::uniform_int_distribution<int> id(1000, 100000);
    std::uniform_int_distribution<int> listLength(1, 5);
    std::uniform_real_distribution<float> real(0.0f, 10.0f);
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // A single field takes one pass and draws no length; a repeated one gets 1 to 5 entries.
        const int count = field->is_repeated() ? listLength(random) : 1;
        for (int n = 0; n < count; ++n) {
            switch (field->cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32: {
                    // Only the first declared field gets a large id, which takes two or three
                    // bytes as a varint. The others range from -1 to 300, and -1 as a plain int32
                    // takes ten bytes.
                    const int value = i == 0 ? id(random) : smallNumber(random);
                    field->is_repeated() ? reflection->AddInt32(&row, field, value)
                                         : reflection->SetInt32(&row, field, value);
                    break;
                }
                case FieldDescriptor::CPPTYPE_FLOAT: {
                    const float value = real(random);
                    field->is_repeated() ? reflection->AddFloat(&row, field, value)
                                         : reflection->SetFloat(&row, field, value);
                    break;
                }
                // Doubles and bools are set with the single-value calls only, so a row type must
                // not have a repeated field of either.
                case FieldDescriptor::CPPTYPE_DOUBLE:
                    reflection->SetDouble(&row, field, real(random) * 100.0);
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    reflection->SetBool(&row, field, (random() & 1) != 0);
                    break;
                case FieldDescriptor::CPPTYPE_STRING: {
                    const bool path = field->name().find("Path") != std::string::npos;
                    std::string value = path ? Text(random, 30, 60) : Text(random, 4, 24);
                    field->is_repeated() ? reflection->AddString(&row, field, std::move(value))
                                         : reflection->SetString(&row, field, std::move(value));
                    break;
                }
                default:
                    break;
            }
        }
    }
}

}  // namespace

// Takes each field of Configs to be a map and goes through them in declared order. map_key() and
// map_value() hold only for map entries, so a plain field added to Configs would break this loop.
std::string MakeConfigsBytes(int rowsPerTable) {
    std::mt19937 random(20240601);
    ConfigProtobuf::Configs configs;
    const auto* reflection = configs.GetReflection();
    const auto* descriptor = configs.GetDescriptor();
    for (int t = 0; t < descriptor->field_count(); ++t) {
        const FieldDescriptor* table = descriptor->field(t);
        const FieldDescriptor* keyField = table->message_type()->map_key();
        const FieldDescriptor* valueField = table->message_type()->map_value();
        for (int i = 0; i < rowsPerTable; ++i) {
            // Reflection shows a map as a list of entry messages, so a row is appended as an entry
            // and its key and value are then set inside it.
            Message* entry = reflection->AddMessage(&configs, table);
            if (keyField->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                entry->GetReflection()->SetString(entry, keyField,
                                                  "key_" + std::to_string(i) + Text(random, 2, 10));
            } else {
                // With 3000 rows these keys run from 1000 to 3999. The row's own first field is
                // drawn separately in FillRow, so it is not tied to the key.
                entry->GetReflection()->SetInt32(entry, keyField, 1000 + i);
            }
            FillRow(*entry->GetReflection()->MutableMessage(entry, valueField), random);
        }
    }
    // Written by our classes, so the entries stand in the order they were made.
    const auto ours = GameLib::Data::Configs::Parser().ParseFrom(configs.SerializeAsString());
    const std::vector<std::uint8_t> bytes = ours.ToByteArray();
    return std::string(bytes.begin(), bytes.end());
}

// Each map holds 3 roads of 12 curve points and 3 lanes of 40 points, so 396 points, and the 24
// tower positions make it 420. With no maps asked for, the table stays empty.
std::string MakeMapDatasBytes(int maps) {
    using namespace GameLib::Data;
    std::mt19937 random(20240602);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    auto point = [&] {
        Point p;
        // X and Y are drawn in separate statements, which fixes their order; as arguments of one
        // call they could be drawn in either order.
        p.set_X(coordinate(random));
        p.set_Y(coordinate(random));
        return p;
    };
    MapDatas table;
    for (int m = 1; m <= maps; ++m) {
        MapData& map = table.Data()[m];
        map.set_Id(m);
        map.set_Gold(500 + m);
        map.set_Life(20);
        map.set_LimitTowerLv(3);
        for (int r = 0; r < 3; ++r) {
            Road& road = map.Road().emplace_back();
            for (int c = 0; c < 12; ++c) {
                road.Curve().push_back(point());
            }
            for (int lane = 0; lane < 3; ++lane) {
                Waypoints& waypoints = road.Waypoints().emplace_back();
                for (int p = 0; p < 40; ++p) {
                    waypoints.Points().push_back(point());
                }
            }
        }
        Waves& waves = map.mutable_Waves();
        for (int w = 0; w < 20; ++w) {
            WaveConfig& wave = waves.Data().emplace_back();
            wave.set_Delay(w == 0 ? 0 : 300);
            for (int e = 0; e < 4; ++e) {
                WaveMonster& monster = wave.Monsters().emplace_back();
                monster.set_MonsterId(1001 + e);
                monster.set_MonsterNum(5 + e);
                monster.set_Interval(30);
                monster.set_Delay(e == 0 ? 0 : 60);
                // Just the fourth group of the twentieth wave is a boss: w 19 and e 3, monster
                // 1004 with a count of 8.
                monster.set_IsBoss(w == 19 && e == 3);
                monster.set_X(e % 3);
                monster.set_Y(-1);
            }
        }
        for (int t = 0; t < 24; ++t) {
            map.TowerPos().push_back(point());
        }
        map.LimitTowerIDs() = {10031, 10042, 10053};
        for (int p = 0; p < 40; ++p) {
            MapPart& part = map.Parts().emplace_back();
            part.set_Key(p % 2 == 0 ? "tree" : "rock_big");
            part.set_X(coordinate(random));
            part.set_Y(coordinate(random));
            part.set_Ry(180.0f);
            part.set_Sx(1.0f);
            part.set_Sy(1.2f);
            part.set_Sz(1.0f);
        }
        map.mutable_MapBgColor().set_R(0.4f);
        map.mutable_MapBgColor().set_G(0.6f);
        map.mutable_MapBgColor().set_A(1.0f);
        map.mutable_RoadColor().set_B(0.3f);
        map.mutable_RoadColor().set_A(1.0f);
    }
    const std::vector<std::uint8_t> bytes = table.ToByteArray();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace MessagesBench
