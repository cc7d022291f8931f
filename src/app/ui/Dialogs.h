#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

namespace quendara {

// The message boxes, input boxes and desktop links of the menu's forms,
// behind one seam so that the forms run without a user in tests.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Critical };
    virtual ~Dialogs() = default;
    virtual void message(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::None) = 0;
    // Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // An input box; nullopt on Cancel.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& proposed) = 0;
    // Hands a web page or file to the desktop's default program.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The real boxes.
class QtDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& proposed) override;
    bool openUrl(const QUrl& url) override;
};

}  // namespace quendara
