#pragma once

// frmrookietest, "Rookie Tester": one button per rookie grade; each press
// makes one rookie in rookieTest/ and lists the tester's rookies.

#include <QDialog>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>

#include "data/records/SettingsRecord.h"
#include "data/ui/Prompts.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace quendara {

class Random;

namespace rookietest {
class RookieTester;
}

class RookieTesterForm : public QDialog {
    Q_OBJECT
public:
    RookieTesterForm(const std::filesystem::path& gameFolder, Random& random, QWidget* parent = nullptr,
                     Prompts& prompts = qtPrompts(), DevelopmentSettings settings = {});
    ~RookieTesterForm() override;

    void createRookie(const QString& grade);
    void clearRookies();

private:
    // The rookie just made, developed for the years "Sim Years:" shows.
    void advanceYears(const std::string& name, const QString& grade);
    void fillGrid();

    Random& random_;
    DevelopmentSettings settings_;
    Prompts& prompts_;
    std::unique_ptr<rookietest::RookieTester> tester_;
    QComboBox* cmbyears_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quendara
