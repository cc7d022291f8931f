#pragma once

// One application object for every form test of a program, ended before the
// program's own exit: objects Qt makes on the way (the keyboard device of a
// key press) must not outlive it into the exit handlers.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "app/ui/GameStyle.h"

namespace quendara::test {

class QtAppEnvironment : public ::testing::Environment {
public:
    explicit QtAppEnvironment(std::string programName) : name_(std::move(programName)) {}
    void SetUp() override {
        argv_[0] = name_.data();
        app_ = std::make_unique<QApplication>(argc_, argv_);
        applyGameStyle(*app_);
    }
    void TearDown() override { app_.reset(); }

private:
    std::string name_;
    // QApplication keeps these for its whole life.
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> app_;
};

}  // namespace quendara::test
