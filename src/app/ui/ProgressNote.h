#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace quendara {

// A small window that says what a long first-start job is doing while it
// runs on the main thread. It shows itself on the first progress report,
// so a job that finds nothing to do never flashes it, and every report
// repaints it at once because the event loop does not run meanwhile.
class ProgressNote : public QWidget {
    Q_OBJECT
public:
    explicit ProgressNote(const QString& text, QWidget* parent = nullptr);

    // 0 to 100.
    void setProgress(int percent);
    // Shows the note centred on the screen and returns once it is painted
    // (or after a short bound when the window system never exposes it).
    void showNow();

    int paintCount() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
    int paints_ = 0;
};

}  // namespace quendara
