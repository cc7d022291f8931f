#pragma once

// The application object this program's form tests share, made by the first
// suite that needs one.

#include <gtest/gtest.h>

#include <QApplication>

namespace quendara::test {

class AppTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_data_ui";
            static char* argv[] = {name, nullptr};
            static QApplication app(argc, argv);
        }
    }
};

}  // namespace quendara::test
