#include "editors/roster/PlayerFileEdit.h"

#include "data/files/RecordIO.h"
#include "data/records/PlayerRecord.h"
#include "data/records/TeamList.h"

namespace quendara {

std::string editPlayerSeparately(const std::filesystem::path& file) {
    const std::string label = file.string();
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    RecordReader reader(bytes, label);
    PlayerRecord player = readPlayerRecord(reader);
    // A roster file also ends in .qzp: written back as one record it would
    // lose every other player.
    if (reader.remaining() != 0) {
        throw RecordFileError(label, "it holds more than one player record (a roster file?)");
    }
    player.firstName = kSeparateEditFirstName;
    writeFileAtomic(file, encodePlayerFile(player));
    return player.name;
}

}  // namespace quendara
