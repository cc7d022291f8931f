/*
 * Checks how a version text is judged against the running version, here 3.01, and which results
 * lead to the home page. A table of cases drives one parameterized test, and a separate test
 * covers the result for having no address.
 */
#include <gtest/gtest.h>

#include "app/VersionCheck.h"

using quendara::checkVersionText;
using quendara::VersionCheckResult;
using Kind = VersionCheckResult::Kind;

namespace {

// The body is the input; the other fields are the expected result.
struct VersionCase {
    std::string body;
    Kind kind;
    std::string text;
    bool blue;
};

class VersionText : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionText, JudgesTheFirstFourCharacters) {
    const VersionCase& c = GetParam();
    const VersionCheckResult r = checkVersionText(c.body, "3.01");
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.blue, c.blue);
    EXPECT_EQ(quendara::resultOpensHomePage(r.text), c.kind == Kind::NewVersion);
}

// Any difference counts, not just a higher number, so 2.99 is announced too. With a line break
// after it, 3.01 still matches on its first four characters; 3.1 is shorter and is used whole, and
// 300 nines are cut to 9999.
INSTANTIATE_TEST_SUITE_P(Cases, VersionText,
                         ::testing::Values(VersionCase{"3.01\r\n", Kind::UpToDate, "No new versions available", false},
                                           VersionCase{"3.02", Kind::NewVersion, "Version 3.02 available", true},
                                           VersionCase{"2.99", Kind::NewVersion, "Version 2.99 available", true},
                                           VersionCase{"3.1", Kind::NewVersion, "Version 3.1 available", true},
                                           VersionCase{"", Kind::CouldNotConnect, "Could not connect", false},
                                           VersionCase{std::string(300, '9'), Kind::NewVersion,
                                                       "Version 9999 available", true}));

TEST(VersionCheck, WithoutAnAddressItSaysSoAndLeadsNowhere) {
    const VersionCheckResult r = quendara::noUpdateAddress();
    EXPECT_EQ(r.kind, Kind::NoAddress);
    EXPECT_EQ(r.text, "No update address is set");
    EXPECT_FALSE(r.blue);
    EXPECT_FALSE(quendara::resultOpensHomePage(r.text));
}

}  // namespace
