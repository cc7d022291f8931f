#pragma once

#include <QDialog>
#include <filesystem>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quendara {

// What the fixer works on: the names to fix in `mapTable`'s `nameColumn` of
// the statistics database, the roster list whose `sourceTable` holds the
// right names.
struct FixNamesRequest {
    std::vector<std::string> names;
    std::string nameColumn;
    std::string mapTable;
    std::filesystem::path listDb;
    std::filesystem::path statsDb;
    std::string sourceTable;
};

// "Fix Names" (frmFixNames): walks the names given, suggests similar names
// of the roster list and renames the statistics' rows.
class FixNamesForm : public QDialog {
    Q_OBJECT
public:
    explicit FixNamesForm(FixNamesRequest request, QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    void processPlayer(int index);

private:
    void change();
    void refuse(const std::string& why);

    FixNamesRequest request_;
    Prompts& prompts_;
    std::vector<std::string> candidates_;
    std::vector<std::string> shown_;  // the suggestions listed
    int index_ = 0;

    QLabel* lblOldName_ = nullptr;
    QListWidget* lstNames_ = nullptr;
    QLineEdit* txtManual_ = nullptr;
    QPushButton* cmdPrev_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QLabel* lblStatus_ = nullptr;
};

}  // namespace quendara
