#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

class QPainter;

namespace quendara {

// The game's logo and splash picture, drawn rather than shipped.
void paintLogo(QPainter& p, const QRectF& area);
QImage splashPicture(QSize size);

// The logo as a control of its own.
class LogoWidget : public QWidget {
public:
    explicit LogoWidget(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {360, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quendara
