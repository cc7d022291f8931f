#include "data/ui/Prompts.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QUrl>

namespace quendara {

QMessageBox::Icon toQIcon(Prompts::Icon icon) {
    switch (icon) {
    case Prompts::Icon::None: break;
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

Prompts::Icon fromQIcon(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::NoIcon: break;
    case QMessageBox::Information: return Prompts::Icon::Information;
    case QMessageBox::Warning: return Prompts::Icon::Warning;
    case QMessageBox::Critical: return Prompts::Icon::Critical;
    case QMessageBox::Question: return Prompts::Icon::Question;
    }
    return Prompts::Icon::None;
}

void QtPrompts::inform(QWidget* parent, const QString& title, const QString& text, Icon icon, const QString& details) {
    QMessageBox box(toQIcon(icon), title, text, QMessageBox::Ok, parent);
    if (!details.isEmpty()) box.setDetailedText(details);
    box.exec();
}

Prompts::Answer QtPrompts::ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon,
                               Answer byDefault) {
    QMessageBox::StandardButton yes = QMessageBox::Yes;
    QMessageBox::StandardButton no = QMessageBox::No;
    QMessageBox::StandardButtons all = QMessageBox::Yes | QMessageBox::No;
    switch (buttons) {
    case Buttons::YesNo: break;
    case Buttons::OkCancel:
        yes = QMessageBox::Ok;
        no = QMessageBox::Cancel;
        all = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNoCancel: all |= QMessageBox::Cancel; break;
    }
    QMessageBox box(toQIcon(icon), title, text, all, parent);
    switch (byDefault) {
    case Answer::Yes: box.setDefaultButton(yes); break;
    case Answer::No: box.setDefaultButton(no); break;
    case Answer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    }
    const int pressed = box.exec();
    if (pressed == yes) return Answer::Yes;
    if (pressed == no && buttons != Buttons::OkCancel) return Answer::No;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

std::optional<QString> QtPrompts::askText(QWidget* parent, const QString& title, const QString& label,
                                          const QString& proposed) {
    return askLine(parent, title, label, proposed);
}

QString QtPrompts::chooseFile(QWidget* parent, const QString& title, const QString& startFolder,
                              const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}

QString QtPrompts::chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

bool QtPrompts::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

Prompts& qtPrompts() {
    static QtPrompts prompts;
    return prompts;
}

std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label, const QString& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

void showMessage(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace quendara
