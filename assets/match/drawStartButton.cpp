// Draws the match screen's start-quarter picture, start_normal.png, and its
// mouse-over look, start_over.png, at twice the size they show at, so that
// they stay sharp on high-DPI screens.
//
// Build and run once from this folder:
//   c++ -std=c++20 -fPIC drawStartButton.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/drawStartButton
//   /tmp/drawStartButton .

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <string>

namespace {

constexpr int kScale = 2;
constexpr int kWidth = 200;
constexpr int kHeight = 40;

QImage draw(bool over) {
    QImage img(kWidth * kScale, kHeight * kScale, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    const QRectF r(1, 1, kWidth - 2, kHeight - 2);
    QPainterPath shape;
    shape.addRoundedRect(r, 9, 9);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, over ? QColor(250, 205, 60) : QColor(40, 110, 60));
    g.setColorAt(1, over ? QColor(205, 140, 20) : QColor(15, 60, 30));
    p.fillPath(shape, g);
    p.setPen(QPen(over ? QColor(90, 50, 0) : QColor(200, 230, 200), 1.5));
    p.drawPath(shape);

    // A football on its side at the left, the caption beside it.
    const QRectF ball(12, 11, 28, 18);
    p.setPen(QPen(QColor(60, 20, 10), 1.2));
    p.setBrush(QColor(150, 45, 25));
    p.drawEllipse(ball);
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(20, 20), QPointF(32, 20));
    for (double x = 22; x <= 30; x += 4) p.drawLine(QPointF(x, 18), QPointF(x, 22));

    QFont f("Sans Serif");
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(over ? QColor(40, 20, 0) : Qt::white);
    p.drawText(QRectF(46, 0, kWidth - 52, kHeight), Qt::AlignVCenter | Qt::AlignLeft, "START QUARTER");
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawStartButton <folder>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    if (!draw(false).save(QString::fromStdString(folder + "/start_normal.png"))) return 1;
    if (!draw(true).save(QString::fromStdString(folder + "/start_over.png"))) return 1;
    return 0;
}
