// Parsing and writing the large formats with our message classes side by side with
// libprotobuf's generated classes for the same schema. Run by hand:
//   build/release/bench/messages/messages_bench
#include <string>

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

#include "Protobuf/ConfigProtobuf.pb.h"
#include "bench/messages/BenchContent.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace {

// With the 19 tables of Configs this makes 57,000 rows in one input.
constexpr int kRowsPerTable = 3000;
constexpr int kMaps = 200;

// Built once, on the first call, and kept for the process. The benchmarks call this as an
// argument, before their timed loops start, so the building is not timed.
const std::string& ConfigsBytes() {
    static const std::string bytes = MessagesBench::MakeConfigsBytes(kRowsPerTable);
    return bytes;
}

const std::string& MapDatasBytes() {
    static const std::string bytes = MessagesBench::MakeMapDatasBytes(kMaps);
    return bytes;
}

// The message is made and destroyed inside the loop, so a pass counts the parse, its allocations
// and the freeing of them.
template <class T>
void ParseOurs(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        T message = T::Parser().ParseFrom(bytes);
        benchmark::DoNotOptimize(message);
    }
    // Gives the throughput: passes times input size, so that results for inputs of different sizes
    // can be compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

template <class T>
void ParseLibprotobuf(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        // A new message for each pass matches ParseOurs; a reused one could keep its memory and
        // look faster.
        T message;
        if (!message.ParseFromString(bytes)) {
            state.SkipWithError("libprotobuf failed to parse the input");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// libprotobuf at its fastest: the whole message on one arena, freed at once.
template <class T>
void ParseLibprotobufArena(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        // A new arena for each pass puts its set-up and its release inside the timing, as with the
        // messages parsed without one.
        google::protobuf::Arena arena;
        // The arena owns the message, so it must not be deleted; it goes with the arena at the end
        // of the pass.
        T* message = google::protobuf::Arena::CreateMessage<T>(&arena);
        if (!message->ParseFromString(bytes)) {
            state.SkipWithError("libprotobuf failed to parse the input");
            break;
        }
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The parse stands outside the loop, so only the writing is timed, with a new output vector made
// and freed in each pass.
template <class T>
void WriteOurs(benchmark::State& state, const std::string& bytes) {
    const T message = T::Parser().ParseFrom(bytes);
    for (auto _ : state) {
        std::vector<std::uint8_t> written = message.ToByteArray();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

template <class T>
void WriteLibprotobuf(benchmark::State& state, const std::string& bytes) {
    T message;
    message.ParseFromString(bytes);
    for (auto _ : state) {
        std::string written = message.SerializeAsString();
        benchmark::DoNotOptimize(written);
    }
    // Counted on the input's size, as in WriteOurs, so both writers are rated against the same
    // number even if their outputs differ in length.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// In the benchmark names, Wire stands for our own message classes.
void BM_ParseConfigs_Wire(benchmark::State& state) {
    ParseOurs<GameLib::Data::Configs>(state, ConfigsBytes());
}
void BM_ParseConfigs_Libprotobuf(benchmark::State& state) {
    ParseLibprotobuf<ConfigProtobuf::Configs>(state, ConfigsBytes());
}
void BM_ParseConfigs_LibprotobufArena(benchmark::State& state) {
    ParseLibprotobufArena<ConfigProtobuf::Configs>(state, ConfigsBytes());
}
void BM_WriteConfigs_Wire(benchmark::State& state) {
    WriteOurs<GameLib::Data::Configs>(state, ConfigsBytes());
}
void BM_WriteConfigs_Libprotobuf(benchmark::State& state) {
    WriteLibprotobuf<ConfigProtobuf::Configs>(state, ConfigsBytes());
}
void BM_ParseMapDatas_Wire(benchmark::State& state) {
    ParseOurs<GameLib::Data::MapDatas>(state, MapDatasBytes());
}
void BM_ParseMapDatas_Libprotobuf(benchmark::State& state) {
    ParseLibprotobuf<ConfigProtobuf::MapDatas>(state, MapDatasBytes());
}
void BM_ParseMapDatas_LibprotobufArena(benchmark::State& state) {
    ParseLibprotobufArena<ConfigProtobuf::MapDatas>(state, MapDatasBytes());
}
void BM_WriteMapDatas_Wire(benchmark::State& state) {
    WriteOurs<GameLib::Data::MapDatas>(state, MapDatasBytes());
}
void BM_WriteMapDatas_Libprotobuf(benchmark::State& state) {
    WriteLibprotobuf<ConfigProtobuf::MapDatas>(state, MapDatasBytes());
}

// No iteration count is given, so the library picks one for each and may call a benchmark several
// times; the kept inputs spare the repeated calls the building.
BENCHMARK(BM_ParseConfigs_Wire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseConfigs_Libprotobuf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseConfigs_LibprotobufArena)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteConfigs_Wire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteConfigs_Libprotobuf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMapDatas_Wire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMapDatas_Libprotobuf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMapDatas_LibprotobufArena)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMapDatas_Wire)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMapDatas_Libprotobuf)->Unit(benchmark::kMillisecond);

}  // namespace
