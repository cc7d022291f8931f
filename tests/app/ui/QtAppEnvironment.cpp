#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>

#include "app/ui/GameStyle.h"

namespace {

// One application object for every form test of this program. On the
// offscreen platform its one screen is a laptop's work area, so that forms
// are laid out as a player with a small screen sees them.
class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
            const QString config = QDir::temp().filePath(
                QStringLiteral("quendara-screen-%1.json").arg(QCoreApplication::applicationPid()));
            QFile f(config);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                f.write(R"({"screens": [{"name": "work area", "x": 0, "y": 0, "width": 1280, "height": 760,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
                f.close();
                qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
                config_ = config;
            }
        }
        static int argc = 1;
        static char name[] = "test_app_ui";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        quendara::applyGameStyle(*app_);
    }
    void TearDown() override {
        app_.reset();
        if (!config_.isEmpty()) {
            QFile::remove(config_);
        }
    }

private:
    std::unique_ptr<QApplication> app_;
    QString config_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

}  // namespace
