/*
 * Times the record writer and reader on small made-up records, then the team list encoder and
 * decoder on a whole roster. Input for the read, encode and decode runs is prepared before the
 * timing loop, so building it costs nothing in their figures, while the write run builds its bytes
 * afresh in each pass.
 */
#include <benchmark/benchmark.h>

#include "data/PlayerFixtures.h"
#include "data/files/RecordIO.h"
#include "data/records/TeamList.h"

namespace {

using namespace quendara;

// No record count is stored: BM_RecordRead goes on until no bytes remain, so a field added here
// must be read there too.
std::vector<std::uint8_t> makeRecord(int strings) {
    RecordWriter w;
    for (int i = 0; i < strings; ++i) {
        w.str("Surname" + std::to_string(i));
        w.f32(static_cast<float>(i));
        w.f64(i * 0.5);
        // The largest argument, 2000, gives i up to 1999, which fits 16 bits.
        w.i16(static_cast<std::int16_t>(i));
    }
    return w.take();
}

void BM_RecordWrite(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeRecord(static_cast<int>(state.range(0))));
    }
}
BENCHMARK(BM_RecordWrite)->Arg(50)->Arg(2000);

void BM_RecordRead(benchmark::State& state) {
    const auto bytes = makeRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RecordReader r(bytes, "bench.dat");
        double sum = 0;
        while (r.remaining() > 0) {
            sum += static_cast<double>(r.str().size()) + r.f32() + r.f64() + r.i16();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RecordRead)->Arg(50)->Arg(2000);

// A club's roster file of 45 players with full histories, the file a week
// reads and writes most.
TeamListFile makeRoster() {
    TeamListFile list = newTeamList();
    for (int i = 1; i <= 45; ++i) list.players.push_back(test::fullPlayer("Player " + std::to_string(i), i));
    return list;
}

void BM_RosterEncode(benchmark::State& state) {
    const TeamListFile list = makeRoster();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeTeamList(list));
    }
}
BENCHMARK(BM_RosterEncode);

void BM_RosterDecode(benchmark::State& state) {
    const auto bytes = encodeTeamList(makeRoster());
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeTeamList(bytes, "bench_List.qzp"));
    }
}
BENCHMARK(BM_RosterDecode);

}  // namespace
