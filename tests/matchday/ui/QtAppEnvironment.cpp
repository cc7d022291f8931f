/*
 * Creates the QApplication before the first test and destroys it after the last, because Qt
 * widgets cannot be built without one; initialising kEnvironment registers this with googletest,
 * which then owns the object.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// One application object for the form tests of this folder.
class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps referring to argc and argv, so they are static and outlive SetUp().
        static int argc = 1;
        static char name[] = "test_matchday_ui";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
