#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

namespace quendara::stats {

// A button drawn from three pictures of assets/stats: normal, mouse-over
// and pressed. The picture shown is explicit state, so a view button can
// stay pressed while its view is the one shown.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Picture { Normal, Over, Pressed };

    // `name` picks assets/stats/<name>_normal.png and its two siblings.
    ImageButton(const QString& name, const QString& caption, QWidget* parent = nullptr);

    Picture picture() const { return picture_; }
    void setPicture(Picture p);
    // A latched button keeps its pressed picture whatever the mouse does.
    void setLatched(bool latched);
    bool latched() const { return latched_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<QPixmap, 3> pictures_;
    Picture picture_ = Picture::Normal;
    bool latched_ = false;
};

}  // namespace quendara::stats
