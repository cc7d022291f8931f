// The injury and report editors' operations, each a round trip through the file.
#include <gtest/gtest.h>

#include "data/files/RecordIO.h"
#include "editors/tables/InjuryEditor.h"
#include "editors/tables/ReportEditor.h"
#include "support/TempDir.h"

using namespace quendara;
using Icon = EditorMessage::Icon;

namespace {

// gtest builds a fresh fixture for each test, so a test starts in its own temporary folder, where
// injuries.dat does not exist until something writes it. Members are initialised in the order
// declared: dir has to come before file, and file before editor, because each is built from the
// one above.
struct InjuryEditorTest : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "injuries.dat";
    InjuryEditor editor{file};

    // The raw bytes, so a test can show that a refused call left the file exactly as it was, which
    // comparing parsed tables would not prove.
    std::vector<std::uint8_t> bytes() const { return readFileBytes(file); }
};

// The defaults pass the editor's checks and make a drawable kind, so a test overrides just the box
// it is about. Numbers are strings because the editor receives what was typed and converts it
// itself.
InjuryFields fields(const std::string& name, const std::string& days = "10", const std::string& chance = "50",
                    const std::string& levels = "1", bool sided = false) {
    return {name, days, chance, levels, sided};
}

}  // namespace

TEST_F(InjuryEditorTest, EmptyFileListsNothingWithAMessage) {
    const auto l = editor.displayInjury();
    EXPECT_TRUE(l.names.empty());
    ASSERT_TRUE(l.message);
    EXPECT_EQ(*l.message, (EditorMessage{Icon::Information, "Injury Editor", "No injuries currently found"}));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(InjuryEditorTest, FirstAddWritesBlankElementAndTheKind) {
    // An empty outcome means the kind was stored; a message would mean it was refused.
    EXPECT_FALSE(editor.add(fields("calf strain", "14", "70", "2", true)));
    const auto table = readInjuryFile(file);
    ASSERT_TRUE(table);
    // The stored order differs from the typed one: name, 14 days, 70 chance, 2 levels becomes 70,
    // sided, name, 2, 14.
    EXPECT_EQ(table->kinds, (std::vector<InjuryKind>{{70.0f, true, "calf strain", 2, 14}}));
    // The reader leaves the blank element out: kinds holds one entry while the stored count is 2.
    EXPECT_EQ(bytes()[2], 2);  // element count of the first list: blank + one
    EXPECT_EQ(editor.displayInjury().names, std::vector<std::string>{"calf strain"});
    EXPECT_FALSE(editor.displayInjury().message);
}

TEST_F(InjuryEditorTest, AddAndEditConvertNumbersAndShowThemBack) {
    // 12.5 has an exact binary form, so it can come back from a single as the same text.
    ASSERT_FALSE(editor.add(fields("knee", "2", "12.5", "4")));
    ASSERT_FALSE(editor.add(fields("ankle")));
    auto f = editor.fillInjury(0);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f, fields("knee", "2", "12.5", "4"));  // the single keeps its fraction

    ASSERT_FALSE(editor.edit(1, fields("left ankle", "21", "30", "0", true)));
    EXPECT_EQ(editor.fillInjury(1), fields("left ankle", "21", "30", "0", true));
    EXPECT_EQ(editor.displayInjury().names, (std::vector<std::string>{"knee", "left ankle"}));
    // With two kinds stored, index 2 is one past the end and yields nothing.
    EXPECT_FALSE(editor.fillInjury(2));
}

