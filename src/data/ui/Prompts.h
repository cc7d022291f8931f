#pragma once

// How every form asks and tells the player: message boxes, questions, input
// boxes, file and folder choosers and desktop links, behind one interface so
// that the forms run under test with a scripted player. `qtPrompts()` is the
// real one.

#include <QMessageBox>
#include <QString>

#include <optional>

class QUrl;
class QWidget;

namespace quendara {

class Prompts {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { YesNo, OkCancel, YesNoCancel };
    // Yes stands for Yes or OK, No for No, Cancel for Cancel (or a closed box).
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompts() = default;

    // A box with OK; `details` (a long list, say) in a scrolling list under
    // the text. A text too long for the screen keeps its first paragraph in
    // the box and lists the rest there, so the box and its OK stay in view.
    virtual void inform(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::None,
                        const QString& details = {}) = 0;
    // `byDefault` is the button Enter presses. A question too long for the
    // screen keeps its last paragraph in the box and lists the rest.
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon,
                       Answer byDefault) = 0;
    // An input box; nothing on Cancel.
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& proposed = {}) = 0;
    // The chosen file's or folder's full path; empty when cancelled.
    virtual QString chooseFile(QWidget* parent, const QString& title, const QString& startFolder,
                               const QString& filter) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) = 0;
    // Hands a web page or file to the desktop's default program.
    virtual bool openUrl(const QUrl& url) = 0;

    void warn(QWidget* parent, const QString& title, const QString& text) {
        inform(parent, title, text, Icon::Warning);
    }
    // True for Yes.
    bool askYesNo(QWidget* parent, const QString& title, const QString& text, Answer byDefault = Answer::Yes,
                  Icon icon = Icon::Question) {
        return ask(parent, title, text, Buttons::YesNo, icon, byDefault) == Answer::Yes;
    }
    // True for OK.
    bool askOkCancel(QWidget* parent, const QString& title, const QString& text, Answer byDefault = Answer::Yes,
                     Icon icon = Icon::Question) {
        return ask(parent, title, text, Buttons::OkCancel, icon, byDefault) == Answer::Yes;
    }
    Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) {
        return ask(parent, title, text, Buttons::YesNoCancel, Icon::Question, Answer::Yes);
    }
};

// The real boxes: QMessageBox, QInputDialog, QFileDialog, QDesktopServices.
class QtPrompts final : public Prompts {
public:
    void inform(QWidget* parent, const QString& title, const QString& text, Icon icon, const QString& details) override;
    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon,
               Answer byDefault) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& proposed) override;
    QString chooseFile(QWidget* parent, const QString& title, const QString& startFolder,
                       const QString& filter) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) override;
    bool openUrl(const QUrl& url) override;
};

// The one real instance (it keeps no state), for forms given no other.
Prompts& qtPrompts();

QMessageBox::Icon toQIcon(Prompts::Icon icon);
Prompts::Icon fromQIcon(QMessageBox::Icon icon);

// The typed text, or nothing when the user cancels.
std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label,
                               const QString& proposed = {});

void showMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon);

}  // namespace quendara
