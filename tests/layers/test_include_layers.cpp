/*
 * Tests the include check in two ways: on small made-up sources whose faults are spelled out in
 * full, and on the real source tree, which must give none. Both use the layer list read from the
 * tree's cmake/Layers.txt, so a change to that list can alter the expected texts of the made-up
 * cases as well as the result for the tree. faultTexts turns the faults of one text into strings
 * for comparison, while the tree test gathers them from many files into one report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "IncludeLayers.h"

using namespace quendara::test;
namespace fs = std::filesystem;

namespace {

// The tree's root, from the test data folder tests/testdata.
fs::path sourceRoot() { return fs::path(QUENDARA_TEST_DATA_DIR).parent_path().parent_path(); }

// Reads the list the tree itself uses, not a copy kept for the tests, so moving a folder in it
// shows up here at once. A file that cannot be opened gives an empty order, not an error.
LayerOrder treeOrder() { return LayerOrder::read(sourceRoot() / "cmake" / "Layers.txt"); }

// Keeps the faults in the order checkIncludes met them, top line first, because the cases compare
// whole vectors. An empty result means no fault.
std::vector<std::string> faultTexts(const LayerOrder& order, std::string_view file, std::string_view text) {
    std::vector<std::string> out;
    for (const IncludeFault& f : checkIncludes(order, file, text)) out.push_back(f.text());
    return out;
}

}  // namespace

// Pins the two ends of the list and two relations inside it; other folders may be added between
// the ends without touching this test.
TEST(IncludeLayers, TheListIsReadLowestFirst) {
    const LayerOrder order = treeOrder();
    // ASSERT and not EXPECT: the test must stop here on an empty list, since front() and back() of
    // an empty vector are undefined.
    ASSERT_GE(order.folders.size(), 3u);
    EXPECT_EQ(order.folders.front(), "data");
    EXPECT_EQ(order.folders.back(), "app");
    // Only the text of the paths matters to layerOf, so the files need not exist. The nested
    // contests folder falls back to the layer of match/engine; listing it as a layer of its own
    // would break this equality.
    EXPECT_EQ(order.layerOf("match/engine/contests/Kick.cpp"), order.layerOf("match/engine/Clock.h"));
    EXPECT_NE(order.layerOf("match/engine/Clock.h"), order.layerOf("match/coach/Stars.h"));
}

// Each case hands the check a path and a text as if they were a file under src/. Neither is
// opened, so both may be invented. The expected strings hold the whole message, so a change of
// wording in checkIncludes or in IncludeFault::text must be repeated here.
TEST(IncludeLayers, FaultsNameFileLineAndInclude) {
    const LayerOrder order = treeOrder();
    struct Case {
        const char* file;
        const char* text;
        // One string for each faulty include, in line order; empty when the text is allowed as a
        // whole.
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        // downward, own folder, beside the file, system headers: all fine
        {"match/results/X.cpp",
         "#include \"match/results/X.h\"\n#include <vector>\n#include \"tables/InjuryTable.h\"\n"
         "#include \"Local.h\"\n#include \"data/schema/CareerSchemas.h\"\n",
         {}},
        // upward, from a nested folder of the lowest layer
        {"data/schema/S.cpp",
         "// one\n  #  include \"market/ContractValue.h\"\n",
         {"data/schema/S.cpp:2: market/ContractValue.h (includes market, above data/schema)"}},
        // sideways between two layers of one subsystem
        {"match/engine/E.h",
         "#include \"match/coach/Stars.h\"\n",
         {"match/engine/E.h:1: match/coach/Stars.h (includes match/coach, above match/engine)"}},
        // forms may include their own logic and lower forms
        {"editors/ui/F.cpp", "#include \"editors/InjuryEditor.h\"\n#include \"data/ui/TextConv.h\"\n", {}},
        // but not the forms of a higher layer
        {"tables/ui/T.cpp",
         "#include \"editors/ui/FormParts.h\"\n",
         {"tables/ui/T.cpp:1: editors/ui/FormParts.h (includes editors/ui, above tables)"}},
        // and logic never includes a form, even its own (the editors' forms
        // are a layer above all their rooms)
        {"editors/L.cpp",
         "#include \"editors/ui/FormParts.h\"\n",
         {"editors/L.cpp:1: editors/ui/FormParts.h (includes editors/ui, above editors)"}},
        {"data/L.cpp",
         "#include \"data/ui/GridView.h\"\n",
         {"data/L.cpp:1: data/ui/GridView.h (logic includes a form)"}},
        // the data's rooms: files, databases, schemas, records; its forms
        // stay with the base
        {"data/records/R.cpp",
         "#include \"data/db/Database.h\"\n#include \"data/files/RecordIO.h\"\n#include \"data/Random.h\"\n"
         "#include \"data/schema/CareerSchemas.h\"\n",
         {}},
        {"data/files/F.cpp",
         "#include \"data/db/Database.h\"\n#include \"data/GameError.h\"\n",
         {"data/files/F.cpp:1: data/db/Database.h (includes data/db, above data/files)"}},
        {"data/db/D.cpp",
         "#include \"data/files/Staging.h\"\n#include \"data/records/TeamList.h\"\n",
         {"data/db/D.cpp:2: data/records/TeamList.h (includes data/records, above data/db)"}},
        {"data/schema/S.cpp",
         "#include \"data/db/Database.h\"\n#include \"data/records/PlayerRecord.h\"\n",
         {"data/schema/S.cpp:2: data/records/PlayerRecord.h (includes data/records, above data/schema)"}},
        {"data/GameFolder.cpp",
         "#include \"data/FileNames.h\"\n#include \"data/files/RecordIO.h\"\n",
         {"data/GameFolder.cpp:2: data/files/RecordIO.h (includes data/files, above data)"}},
        {"data/ui/G.cpp",
         "#include \"data/Grid.h\"\n#include \"data/db/Database.h\"\n",
         {"data/ui/G.cpp:2: data/db/Database.h (includes data/db, above data)"}},
        // the editors' rooms, by what they edit; their forms above them all
        {"editors/ui/F.cpp",
         "#include \"editors/roster/RosterSlot.h\"\n#include \"editors/players/PlayerSheet.h\"\n"
         "#include \"editors/tables/InjuryEditor.h\"\n#include \"editors/factory/PlayerFactory.h\"\n"
         "#include \"editors/EditorMessage.h\"\n",
         {}},
        {"editors/factory/P.cpp",
         "#include \"editors/players/TemplateLibrary.h\"\n#include \"editors/roster/RosterImport.h\"\n",
         {}},
        {"editors/tables/T.cpp", "#include \"editors/roster/RosterEditing.h\"\n", {}},
        {"editors/roster/R.cpp",
         "#include \"editors/EditorMessage.h\"\n#include \"editors/players/PlayerSheet.h\"\n"
         "#include \"editors/ui/FormParts.h\"\n",
         {"editors/roster/R.cpp:2: editors/players/PlayerSheet.h (includes editors/players, above editors/roster)",
          "editors/roster/R.cpp:3: editors/ui/FormParts.h (includes editors/ui, above editors/roster)"}},
        {"editors/players/P.cpp",
         "#include \"editors/factory/PlayerFactory.h\"\n",
         {"editors/players/P.cpp:1: editors/factory/PlayerFactory.h (includes editors/factory, above "
          "editors/players)"}},
        {"editors/EditorSupport.h",
         "#include \"editors/tables/InjuryEditor.h\"\n",
         {"editors/EditorSupport.h:1: editors/tables/InjuryEditor.h (includes editors/tables, above editors)"}},
        // the career's rooms are layers of their own, above the career's shared headers
        {"career/week/W.cpp",
         "#include \"career/records/SeasonRecord.h\"\n#include \"career/CareerState.h\"\n"
         "#include \"career/tasks/T.h\"\n#include \"career/round/ui/R.h\"\n",
         {"career/week/W.cpp:3: career/tasks/T.h (includes career/tasks, above career/week)",
          "career/week/W.cpp:4: career/round/ui/R.h (includes career/round, above career/week)"}},
        {"career/CareerState.h",
         "#include \"career/fixture/SeasonCalendar.h\"\n",
         {"career/CareerState.h:1: career/fixture/SeasonCalendar.h (includes career/fixture, above career)"}},
        {"career/tasks/ui/T.cpp",
         "#include \"career/season/ui/AwardsForm.h\"\n#include \"matchday/ui/LineupForm.h\"\n",
         {}},
        {"career/round/ui/M.cpp",
         "#include \"career/week/WeekTaskTable.h\"\n#include \"career/tasks/GameTasks.h\"\n",
         {"career/round/ui/M.cpp:2: career/tasks/GameTasks.h (includes career/tasks, above career/round)"}},
        // what analyses a match sits above what stores it
        {"match/analysis/A.cpp", "#include \"match/results/ClubResults.h\"\n", {}},
        {"match/results/R.cpp",
         "#include \"match/analysis/GameAnalysis.h\"\n",
         {"match/results/R.cpp:1: match/analysis/GameAnalysis.h (includes match/analysis, above match/results)"}},
        // the live match screen sits above the match's results
        {"match/results/R.cpp",
         "#include \"match/screen/ShownMatch.h\"\n",
         {"match/results/R.cpp:1: match/screen/ShownMatch.h (includes match/screen, above match/results)"}},
        {"app/main.cpp", "#include \"app/ui/MainMenuForm.h\"\n", {}},
        {"nowhere/N.cpp",
         "#include \"data/Random.h\"\n",
         {"nowhere/N.cpp:1: data/Random.h (the including folder is not in the layer list)"}},
    };
    for (const Case& c : cases) {
        // A few paths occur in two cases, so the printed path narrows a failure down and the
        // differing vectors settle which case it was.
        EXPECT_EQ(faultTexts(order, c.file, c.text), c.faults) << c.file;
    }
}

// Walks src with its subfolders and gathers the faults of all files before failing, so a single
// run lists every offending line and not just the first.
TEST(IncludeLayers, EveryIncludeOfTheTreeFollowsTheOrder) {
    const LayerOrder order = treeOrder();
    const fs::path src = sourceRoot() / "src";
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const auto ext = e.path().extension();
        // Folders and files with other extensions are passed over and not counted, so a header
        // named ".hpp" would go unchecked.
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        // Binary mode passes the bytes on unchanged. A '\r' left at the end of a line does not
        // matter, because the included name ends at its closing quote.
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The layer folders are matched with forward slashes and relative to src/. The native form
        // on Windows has backslashes and would match no layer.
        const std::string rel = fs::relative(e.path(), src).generic_string();
        for (const IncludeFault& f : checkIncludes(order, rel, text.str())) faults.push_back(f.text());
    }
    // A walk that found next to nothing would report no faults and look like success; the count
    // rules that out.
    EXPECT_GT(files, 100);
    std::string all;
    // A fault's text begins with the path under src/, so the prefix makes it a path from the
    // tree's root, such as "src/data/L.cpp:1: ...".
    for (const auto& f : faults) all += "\n  src/" + f;
    EXPECT_TRUE(faults.empty()) << "includes against the layer order:" << all;
}
