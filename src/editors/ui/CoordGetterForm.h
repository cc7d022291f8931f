#pragma once

#include <QDialog>
#include <QImage>
#include <filesystem>

#include "editors/ui/EditorMessageBox.h"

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
                             QWidget* parent = nullptr);

    void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }

    void command1Click();  // Load
    void cmdRunClick();

    QPoint markerPosition() const;

private:
    void tell(const EditorMessage& message);

    std::filesystem::path outlineFile_;
    QImage picture_;
    MessageSink sink_;
    QLabel* ground_ = nullptr;
    QLabel* ball_ = nullptr;
};

}  // namespace quendara
