// Draws assets/icon/quendara.png, the program's icon: a green oval with its
// centre square and a cream football, at 256 x 256 (desktops scale it down).
//
// Build and run once from this folder:
//   c++ -std=c++20 -fPIC drawIcon.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/drawIcon
//   /tmp/drawIcon quendara.png

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawIcon <file.png>\n");
        return 2;
    }
    constexpr int size = 256;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The oval, in the main menu's green, with a cream boundary line.
    const QRectF oval(8, 40, 240, 176);
    p.setPen(QPen(QColor(239, 235, 222), 8));
    p.setBrush(QColor(40, 110, 60));
    p.drawEllipse(oval);
    QPainterPath field;
    field.addEllipse(oval);
    p.setClipPath(field);
    p.setPen(QPen(QColor(239, 235, 222, 170), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(128 - 34, 128 - 34, 68, 68));
    p.drawArc(QRectF(8 - 70, 128 - 70, 140, 140), -70 * 16, 140 * 16);
    p.drawArc(QRectF(248 - 70, 128 - 70, 140, 140), 110 * 16, 140 * 16);
    p.setClipping(false);

    // The ball, tilted, with its seam.
    p.translate(128, 128);
    p.rotate(-35);
    p.setPen(QPen(QColor(60, 30, 15), 4));
    p.setBrush(QColor(176, 58, 30));
    p.drawEllipse(QRectF(-62, -38, 124, 76));
    p.setPen(QPen(QColor(239, 235, 222), 4));
    p.drawLine(QPointF(-30, 0), QPointF(30, 0));
    for (int x = -20; x <= 20; x += 10) p.drawLine(QPointF(x, -7), QPointF(x, 7));
    p.end();
    return image.save(argv[1]) ? 0 : 1;
}
