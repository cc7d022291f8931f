/*
 * Tries the manual's install on a temporary folder and the links within the shipped pages. The
 * first test calls the install three times on one folder, and each call relies on what the one
 * before left there. The link test reads the shipped folder directly, so it needs no install.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/ManualInstall.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are, so two equal texts mean equal bytes.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ManualInstall, WritesTheShippedPagesTheFolderLacksAndKeepsThoseThere) {
    quendara::test::TempDir tmp;
    const fs::path manual = tmp.path() / "manual";
    const auto first = quendara::installManual(manual, quendara::shippedManualFolder());
    for (const char* page : {"index.htm", "player_factory.htm"}) {
        EXPECT_NE(std::find(first.begin(), first.end(), page), first.end()) << page;
        EXPECT_EQ(readText(manual / page), readText(quendara::shippedManualFolder() / page)) << page;
    }

    // One page is changed and the other removed, so the next call meets both cases; its result
    // must list just the page it wrote.
    std::ofstream(manual / "index.htm", std::ios::trunc) << "my own notes";
    fs::remove(manual / "player_factory.htm");
    const auto second = quendara::installManual(manual, quendara::shippedManualFolder());
    EXPECT_EQ(second, std::vector<std::string>{"player_factory.htm"});
    EXPECT_EQ(readText(manual / "index.htm"), "my own notes") << "never overwritten";
    EXPECT_TRUE(quendara::installManual(manual, quendara::shippedManualFolder()).empty());
}

TEST(ManualInstall, ShippedPagesLinkOnlyToPagesThatShip) {
    // A link to a page nobody wrote would open an error in the browser.
    const fs::path shipped = quendara::shippedManualFolder();
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().extension() != ".htm") {
            continue;
        }
        const std::string text = readText(entry.path());
        for (std::size_t at = text.find("href=\""); at != std::string::npos; at = text.find("href=\"", at + 1)) {
            const std::size_t start = at + 6;
            std::string target = text.substr(start, text.find('"', start) - start);
            // The anchor is cut off: "a.htm#top" is looked up as "a.htm", while "#top" leaves
            // nothing and is skipped as a link within its own page.
            target = target.substr(0, target.find('#'));
            if (target.empty() || target.find("://") != std::string::npos) {
                continue;
            }
            EXPECT_TRUE(fs::is_regular_file(shipped / target)) << entry.path().filename() << " -> " << target;
        }
    }
}

TEST(ManualInstall, MissingShippedManualIsAnError) {
    quendara::test::TempDir tmp;
    // The failed call must not leave an empty manual folder behind.
    EXPECT_THROW(quendara::installManual(tmp.path() / "manual", tmp.path() / "nothing"), std::runtime_error);
    EXPECT_FALSE(fs::exists(tmp.path() / "manual"));
}

}  // namespace
