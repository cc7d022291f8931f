#pragma once

// The boxes the roster list editors open, behind one seam so that tests
// answer them, and how the editors open the roster import.

#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace quendara {

class ListEditorPrompts {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~ListEditorPrompts() = default;
    virtual void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) = 0;
    // Yes (true) or No.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // OK (true) or Cancel.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // nullopt on Cancel.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& proposed) = 0;
};

class QtListEditorPrompts final : public ListEditorPrompts {
public:
    void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& proposed) override;
};

// Opens the roster import with a list chosen ("&IMPORT").
using ImportOpener = std::function<void(QWidget* parent, const std::string& slot)>;
ImportOpener rosterImportOpener(std::filesystem::path gameFolder);

}  // namespace quendara
