#pragma once

// frmrookietest, "Rookie Tester": one button per rookie grade; each press
// makes one rookie in rookieTest/ and lists the tester's rookies.

#include <QDialog>
#include <QString>

#include <filesystem>
#include <memory>

#include "data/ui/Prompts.h"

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
                     Prompts& prompts = qtPrompts());
    ~RookieTesterForm() override;

    void createRookie(const QString& grade);
    void clearRookies();

private:
    void fillGrid();

    Random& random_;
    Prompts& prompts_;
    std::unique_ptr<rookietest::RookieTester> tester_;
    QTableWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quendara
