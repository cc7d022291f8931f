/*
 * Keeps the coach's per-season counters in memory and turns them into the record's bytes and back.
 * The format is the item lists in order followed by the score list, and the code keeps all of them
 * at one length. Reading and writing a file wrap the decoder and encoder.
 */
#include "career/records/CoachRecord.h"

#include <stdexcept>

#include "data/FileNames.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"

namespace quendara {

// Grows every list by one, so a record of 2 seasons becomes 3 throughout and the earlier values
// stay.
void CoachRecord::addSeason() {
    for (auto& item : seasonItems) item.push_back(0);
    seasonScore.push_back(0);
}

CoachRecord newCoachRecord() {
    CoachRecord c;
    c.addSeason();
    return c;
}

std::vector<std::uint8_t> encodeCoachRecord(const CoachRecord& c) {
    // The lengths are compared before the first byte is written, because the decoder would refuse
    // uneven lists.
    for (const auto& item : c.seasonItems) {
        if (item.size() != c.seasonScore.size()) {
            throw std::logic_error("coach record items hold different numbers of seasons");
        }
    }
    RecordWriter w;
    for (const auto& item : c.seasonItems) {
        w.dynamicList(DynamicList<std::int16_t>(item), [](RecordWriter& out, std::int16_t v) { out.i16(v); });
    }
    w.dynamicList(DynamicList<double>(c.seasonScore), [](RecordWriter& out, double v) { out.f64(v); });
    return w.take();
}

CoachRecord decodeCoachRecord(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    CoachRecord c;
    for (auto& item : c.seasonItems) {
        // The 2 is the size of one element, as is the 8 for the scores below.
        DynamicList<std::int16_t> list = r.dynamicList<std::int16_t>(2, [](RecordReader& in) { return in.i16(); });
        if (!list) r.fail("coach item without seasons");
        item = std::move(*list);
        // The first list sets the season count (it is compared with itself), and each later one
        // must match it.
        if (item.size() != c.seasonItems[0].size()) r.fail("coach items of different season counts");
    }
    DynamicList<double> score = r.dynamicList<double>(8, [](RecordReader& in) { return in.f64(); });
    if (!score) r.fail("coach item without seasons");
    c.seasonScore = std::move(*score);
    if (c.seasonScore.size() != c.seasonItems[0].size()) r.fail("coach items of different season counts");
    // The game writes the record whole: bytes past it are damage.
    if (r.remaining() != 0) r.fail("bytes after the record");
    return c;
}

std::filesystem::path coachRecordPath(const std::filesystem::path& careerFolder, const std::string& coachName) {
    return CareerPaths(careerFolder).coachRecordFile(coachName);
}

CoachRecord readCoachRecord(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    return decodeCoachRecord(bytes, file.string());
}

void writeCoachRecord(const std::filesystem::path& file, const CoachRecord& record) {
    // Encoding comes first, so uneven lists throw before the file is touched.
    writeFileAtomic(file, encodeCoachRecord(record));
}

}  // namespace quendara
