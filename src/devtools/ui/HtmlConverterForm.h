#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "devtools/ConverterRuns.h"

class QComboBox;
class QListWidget;

namespace quendara {

// The dialogs the converter opens; tests put scripted answers in their place.
class ConverterPrompts {
public:
    virtual ~ConverterPrompts() = default;
    // The chosen folder or file; empty when cancelled.
    virtual std::filesystem::path chooseFolder(QWidget* parent, const QString& title,
                                               const std::filesystem::path& start) = 0;
    virtual std::filesystem::path chooseFile(QWidget* parent, const QString& title, const std::filesystem::path& start,
                                             const QString& filter) = 0;
    // A message; `details` (the pages left out, say) may be long.
    virtual void report(QWidget* parent, const QString& title, const QString& text, const QString& details) = 0;
};

// "HTML to Table Converter" (Form53): the developer's jobs that build and
// repair data/careerStats.mdb from saved statistics pages, match files and
// season tables.
class HtmlConverterForm : public QDialog {
    Q_OBJECT
public:
    explicit HtmlConverterForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                               std::unique_ptr<ConverterPrompts> prompts = nullptr);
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
    std::unique_ptr<ConverterPrompts> prompts_;
    QComboBox* cmbTeam_ = nullptr;
    QListWidget* file1_ = nullptr;
};

}  // namespace quendara
