// The ground outline tool, the comment importer and the start-up install.
#include <QImage>
#include <QPainter>
#include <fstream>

#include "FormTestSupport.h"
#include "data/files/RecordIO.h"
#include "data/records/GroundOutline.h"
#include "editors/ui/CommentImporterForm.h"
#include "editors/ui/CoordGetterForm.h"
#include "support/TempDir.h"
#include "tables/GameTableError.h"
#include "tables/GroundOutlineScan.h"
#include "tables/ScoutingPhrases.h"
#include "tables/ui/GameTablesInstall.h"
#include "tables/ui/QImagePixels.h"

using namespace quendara;
using namespace quendara::test;

namespace {

// The game folder starts without a data folder, so each test decides when that exists. messages is
// declared before the prompts that are set up to fill it.
struct ToolFormTest : ::testing::Test {
    TempDir dir;
    std::vector<EditorMessage> messages;
    ScriptedPrompts prompts;
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { keepMessages(prompts, messages); }
};

}  // namespace

TEST_F(ToolFormTest, CoordGetterScansThePictureIntoTheFile) {
    // A small synthetic ground: a filled rectangle on white.
    QImage img(610, 391, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so nothing is still painting on
    // the image when it is saved.
    QPainter(&img).fillRect(QRect(100, 50, 401, 291), QColor(0, 128, 0));  // x 100..500, y 50..340
    // PNG is lossless, so the scan meets exactly the colours painted here.
    const auto picture = dir.path() / "ground.png";
    ASSERT_TRUE(img.save(QString::fromStdString(picture.string())));

    CoordGetterForm form(dir.path(), picture, nullptr, prompts);
    EXPECT_EQ(form.objectName(), "frmCoordGet");
    ASSERT_NE(form.findChild<QWidget*>("picGround"), nullptr);
    ASSERT_NE(form.findChild<QWidget*>("lblBALL"), nullptr);

    buttonOf(form, "cmdRun")->click();  // no data folder yet
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("does not exist"), std::string::npos);
    EXPECT_EQ(messages[0].title, "Coord Getter");
    EXPECT_EQ(messages[0].icon, EditorMessage::Icon::Critical);

    std::filesystem::create_directories(dir.path() / "data");
    // The same form is run again once the folder exists, so a failed run must not keep it from
    // working later.
    buttonOf(form, "cmdRun")->click();
    const auto v = readGroundOutlineFile(dir.path() / "data" / "grounds.dat");
    EXPECT_EQ(v[topEdgeIndex(10)], 50);
    // The lowest painted row is 340 and the file keeps it less 16, so 324 is expected. The top
    // edge is kept as it is, at 50.
    EXPECT_EQ(v[bottomEdgeIndex(10)], 340 - 16);
    EXPECT_EQ(v[topEdgeIndex(50)], 50);
    // Column 50 is the last to meet the rectangle. Column 51 lies to its right on white and is
    // stored as 0, the value for no edge found.
    EXPECT_EQ(v[topEdgeIndex(51)], 0);
    // The sides are kept one pixel outside the painted 100 to 500, hence 99 and 501.
    EXPECT_EQ(v[leftSideIndex(10)], 99);
    EXPECT_EQ(v[rightSideIndex(10)], 501);

    buttonOf(form, "Command1")->click();  // Load ends on column 61, stored as 0
    EXPECT_EQ(form.markerPosition(), QPoint(610, 0));
    // Still only the message from the first run: neither the second run nor Load had anything to
    // say.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ToolFormTest, CommentImporterBuildsTheScoutingFile) {
    const auto dump = dir.path() / "scoutDump";
    std::filesystem::create_directories(dump);
    std::filesystem::create_directories(dir.path() / "data");
    // Every member gets a dump file with a heading row and one phrase, so the first import finds
    // nothing missing.
    for (const auto& m : scoutingMembers) {
        std::ofstream(dump / (std::string(m.fileName) + ".txt")) << "Rating,Comment\nfine\n";
    }
    CommentImporterForm form(dir.path(), nullptr, prompts);
    EXPECT_EQ(form.objectName(), "Form21");
    buttonOf(form, "Command1")->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(validateScoutingPhrases(loadScoutingPhrases(dir.path() / "data")));

    // Taking one file away after a good import shows that the importer reads the dump again on
    // each press and names the file it misses.
    std::filesystem::remove(dump / "(+)speed.txt");
    buttonOf(form, "Command1")->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find("(+)speed"), std::string::npos);
}

TEST_F(ToolFormTest, FreshGameFolderGetsEveryFileAndTheOutlineAgreesWithThePicture) {
    const auto data = dir.path() / "data";
    const auto written = installGameTables(data);
    EXPECT_EQ(written.size(), 8u);
    for (const char* f : {"injuries.dat", "reports.dat", "states.dat", "towns.dat", "scouting.dat", "grounds.dat",
                          "firstnamesMaster.txt", "surnamesMaster.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(data / f)) << f;
    }
    const QImage picture(groundPicturePath());
    // A picture that failed to load would have an empty size, so the test stops here before
    // scanning it.
    ASSERT_EQ(picture.size(), QSize(610, 391));
    const auto v = readGroundOutlineFile(data / "grounds.dat");
    // The installed outline must equal a fresh scan of the picture, so changing one of them means
    // changing the other.
    EXPECT_EQ(v, scanGroundOutline(QImagePixels(picture)));
    // The oval fills the scanned columns, and its goals' columns hold the
    // scoring band between their edges.
    for (int e = 4; e <= 57; ++e) {
        // 0 stands for a column without an edge, so a positive top shows that the oval reaches
        // this column.
        EXPECT_GT(v[topEdgeIndex(e)], 0) << e;
        EXPECT_LT(v[topEdgeIndex(e)], v[bottomEdgeIndex(e)]) << e;
    }
    for (int e : {5, 56}) {
        EXPECT_LT(v[topEdgeIndex(e)], 160) << e;
        // Bottom edges are stored less 16, so the band's lower end of 230 is compared as 214.
        EXPECT_GT(v[bottomEdgeIndex(e)], 230 - 16) << e;
    }
    EXPECT_NO_THROW(loadGrounds(data)) << "the shipped outline passes the start-up's plausibility check";
    // A second install finds all eight files in place and reports none written.
    EXPECT_TRUE(installGameTables(data).empty());
}
