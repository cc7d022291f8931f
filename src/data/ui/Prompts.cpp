#include "data/ui/Prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace quendara {

namespace {

// The width a message box wraps its text at, and the most lines of it the
// box shows: a longer text would make the box taller than the screen.
constexpr int kWrapWidth = 500;
constexpr int kMostTextLines = 16;
// Lines of a scrolling list in view at once.
constexpr int kListLines = 14;

struct MessageParts {
    QString lead;  // in the box's own label
    QString list;  // in a scrolling list under it
};

// A word wider than the box (a long path or a typed value quoted whole)
// may break anywhere, so that it wraps inside the box instead of running
// past its edge; the marks are unseen.
QString breakableWords(const QString& text, const QFontMetrics& fm) {
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString out;
    qsizetype last = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        const QString w = m.captured();
        if (fm.horizontalAdvance(w) <= kWrapWidth) {
            out += w;
        } else {
            for (qsizetype i = 0; i < w.size(); ++i) {
                out += w[i];
                if (!w[i].isHighSurrogate() && i + 1 < w.size()) out += QChar(0x200B);
            }
        }
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

bool tooTall(const QString& text, const QFontMetrics& fm) {
    const QRect room(0, 0, kWrapWidth, kMostTextLines * 1000 * fm.lineSpacing());
    return fm.boundingRect(room, Qt::TextWordWrap, text).height() > kMostTextLines * fm.lineSpacing();
}

// A text that fits stays whole in the box, its details listed under it. A
// longer one keeps its first paragraph there (when that fits) and lists the
// rest.
MessageParts splitMessage(const QString& text, const QString& details, const QFontMetrics& fm) {
    if (!tooTall(text, fm)) return {text, details};
    const qsizetype cut = text.indexOf(QStringLiteral("\n\n"));
    MessageParts parts{cut < 0 ? QString() : text.left(cut), cut < 0 ? text : text.mid(cut + 2)};
    if (tooTall(parts.lead, fm)) parts = {QString(), text};
    if (!details.isEmpty()) parts.list += QStringLiteral("\n\n") + details;
    return parts;
}

// A question too long for the screen keeps what it asks, its last
// paragraph, in the box and lists what leads up to it.
MessageParts splitQuestion(const QString& text, const QFontMetrics& fm) {
    if (!tooTall(text, fm)) return {text, {}};
    const qsizetype cut = text.lastIndexOf(QStringLiteral("\n\n"));
    if (cut < 0 || tooTall(text.mid(cut + 2), fm)) return {QString(), text};
    return {text.mid(cut + 2), text.left(cut)};
}

// A message box with a read-only scrolling list under its text, where an
// informative text would stand: the box stays within the screen, its
// buttons in view, however long the list.
class ListMessageBox final : public QMessageBox {
public:
    ListMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& list,
                   QMessageBox::StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent), list_(new QPlainTextEdit(list, this)) {
        list_->setObjectName(QStringLiteral("txtMessageList"));
        list_->setReadOnly(true);
        list_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QFontMetrics fm(list_->font());
        int widest = 0;
        const QStringList lines = list.split(QLatin1Char('\n'));
        for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
        const int frame = 2 * (list_->frameWidth() + static_cast<int>(list_->document()->documentMargin()));
        const int bar = list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
        list_->setMinimumWidth(std::clamp(widest + frame + bar, kWrapWidth / 2, kWrapWidth));
        // As many lines as it holds once wrapped, up to kListLines.
        const int room = list_->minimumWidth() - frame - bar;
        const int step = fm.lineSpacing();
        int shown = 0;
        for (const QString& line : lines) {
            const int high =
                fm.boundingRect(QRect(0, 0, room, kListLines * 1000 * step), Qt::TextWordWrap, line).height();
            shown += std::max(1, (high + step - 1) / step);
            if (shown >= kListLines) break;
        }
        list_->setFixedHeight(std::min(shown, kListLines) * step + frame + 2);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // The box lays itself out afresh when its icon or style changes.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid != nullptr && grid->indexOf(list_) < 0) {
            grid->addWidget(list_, 1, iconPixmap().isNull() ? 1 : 2);
        }
        QMessageBox::showEvent(event);
    }

private:
    QPlainTextEdit* list_;
};

}  // namespace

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

void QtPrompts::inform(QWidget* parent, const QString& title, const QString& given, Icon icon, const QString& details) {
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    const QString text = breakableWords(given, fm);
    const MessageParts parts = splitMessage(text, details, fm);
    if (parts.list.isEmpty()) {
        QMessageBox box(toQIcon(icon), title, text, QMessageBox::Ok, parent);
        box.exec();
        return;
    }
    ListMessageBox box(toQIcon(icon), title, parts.lead, parts.list, QMessageBox::Ok, parent);
    box.exec();
}

Prompts::Answer QtPrompts::ask(QWidget* parent, const QString& title, const QString& asked, Buttons buttons, Icon icon,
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
    const QFontMetrics fm(QApplication::font("QMessageBox"));
    const QString text = breakableWords(asked, fm);
    const MessageParts parts = splitQuestion(text, fm);
    std::unique_ptr<QMessageBox> box =
        parts.list.isEmpty()
            ? std::make_unique<QMessageBox>(toQIcon(icon), title, text, all, parent)
            : std::make_unique<ListMessageBox>(toQIcon(icon), title, parts.lead, parts.list, all, parent);
    switch (byDefault) {
    case Answer::Yes: box->setDefaultButton(yes); break;
    case Answer::No: box->setDefaultButton(no); break;
    case Answer::Cancel: box->setDefaultButton(QMessageBox::Cancel); break;
    }
    const int pressed = box->exec();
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
    qtPrompts().inform(parent, title, text, fromQIcon(icon));
}

}  // namespace quendara
