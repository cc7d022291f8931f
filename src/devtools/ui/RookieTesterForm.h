#pragma once

// frmrookietest, "Rookie Tester": one button per rookie grade; each press
// makes one rookie in rookieTest/ and lists the tester's rookies.

#include <QDialog>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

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
    RookieTesterForm(const std::filesystem::path& gameFolder, Random& random, QWidget* parent = nullptr);
    ~RookieTesterForm() override;

    // Where "Done" and failures go; tests read them here.
    std::function<void(const QString&)> message;

    void createRookie(const QString& grade);
    void clearRookies();

private:
    void fillGrid();

    Random& random_;
    std::unique_ptr<rookietest::RookieTester> tester_;
    QTableWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quendara
