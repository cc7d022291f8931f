#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "data/ui/Failure.h"

using namespace quendara;

namespace {

// The player reads the error's own words whether the game (Windows-1252) or
// the system (UTF-8, a path in it) wrote them, between the block's own words.
TEST(FailureText, ReadsTheErrorInEitherEncodingBetweenTheFormsWords) {
    const std::filesystem::filesystem_error systemError(
        "cannot open", std::filesystem::path(reinterpret_cast<const char*>(u8"Café/teamdata.dat")),
        std::make_error_code(std::errc::no_such_file_or_directory));
    struct Case {
        std::exception_ptr error;
        QString lead, close, expected;
    };
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("Caf\xE9 O\x92"
                                                    "Brien is injured")),
         {},
         {},
         QString::fromUtf8("Café O’Brien is injured")},
        {std::make_exception_ptr(std::runtime_error("disk full")), "The import failed: ", "\n\nNothing was changed.",
         "The import failed: disk full\n\nNothing was changed."},
        {std::make_exception_ptr(systemError), {}, {}, QString::fromUtf8(systemError.what())},
    };
    for (const Case& c : cases) {
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(failureText(e, c.lead, c.close).toStdString(), c.expected.toStdString());
        }
    }
    EXPECT_TRUE(failureText(systemError).contains(QString::fromUtf8("Café"))) << systemError.what();
}

}  // namespace
