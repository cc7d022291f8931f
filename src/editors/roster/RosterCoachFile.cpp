/*
 * Turns a coach record into bytes and back, and reads or writes it as a whole file. The encoder
 * and decoder must go through the fields in the same order, since nothing in the bytes names them.
 */
#include "editors/roster/RosterCoachFile.h"

#include "data/files/RecordIO.h"

namespace quendara {

std::vector<std::uint8_t> encodeCoachListEntry(const CoachListEntry& coach) {
    RecordWriter w;
    w.str(coach.name);
    w.str(coach.team);
    w.date(coach.dob);
    w.f64(coach.skill);
    w.f64(coach.potential);
    for (std::uint8_t b : coach.reserved) {
        w.u8(b);
    }
    return w.take();
}

CoachListEntry decodeCoachListEntry(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    CoachListEntry coach;
    coach.name = r.str();
    coach.team = r.str();
    coach.dob = r.date();
    coach.skill = r.f64();
    coach.potential = r.f64();
    // Kept as read, so that reading and rewriting a file does not alter these bytes.
    for (std::uint8_t& b : coach.reserved) {
        b = r.u8();
    }
    return coach;
}

CoachListEntry readCoachFile(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    return decodeCoachListEntry(bytes, file.string());
}

void writeCoachFile(const std::filesystem::path& file, const CoachListEntry& coach) {
    writeFileAtomic(file, encodeCoachListEntry(coach));
}

}  // namespace quendara
