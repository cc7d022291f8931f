#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "data/ui/Prompts.h"
#include "devtools/ConverterRuns.h"

class QComboBox;
class QListWidget;

namespace quendara {

// "HTML to Table Converter" (Form53): the developer's jobs that build and
// repair data/careerStats.mdb from saved statistics pages, match files and
// season tables.
class HtmlConverterForm : public QDialog {
    Q_OBJECT
public:
    explicit HtmlConverterForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                               Prompts& prompts = qtPrompts());
    ~HtmlConverterForm() override;

    const std::filesystem::path& pageFolder() const { return pageFolder_; }

private:
    using Job = std::function<devtools::JobReport()>;
    // Runs a job on careerStats.mdb and says how it went.
    void run(const QString& caption, const Job& job, bool sayDone = true);
    std::filesystem::path askFolder(const QString& title, const std::filesystem::path& start);
    std::filesystem::path askFile(const QString& title, const std::filesystem::path& start);
    void showPages(const std::filesystem::path& folder);

    void convert();
    void clubWalk(const QString& caption, bool create);
    void convertSeasonPages();
    void checkNames();
    void readTotalsPage();
    void convertMatchFile();
    void addRoundData();
    void checkWithList();

    std::filesystem::path gameFolder_;
    std::filesystem::path pageFolder_;
    devtools::ConverterRuns runs_;
    Prompts& prompts_;
    QComboBox* cmbTeam_ = nullptr;
    QListWidget* pageList_ = nullptr;
};

}  // namespace quendara
