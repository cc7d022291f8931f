/*
 * Puts a note over an item view while its model has no rows, and switches a value label between
 * value and note. The note is a child of the view's viewport, and a helper object owned by the
 * note listens to the model and to viewport resizes, so all of them go together.
 */
#include "data/ui/EmptyNote.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <algorithm>

#include "data/ui/GameLook.h"

namespace quendara {

namespace {

// Keeps the note in the view's empty space and shown only while the view
// has nothing.
class NoteKeeper : public QObject {
public:
    // The view must already have its model, since the signals are connected to that model here.
    // The last call sets the starting state.
    NoteKeeper(QAbstractItemView* view, QLabel* note) : QObject(note), view_(view), note_(note) {
        view->viewport()->installEventFilter(this);
        QAbstractItemModel* model = view->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
            connect(model, signal, this, [this] { update(); });
        }
        connect(model, &QAbstractItemModel::modelReset, this, [this] { update(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { update(); });
        update();
    }

    // Returning false lets the viewport still handle its own resize.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) place();
        return false;
    }

private:
    void update() {
        note_->setVisible(view_->model()->rowCount(view_->rootIndex()) == 0);
        place();
    }

    void place() {
        constexpr int kMargin = 4;
        // The clamp matters in a tiny viewport: a width of 6 would give -2.
        const int width = std::max(0, view_->viewport()->width() - 2 * kMargin);
        note_->setGeometry(kMargin, kMargin, width, note_->heightForWidth(width));
    }

    QAbstractItemView* view_;
    QLabel* note_;
};

}  // namespace

QLabel* addEmptyNote(QAbstractItemView* view, const QString& text) {
    auto* note = new QLabel(text, view->viewport());
    note->setObjectName(view->objectName() + "_empty");
    note->setStyleSheet(emptyNoteStyle());
    note->setWordWrap(true);
    // Clicks pass through the note to the viewport beneath.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    new NoteKeeper(view, note);
    return note;
}

void showValueOrNote(QLabel* label, const QString& value, const QString& note) {
    const bool empty = value.isEmpty();
    label->setText(empty ? note : value);
    // The empty style sheet clears the note style left from an earlier empty value.
    label->setStyleSheet(empty ? emptyNoteStyle() : QString());
}

}  // namespace quendara
