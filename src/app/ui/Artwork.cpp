/*
 * Draws the logo and the splash picture with QPainter, without image files. Most measures are
 * fractions of the area given, so the drawings scale with it. paintLogo places the ball and the
 * words, and serves both splashPicture and LogoWidget. The two paint functions save and restore
 * the painter, so the caller's pen, font and transform survive the call.
 */
#include "app/ui/Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quendara {

namespace {

// A football on its side with its laces.
void paintBall(QPainter& p, const QRectF& box) {
    p.save();
    // From here the origin is the ball's centre and the axes are tilted with it, so the shapes
    // below are drawn as if the ball lay level.
    p.translate(box.center());
    p.rotate(-24);
    const qreal w = box.width() * 0.92;
    const qreal h = box.height() * 0.56;
    QRadialGradient leather(QPointF(-w * 0.15, -h * 0.25), w * 0.6);
    leather.setColorAt(0, QColor(214, 92, 46));
    leather.setColorAt(1, QColor(122, 40, 18));
    p.setPen(QPen(QColor(70, 22, 8), 2));
    p.setBrush(leather);
    QPainterPath ball;
    ball.moveTo(-w / 2, 0);
    // A curve of this kind rises to three quarters of its control points' height: 0.75 * 0.68 is
    // 0.51, so each half reaches about h / 2 and the ball fills h.
    ball.cubicTo(-w / 4, -h * 0.68, w / 4, -h * 0.68, w / 2, 0);
    ball.cubicTo(w / 4, h * 0.68, -w / 4, h * 0.68, -w / 2, 0);
    p.drawPath(ball);
    // Seam and laces.
    p.setPen(QPen(QColor(250, 240, 220), 2));
    p.drawLine(QPointF(-w * 0.2, -h * 0.08), QPointF(w * 0.2, -h * 0.08));
    // Seven laces, from -0.165 to 0.165 of the width, stay within the seam's ends at 0.2. Each
    // runs from -0.16 h to 0 and so crosses the seam at its middle.
    for (int i = -3; i <= 3; ++i) {
        const qreal x = i * w * 0.055;
        p.drawLine(QPointF(x, -h * 0.16), QPointF(x, 0));
    }
    p.restore();
}

}  // namespace

void paintLogo(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The height sets the layout: at 100 pixels the ball takes 125 across and the words start at
    // 130, with the rest of the width left to them.
    const qreal side = area.height();
    paintBall(p, QRectF(area.left(), area.top(), side * 1.25, side));
    const QRectF words(area.left() + side * 1.3, area.top(), area.width() - side * 1.3, side);
    QFont title("Sans Serif");
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 108);
    // As large as fits beside the ball.
    int pixels = static_cast<int>(side * 0.42);
    // Shrinks the font a pixel at a time until the name leaves 4 pixels free. If no size fits, the
    // last one tried, 7 pixels, stays.
    for (; pixels > 6; --pixels) {
        title.setPixelSize(pixels);
        if (QFontMetricsF(title).horizontalAdvance("QUENDARA") <= words.width() - 4) {
            break;
        }
    }
    p.setFont(title);
    // A shadow, then the name.
    p.setPen(QColor(0, 0, 0, 120));
    // The name's box ends at 60% of the height and the line below it starts at 62%, so they do not
    // overlap. The shadow is drawn first, so that the name covers it.
    p.drawText(words.translated(2, 2).adjusted(0, 0, 0, -side * 0.4), Qt::AlignLeft | Qt::AlignBottom, "QUENDARA");
    p.setPen(QColor(255, 214, 0));
    p.drawText(words.adjusted(0, 0, 0, -side * 0.4), Qt::AlignLeft | Qt::AlignBottom, "QUENDARA");
    QFont sub("Sans Serif");
    sub.setItalic(true);
    sub.setPixelSize(static_cast<int>(side * 0.18));
    p.setFont(sub);
    p.setPen(QColor(255, 255, 255));
    p.drawText(words.adjusted(4, side * 0.62, 0, 0), Qt::AlignLeft | Qt::AlignTop, "Plim v3.01");
    p.restore();
}

QImage splashPicture(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient grass(r.topLeft(), r.bottomLeft());
    grass.setColorAt(0, QColor(24, 92, 44));
    grass.setColorAt(1, QColor(10, 52, 24));
    // A new QImage holds undefined pixels, so this fill of the whole area has to come before the
    // translucent stripes.
    p.fillRect(r, grass);
    // Mown stripes.
    for (int i = 0; i < 16; i += 2) {
        // Every second sixteenth of the width is lightened, which makes eight stripes.
        p.fillRect(QRectF(r.width() * i / 16.0, 0, r.width() / 16.0, r.height()), QColor(255, 255, 255, 10));
    }
    // The oval, centre square and centre circle.
    p.setPen(QPen(QColor(255, 255, 255, 200), 3));
    p.setBrush(Qt::NoBrush);
    const QRectF oval = r.adjusted(r.width() * 0.04, r.height() * 0.08, -r.width() * 0.04, -r.height() * 0.08);
    p.drawEllipse(oval);
    const QPointF c = oval.center();
    const qreal sq = oval.height() * 0.42;
    p.drawRect(QRectF(c.x() - sq / 2, c.y() - sq / 2, sq, sq));
    p.drawEllipse(c, sq * 0.12, sq * 0.12);
    // A rising column chart: the statistics.
    const int bars = 9;
    const qreal barW = oval.width() * 0.035;
    for (int i = 0; i < bars; ++i) {
        // The remainder makes the rise uneven but the same on each run: bar 2 gets 0.12 + 0.10 +
        // 0.064 = 0.284 of the oval's height, and bar 3 gets 0.278.
        const qreal h = oval.height() * (0.12 + 0.05 * i + ((i * 37) % 11) * 0.008);
        // y grows downwards, so the height is subtracted to stand all bars on one base line.
        const QRectF bar(oval.left() + oval.width() * 0.12 + i * barW * 1.6, oval.bottom() - oval.height() * 0.16 - h,
                         barW, h);
        p.fillRect(bar, QColor(255, 214, 0, 220));
    }
    QFont f("Sans Serif");
    f.setBold(true);
    f.setPixelSize(static_cast<int>(r.height() * 0.16));
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    // The title ends at half the height, above the logo, which starts at 55%.
    p.drawText(r.adjusted(0, 0, -r.width() * 0.06, -r.height() * 0.5), Qt::AlignRight | Qt::AlignBottom,
               "STAT GORLICK");
    paintLogo(p, QRectF(r.width() * 0.5, r.height() * 0.55, r.width() * 0.44, r.height() * 0.22));
    return img;
}

LogoWidget::LogoWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("imgLogo");
    setAttribute(Qt::WA_TranslucentBackground);
}

void LogoWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF room = QRectF(rect()).adjusted(4, 4, -4, -4);
    // The largest area with the size hint's proportions that fits the room, so a stretched widget
    // does not pull the logo's layout apart; spare room stays at the right or below.
    const QSizeF shape = QSizeF(sizeHint()).scaled(room.size(), Qt::KeepAspectRatio);
    paintLogo(p, QRectF(room.topLeft(), shape));
}

}  // namespace quendara
