#pragma once

#include <QDialog>
#include <QImage>
#include <filesystem>

#include "data/ui/Prompts.h"

class QLabel;

namespace quendara {

// "Coord Getter" (frmCoordGet): scans the ground picture and writes the
// oval's outline to the game folder's data/grounds.dat ("Run"), or steps the
// marker along the stored top edge ("Load"). Open it with
// CoordGetterForm(gameFolder).exec(); picture defaults to the shipped one.
class CoordGetterForm : public QDialog {
    Q_OBJECT
public:
    explicit CoordGetterForm(const std::filesystem::path& gameFolder, const std::filesystem::path& picture = {},
                             QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    void command1Click();  // Load
    void cmdRunClick();

    QPoint markerPosition() const;

private:
    void fail(const QString& text);

    std::filesystem::path outlineFile_;
    QImage picture_;
    Prompts& prompts_;
    QLabel* ground_ = nullptr;
    QLabel* ball_ = nullptr;
};

}  // namespace quendara
