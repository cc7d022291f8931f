#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

class QPainter;

namespace quendara {

// The game's logo and splash picture, drawn rather than shipped.
void paintLogo(QPainter& p, const QRectF& area);
QImage splashPicture(QSize size);

// The logo as a control of its own: as large as its room allows, its
// shape kept.
class LogoWidget : public QWidget {
public:
    explicit LogoWidget(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {440, 140}; }
    QSize minimumSizeHint() const override { return {220, 70}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quendara
