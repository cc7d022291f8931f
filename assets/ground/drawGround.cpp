// Draws assets/ground/ground.png, the 610 x 391 picture of the oval that the
// match screen shows and from which data/grounds.dat is scanned.
//
// Build and run once from this folder:
//   c++ -std=c++20 -fPIC drawGround.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/drawGround
//   /tmp/drawGround ground.png
//
// The picture maps ground units to pixels as the match does: x = 0 (a goal
// line) at 48 and x = length at 568 (centres of the 10-pixel ball marker),
// y from 0 to 165 across the full height. Markings are drawn for a ground of
// 165 units. Outside the oval the picture is plain white, which the outline
// scan takes as background.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int width = 610;
constexpr int height = 391;
constexpr double groundLength = 165;
constexpr double groundWidth = 165;
constexpr double unitX = (width - 90) / groundLength;
constexpr double unitY = height / groundWidth;
constexpr double goalLeft = 43 + 5;
constexpr double goalRight = width - 47 + 5;
constexpr double midX = (goalLeft + goalRight) / 2;
constexpr double midY = groundWidth / 2 * unitY;

QRectF ellipseAround(double cx, double cy, double rx, double ry) { return {cx - rx, cy - ry, 2 * rx, 2 * ry}; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawGround <output.png>\n");
        return 2;
    }
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The oval: a dark rim, then the grass.
    const QRectF oval = ellipseAround(midX, midY, 290, 187);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x6B, 0x24));
    p.drawEllipse(oval);
    const QRectF grass = oval.adjusted(3, 3, -3, -3);
    p.setBrush(QColor(0x4A, 0x9A, 0x3A));
    p.drawEllipse(grass);

    QPainterPath inside;
    inside.addEllipse(grass);
    p.setClipPath(inside);

    // Mowing stripes across the ground.
    p.setBrush(QColor(0x52, 0xA4, 0x41));
    for (double x = grass.left(); x < grass.right(); x += 56) {
        p.drawRect(QRectF(x, 0, 28, height));
    }

    QPen line(Qt::white, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(line);
    // Boundary line just inside the rim.
    p.drawEllipse(grass.adjusted(5, 5, -5, -5));
    // Centre square, 50 units a side, and the centre circles.
    p.drawRect(QRectF(midX - 25 * unitX, midY - 25 * unitY, 50 * unitX, 50 * unitY));
    p.drawEllipse(ellipseAround(midX, midY, 5 * unitX, 5 * unitY));
    p.drawEllipse(ellipseAround(midX, midY, 1.5 * unitX, 1.5 * unitY));
    p.drawLine(QPointF(midX - 1.5 * unitX, midY), QPointF(midX + 1.5 * unitX, midY));
    // The fifty-unit arcs around each goal.
    p.drawEllipse(ellipseAround(goalLeft, midY, 50 * unitX, 50 * unitY));
    p.drawEllipse(ellipseAround(goalRight, midY, 50 * unitX, 50 * unitY));
    // Goal lines between the behind posts and the goal squares.
    const double band = 14 * unitY;
    const double posts = 14.0 / 3 * unitY;
    const double square = 9 * unitX;
    p.drawLine(QPointF(goalLeft, midY - band), QPointF(goalLeft, midY + band));
    p.drawLine(QPointF(goalRight, midY - band), QPointF(goalRight, midY + band));
    p.drawRect(QRectF(goalLeft, midY - posts, square, 2 * posts));
    p.drawRect(QRectF(goalRight - square, midY - posts, square, 2 * posts));

    // Posts: goal posts larger than behind posts.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(Qt::white);
    for (double gx : {goalLeft, goalRight}) {
        for (double dy : {-posts, posts}) p.drawEllipse(ellipseAround(gx, midY + dy, 3, 3));
        for (double dy : {-band, band}) p.drawEllipse(ellipseAround(gx, midY + dy, 2, 2));
    }
    p.end();
    if (!img.save(argv[1], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