TEST_F(InjuryEditorTest, InvalidInputIsRefusedBeforeTheFileIsTouched) {
    // A stored kind makes index 0 a valid selection, so the cases with index 0 fail on their
    // fields alone.
    ASSERT_FALSE(editor.add(fields("knee")));
    const auto before = bytes();
    struct Case {
        int index;
        InjuryFields f;
        EditorMessage expected;
    };
    const Case cases[] = {
        {0, fields(""), {Icon::Exclamation, "Injury Editor", "No injury name entered"}},
        {0, fields("   "), {Icon::Exclamation, "Injury Editor", "No injury name entered"}},  // spaces name nothing
        {0,
         fields("x", "ten"),
         {Icon::Exclamation, "Injury Editor",
          "Avg Days Out must be a whole number from 0 to 1000 (it reads \"ten\")."}},
        {0,
         fields("x", "1", ""),
         {Icon::Exclamation, "Injury Editor", "Chance must be a number from 0 to 100 (the box is empty)."}},
        {0,
         fields("x", "1", "1", "1a"),
         {Icon::Exclamation, "Injury Editor", "Levels must be a whole number from 0 to 5 (it reads \"1a\")."}},
        // Order: empty name, then numbers, then the selection.
        {-1, fields("", "z"), {Icon::Exclamation, "Injury Editor", "No injury name entered"}},
        {-1,
         fields("x", "z"),
         {Icon::Exclamation, "Injury Editor", "Avg Days Out must be a whole number from 0 to 1000 (it reads \"z\")."}},
        {-1, fields("x"), {Icon::Information, "Injury Editor", "No injury selected"}},
        {0,
         fields("x", "40000"),
         {Icon::Exclamation, "Injury Editor",
          "Avg Days Out must be a whole number from 0 to 1000 (it reads \"40000\")."}},
        // A fraction in a whole box is refused, never rounded to another value.
        {0,
         fields("x", "10.5"),
         {Icon::Exclamation, "Injury Editor",
          "Avg Days Out must be a whole number from 0 to 1000 (it reads \"10.5\")."}},
        {0,
         fields("x", "1", "1", "2.5"),
         {Icon::Exclamation, "Injury Editor", "Levels must be a whole number from 0 to 5 (it reads \"2.5\")."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editor.edit(c.index, c.f), c.expected) << c.f.name << "/" << c.f.avgDays;
        // add has no selection to check, so cases at -1 are left out: the valid fields("x") would
        // be stored there and change the file.
        if (c.index >= 0) EXPECT_EQ(editor.add(c.f), c.expected) << c.f.name << "/" << c.f.avgDays;
    }
    EXPECT_EQ(bytes(), before);
}

TEST_F(InjuryEditorTest, ATableWithoutADrawableKindIsRefused) {
    const auto refused = editor.add(fields("never", "10", "0"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->icon, Icon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_FALSE(editor.add(fields("knee")));
    ASSERT_FALSE(editor.add(fields("retired", "10", "0")));  // fine beside a drawable kind
    // 0.5 is inside the 0 to 100 range, yet with the other kind at 0 the table would have none to
    // draw, so being above zero is not enough.
    EXPECT_TRUE(editor.edit(0, fields("knee", "10", "0.5")));
    EXPECT_EQ(readInjuryFile(file)->kinds[0].chance, 50.0f);
}

// Removing knee would move ankle from position 1 to 0, so whatever had stored 1 would point past
// the end. The editor refuses and tells the user to set Chance to 0 instead.
TEST_F(InjuryEditorTest, KindsAreNeverRemovedSoStoredPositionsHold) {
    ASSERT_FALSE(editor.add(fields("knee")));
    ASSERT_FALSE(editor.add(fields("ankle")));
    const auto before = bytes();
    EXPECT_EQ(editor.remove(-1), (EditorMessage{Icon::Information, "Injury Editor", "No injury selected"}));
    const auto refused = editor.remove(0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->icon, Icon::Exclamation);
    EXPECT_NE(refused->text.find("Chance to 0"), std::string::npos);
    EXPECT_EQ(bytes(), before);
}

TEST_F(InjuryEditorTest, ADamagedFileIsReportedAndLeftAlone) {
    const std::vector<std::uint8_t> junk{1, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    writeFileAtomic(file, junk);
    const auto l = editor.displayInjury();
    ASSERT_TRUE(l.message);
    EXPECT_EQ(l.message->icon, Icon::Critical);
    EXPECT_NE(l.message->text.find("injuries.dat"), std::string::npos);
    // add must refuse here too; starting from an empty table would overwrite the damaged file.
    EXPECT_TRUE(editor.add(fields("knee")));
    EXPECT_EQ(bytes(), junk);
}

namespace {

struct ReportEditorTest : ::testing::Test {
    test::TempDir dir;
    std::filesystem::path file = dir.path() / "reports.dat";
    ReportEditor editor{file};
};

}  // namespace

TEST_F(ReportEditorTest, RoundTripThroughEveryAction) {
    EXPECT_EQ(editor.displayReport().message,
              (EditorMessage{Icon::Information, "Report Editor", "No reports currently found"}));
    ASSERT_FALSE(editor.add({"striking", "1.5", "40", "2"}));
    ASSERT_FALSE(editor.add({"melee involvement", "0.3", "20", "4"}));
    EXPECT_EQ(editor.displayReport().names, (std::vector<std::string>{"striking", "melee involvement"}));
    EXPECT_EQ(editor.fillReport(0), (ReportFields{"striking", "1.5", "40", "2"}));

    // The kind keeps position 0, and the typed 60 becomes the first member of the stored kind, 1.2
    // the third.
    ASSERT_FALSE(editor.edit(0, {"rough conduct against", "1.2", "60", "2"}));
    EXPECT_EQ(readReportFile(file)->kinds[0], (ReportKind{60, "rough conduct against", 1.2f, 2}));

    EXPECT_EQ(editor.edit(-1, {"x", "1", "1", "1"}),
              (EditorMessage{Icon::Information, "Report Editor", "No report selected"}));
    for (const char* blank : {"", "  "}) {
        EXPECT_EQ(editor.add({blank, "1", "1", "1"}),
                  (EditorMessage{Icon::Exclamation, "Report Editor", "No report name entered"}));
    }
    EXPECT_EQ(editor.add({"x", "1", "1", "two"}),
              (EditorMessage{Icon::Exclamation, "Report Editor",
                             "Players Involved must be a whole number from 1 to 36 (it reads \"two\")."}));
    // 2.5 lies between 1 and 36, so it is refused for its fraction, not its size.
    EXPECT_EQ(editor.edit(0, {"x", "1", "1", "2.5"}),
              (EditorMessage{Icon::Exclamation, "Report Editor",
                             "Players Involved must be a whole number from 1 to 36 (it reads \"2.5\")."}));
    EXPECT_TRUE(editor.remove(1));
    EXPECT_EQ(readReportFile(file)->kinds.size(), 2u);
}

// The same melee entry is accepted in the round trip above, where striking is stored already. Its
// chance of 20 does not help when it is the sole kind.
TEST_F(ReportEditorTest, OnlyAMeleeKindIsNotEnough) {
    const auto refused = editor.add({"melee involvement", "0.3", "20", "4"});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->icon, Icon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// gtest prints values this way when a comparison fails, so the text must show the message's parts.
// The value printed is the optional outcome that editors return, which is where the outer
// parentheses come from.
TEST(EditorMessage, PrintsIconTitleAndText) {
    const EditorOutcome said = EditorMessage{Icon::Exclamation, "Injury Editor", "Days must be a number"};
    EXPECT_EQ(::testing::PrintToString(said),
              "({icon: Exclamation, title: \"Injury Editor\", text: \"Days must be a number\"})");
}
