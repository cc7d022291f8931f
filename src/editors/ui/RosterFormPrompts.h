#pragma once

// The dialogs the roster list form opens: an input box, message boxes and
// the file chooser. Tests put scripted answers in their place.

#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace quendara {

class RosterFormPrompts {
public:
    virtual ~RosterFormPrompts() = default;
    // The typed text; nullopt when cancelled.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label) = 0;
    virtual void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) = 0;
    // OK (true) or Cancel.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen database's full path; empty when cancelled.
    virtual QString chooseDatabase(QWidget* parent, const QString& startFolder) = 0;
};

class QtRosterFormPrompts final : public RosterFormPrompts {
public:
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label) override;
    void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
    QString chooseDatabase(QWidget* parent, const QString& startFolder) override;
};

}  // namespace quendara
