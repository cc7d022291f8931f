#pragma once

#include <QDialog>
#include <filesystem>

#include "data/ui/Prompts.h"

namespace quendara {

// "Comment Importer" (Form21): builds the game folder's data/scouting.dat
// from the 50 phrase text files of its scoutDump/ folder. Open it with
// CommentImporterForm(gameFolder).exec().
class CommentImporterForm : public QDialog {
    Q_OBJECT
public:
    explicit CommentImporterForm(const std::filesystem::path& gameFolder, QWidget* parent = nullptr,
                                 Prompts& prompts = qtPrompts());

    void command1Click();

private:
    std::filesystem::path gameFolder_;
    Prompts& prompts_;
};

}  // namespace quendara
