/*
 * Turns a folder of text files, one for each entry of scoutingMembers, into a single phrase file
 * and reads it back to compare. The import returns an empty result on success and a message on
 * failure, which is why success is asserted with ASSERT_FALSE. A separate test draws phrases from
 * lists built in memory, with scripted random values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/Random.h"
#include "data/files/RecordIO.h"
#include "editors/tables/ScoutingImport.h"
#include "support/TempDir.h"
#include "tables/ScoutingPhrases.h"

using namespace quendara;

namespace {

// Replaces any earlier content, so a test can overwrite a file the fixture wrote. Binary mode
// keeps line ends as written on every platform.
void writeText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// dir must stay declared first, since the two paths below are initialised from it.
struct ScoutingImportTest : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path dump = dir.path() / "scoutDump";
    std::filesystem::path file = dir.path() / "scouting.dat";

    void SetUp() override {
        std::filesystem::create_directories(dump);
        for (const auto& m : scoutingMembers) {
            writeText(dump / (std::string(m.fileName) + ".txt"),
                      "Rating,Comment\n" + std::string(m.key) + " one\n" + std::string(m.key) + " two\n");
        }
    }
};

}  // namespace

TEST_F(ScoutingImportTest, BuildsEveryListFromItsTextFile) {
    // The heading line is dropped and each further line is one phrase. Quotes around a phrase are
    // removed, and a comma splits nothing, quoted or not.
    writeText(dump / "(+)agility.txt", "Rating,Comment\na\nb\n\"quick, nimble\"\nd, e\n");
    ASSERT_FALSE(importScoutingPhrases(dump, file));
    const auto p = readScoutingFile(file);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->phrases[0], (std::vector<std::string>{"a", "b", "quick, nimble", "d", "e"}));
    EXPECT_EQ(p->phrases[47], (std::vector<std::string>{"nclearance one", "nclearance two"}));
    EXPECT_FALSE(validateScoutingPhrases(*p));
    // Two headings and five phrases: element count 8.
    const auto bytes = readFileBytes(file);
    EXPECT_EQ(bytes[2], 8);

    // Running it twice gives the same file.
    ASSERT_FALSE(importScoutingPhrases(dump, file));
    EXPECT_EQ(readFileBytes(file), bytes);
}

TEST_F(ScoutingImportTest, AFileThatCannotServeRefusesTheWholeImport) {
    ASSERT_FALSE(importScoutingPhrases(dump, file));
    const auto before = readFileBytes(file);
    // A file with a heading but no phrases is refused by name, and the earlier output must stay as
    // it was, byte for byte.
    writeText(dump / "(-)tackle.txt", "Rating,Comment\n");
    auto m = importScoutingPhrases(dump, file);
    ASSERT_TRUE(m);
    EXPECT_NE(m->text.find("(-)tackle"), std::string::npos);
    EXPECT_EQ(readFileBytes(file), before);

    // A missing file is a different failure from an empty one and has its own message.
    std::filesystem::remove(dump / "(-)tackle.txt");
    m = importScoutingPhrases(dump, file);
    ASSERT_TRUE(m);
    EXPECT_NE(m->text.find("could not be read"), std::string::npos);
    EXPECT_EQ(readFileBytes(file), before);
}

TEST(ScoutingPhraseDraw, DrawsFromTheKeysListOnly) {
    ScoutingPhrases p;
    p.phrases[47] = {"c1", "c2", "c3"};
    p.phrases[46] = {"only"};
    // In a list of three, 0.0, 0.5 and 0.99 scale to 0, 1.5 and 2.97, which pick entries 0, 1 and
    // 2. A key without a list gives an empty string instead of an error.
    Random r = Random::scripted({0.0, 0.5, 0.99, 0.7});
    EXPECT_EQ(getScoutingPhrase(p, "nclearance", r), "c1");
    EXPECT_EQ(getScoutingPhrase(p, "nclearance", r), "c2");
    EXPECT_EQ(getScoutingPhrase(p, "nclearance", r), "c3");
    EXPECT_EQ(getScoutingPhrase(p, "pclearance", r), "only");
    EXPECT_EQ(getScoutingPhrase(p, "pnothing", r), "");
    EXPECT_TRUE(r.scriptEmpty());
}
