#pragma once

// The boxes of the player factory's forms: the list editors' boxes and a
// script file chooser, behind one seam so that tests answer them.

#include <QString>

#include "editors/ui/ListEditorPrompts.h"

namespace quendara {

class FactoryPrompts : public ListEditorPrompts {
public:
    // The chosen script's full path; empty when cancelled.
    virtual QString chooseScript(QWidget* parent, const QString& startFolder) = 0;
    // The chosen folder; empty when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) = 0;
};

class QtFactoryPrompts final : public FactoryPrompts {
public:
    void inform(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) override {
        qt_.inform(parent, title, text, icon);
    }
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override {
        return qt_.askYesNo(parent, title, text);
    }
    bool confirm(QWidget* parent, const QString& title, const QString& text) override {
        return qt_.confirm(parent, title, text);
    }
    Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) override {
        return qt_.askYesNoCancel(parent, title, text);
    }
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& proposed) override {
        return qt_.askText(parent, title, label, proposed);
    }
    QString chooseScript(QWidget* parent, const QString& startFolder) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) override;

private:
    QtListEditorPrompts qt_;
};

}  // namespace quendara
