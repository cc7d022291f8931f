/*
 * Gathers the phrases of every entry of scoutingMembers in memory, one text file each, and writes
 * the scouting file once at the end. The first file that cannot be opened or yields no phrase ends
 * the import with a message before any write.
 */
#include "editors/tables/ScoutingImport.h"

#include <fstream>
#include <sstream>

#include "data/FileNames.h"
#include "tables/DelimitedText.h"
#include "tables/ScoutingPhrases.h"

namespace quendara {

EditorOutcome importScoutingPhrases(const std::filesystem::path& scoutDumpFolder,
                                    const std::filesystem::path& scoutingFile) {
    const auto fail = [](const std::string& text) {
        return EditorMessage{EditorMessage::Icon::Critical, "Comment Importer", text + " Nothing was imported."};
    };
    ScoutingPhrases p;
    for (std::size_t i = 0; i < scoutingMembers.size(); ++i) {
        const auto file = scoutDumpFolder / (std::string(scoutingMembers[i].fileName) + std::string(kTextExtension));
        // Binary mode hands the bytes to readDelimitedItems() with their line ends unchanged.
        std::ifstream in(file, std::ios::binary);
        if (!in) return fail("The phrase file " + file.string() + " could not be read.");
        std::ostringstream text;
        text << in.rdbuf();
        const auto items = readDelimitedItems(text.str());
        // The first two items are headings; blank items are no phrase.
        for (std::size_t k = 2; k < items.size(); ++k) {
            if (!items[k].empty()) p.phrases[i].push_back(items[k]);
        }
        // Also catches a file with two items or fewer, as the loop above then never runs.
        if (p.phrases[i].empty()) {
            return fail("The phrase file " + file.string() + " holds no phrase after its two headings.");
        }
    }
    try {
        writeScoutingFile(scoutingFile, p);
    } catch (const std::exception& e) {
        return fail(std::string("Error: ") + e.what() + ".");
    }
    return std::nullopt;
}

}  // namespace quendara
