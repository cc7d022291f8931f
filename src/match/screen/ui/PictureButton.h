#pragma once

// A button drawn from two of our pictures: its normal look and the look
// while the mouse is over it. Pictures are drawn at twice their shown size.

#include <QAbstractButton>
#include <QPixmap>

namespace quendara {

class PictureButton final : public QAbstractButton {
    Q_OBJECT
public:
    // `name` picks assets/<folder>/<name>_normal.png and <name>_over.png;
    // `caption` is drawn instead when a picture is missing.
    PictureButton(const QString& folder, const QString& name, const QString& caption, QWidget* parent = nullptr);
    bool hovered() const { return hovered_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap normal_;
    QPixmap over_;
    QString caption_;
    bool hovered_ = false;
};

}  // namespace quendara
