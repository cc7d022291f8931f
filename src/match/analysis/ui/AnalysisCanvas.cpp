/*
 * Paints the ground or the goal end with its lines, legend, captions and chart marks, in the
 * coordinates of one fixed screen area that is scaled and centred in the widget. The setters only
 * store what they are given and ask for a repaint; paintEvent then draws in layers, pictures
 * first, then legend, captions, chart texts and finally the dots, so later layers cover earlier
 * ones. Field markings are given in ground units and go through possessionDot or goalDot, while
 * frames, captions and dots are already in screen coordinates.
 */
#include "match/analysis/ui/AnalysisCanvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "data/ui/TextConv.h"

namespace quendara {

namespace {

const QColor kSurround(46, 98, 52);
const QColor kGrass(92, 168, 84);
const QColor kLines(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

QPointF pt(const ScreenPoint& p) { return {p.x, p.y}; }

QRectF frameRect(const ChartFrame& f) { return QRectF(f.left, f.top, f.width, f.height); }

// An ellipse of the ground given in ground units, through a mapping to the
// screen.
template <typename Map>
QRectF unitEllipse(Map map, double cx, double cy, double rx, double ry) {
    // A mapping may turn an axis over, which would give the rectangle a negative width or height;
    // normalized puts its corners back in order.
    return QRectF(map(cx - rx, cy - ry), map(cx + rx, cy + ry)).normalized();
}

// The point is the right edge, the centre or the left edge of the text, by alignment: with x at
// 100 the box spans 40 to 100, 70 to 130 or 100 to 220.
void axisText(QPainter& p, QPointF at, const QString& text, Qt::Alignment align) {
    const QRectF box = align & Qt::AlignRight     ? QRectF(at.x() - 60, at.y(), 60, 12)
                       : align & Qt::AlignHCenter ? QRectF(at.x() - 30, at.y(), 60, 12)
                                                  : QRectF(at.x(), at.y(), 120, 12);
    p.drawText(box, static_cast<int>(align | Qt::AlignTop), text);
}

// Texts stand on a pale ground so that they read over the pictures.
void printOver(QPainter& p, QPointF at, const QString& text, const QColor& colour) {
    const QRectF box = p.fontMetrics().boundingRect(text).translated(0, 0);
    const QRectF area(at.x() - 2, at.y(), box.width() + 4, p.fontMetrics().height());
    // Pen and brush are put back after the pale ground is drawn, but the text pen set afterwards
    // stays with the painter, so callers that draw shapes next must set their own.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawRoundedRect(area, 2, 2);
    p.restore();
    p.setPen(colour);
    p.drawText(QRectF(at, QSizeF(box.width() + 4, area.height())), Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

AnalysisCanvas::AnalysisCanvas(QWidget* parent, const QString& name, QRectF view) : QWidget(parent), view_(view) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Like the other setters it only schedules a repaint, so several calls in a row cost one painting.
void AnalysisCanvas::setGround(int groundLength, int groundWidth) {
    groundLength_ = groundLength;
    groundWidth_ = groundWidth;
    update();
}

void AnalysisCanvas::setPictures(std::vector<Picture> pictures) {
    pictures_ = std::move(pictures);
    update();
}

void AnalysisCanvas::setLegend(std::vector<ScreenPoint> shapes, std::vector<ScreenPoint> labels) {
    legendShapes_ = std::move(shapes);
    legendLabels_ = std::move(labels);
    update();
}

void AnalysisCanvas::setCaptions(std::vector<Caption> captions) {
    captions_ = std::move(captions);
    update();
}

void AnalysisCanvas::setScene(ChartScene scene) {
    scene_ = std::move(scene);
    update();
}

QSize AnalysisCanvas::sizeHint() const { return view_.size().toSize(); }
// Three quarters of the view in both directions, so a view of 660 by 520 may shrink to 495 by 390.
QSize AnalysisCanvas::minimumSizeHint() const { return (view_.size() * 0.75).toSize(); }

void AnalysisCanvas::paintGround(QPainter& p, const ChartFrame& f, bool small) const {
    auto map = [small](double x, double y) { return pt(possessionDot(x, y, small)); };
    const double L = groundLength_;
    const double W = groundWidth_;
    p.fillRect(frameRect(f), kSurround);
    // On a ground of 160 by 165 the oval is centred at 80, 82.5 and touches the four sides of the
    // field.
    const QRectF oval = unitEllipse(map, L / 2, W / 2, L / 2, W / 2);
    QPainterPath boundary;
    boundary.addEllipse(oval);
    p.fillPath(boundary, kGrass);
    QPen lines(kLines, 1.4);
    // A cosmetic pen keeps its width on the screen whatever scale paintEvent has set.
    lines.setCosmetic(true);
    p.setPen(lines);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval);
    p.save();
    // The fifty-metre arcs are drawn as whole ellipses around the two goals; the clip leaves just
    // the part inside the boundary. It has to be lifted again before the axis, which lies below
    // the frame.
    p.setClipPath(boundary);
    // Centre square, centre circle, the fifty-metre arcs and goal squares.
    p.drawRect(QRectF(map(L / 2 - 25, W / 2 - 25), map(L / 2 + 25, W / 2 + 25)));
    p.drawEllipse(unitEllipse(map, L / 2, W / 2, 5, 5));
    p.drawEllipse(unitEllipse(map, 0, W / 2, 50, 50));
    p.drawEllipse(unitEllipse(map, L, W / 2, 50, 50));
    p.drawRect(QRectF(map(0, W / 2 - 3.2), map(9, W / 2 + 3.2)));
    p.drawRect(QRectF(map(L - 9, W / 2 - 3.2), map(L, W / 2 + 3.2)));
    p.restore();
    // Distance along the ground, from the goal on the left; the small
    // pictures beside a player's figures have no room for it.
    if (small) return;
    QPen axis(Qt::black, 1);
    axis.setCosmetic(true);
    p.setPen(axis);
    const double base = f.top + f.height;
    // A length of 160 gives ticks from 0 to 160; a length of 165 also ends at 160, the last full
    // step of 20.
    for (int x = 0; x <= groundLength_; x += 20) {
        const double sx = map(x, 0).x();
        p.drawLine(QPointF(sx, base), QPointF(sx, base + 3));
        axisText(p, QPointF(sx, base + 3), QString::number(x), Qt::AlignHCenter);
    }
    // The unit on a line of its own, clear of the last figure.
    axisText(p, QPointF(f.left + f.width, base + 3 + p.fontMetrics().height()), "metres", Qt::AlignRight);
}

// Here the first mapped value runs across the ground and the second is the distance out from the
// goal line, so length and width change places compared with paintGround.
void AnalysisCanvas::paintGoalEnd(QPainter& p, const ChartFrame& f, bool small) const {
    auto map = [small](double y, double d) { return pt(goalDot(y, d, small)); };
    const double L = groundLength_;
    const double W = groundWidth_;
    p.fillRect(frameRect(f), kSurround);
    p.save();
    p.setClipRect(frameRect(f));
    QPainterPath boundary;
    boundary.addEllipse(unitEllipse(map, W / 2, L / 2, W / 2, L / 2));
    QPainterPath field;
    field.addRect(QRectF(map(0, 0), QPointF(f.left + f.width, f.top + f.height)));
    // The oval is cut at the goal line and at the frame, leaving grass only from the line
    // outwards.
    p.fillPath(boundary.intersected(field), kGrass);
    QPen lines(kLines, 1.4);
    lines.setCosmetic(true);
    p.setPen(lines);
    p.setBrush(Qt::NoBrush);
    p.drawLine(map(0, 0), map(W, 0));
    p.drawRect(QRectF(map(W / 2 - 3.2, 0), map(W / 2 + 3.2, 9)));
    p.setClipPath(boundary.intersected(field));
    p.drawEllipse(unitEllipse(map, W / 2, 0, 50, 50));
    // Setting a clip replaces the one before it. The posts rise above the goal line, outside the
    // grass, so the clip must widen to the frame again before they are drawn.
    p.setClipRect(frameRect(f));
    // Goal posts taller than the behind posts, standing on the line.
    const double line = map(0, 0).y();
    const double room = line - f.top;
    // The offsets put the inner posts 6.4 apart and the outer ones another 6.4 away. Heights are
    // shares of the space above the line: with 100 units of room, 80 and 55.
    for (double off : {-9.6, -3.2, 3.2, 9.6}) {
        const double x = map(W / 2 + off, 0).x();
        const bool goalPost = std::fabs(off) < 5;
        QPen post(Qt::white, goalPost ? 3 : 2);
        post.setCosmetic(true);
        p.setPen(post);
        p.drawLine(QPointF(x, line), QPointF(x, line - room * (goalPost ? 0.8 : 0.55)));
    }
    p.restore();
    // Distance out from the goal line, on the right where no legend or
    // title stands; not on the small picture.
    if (small) return;
    QPen axis(Qt::black, 1);
    axis.setCosmetic(true);
    p.setPen(axis);
    const double right = f.left + f.width;
    for (int d = 0; d <= 60; d += 10) {
        const double y = map(0, d).y();
        if (y > f.top + f.height) break;
        p.drawLine(QPointF(right, y), QPointF(right + 3, y));
        axisText(p, QPointF(right + 4, y - 6), QString::number(d), Qt::AlignLeft);
    }
    axisText(p, QPointF(right + 4, f.top), "m out", Qt::AlignLeft);
}

void AnalysisCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The smaller ratio wins, so the whole view fits: a 660 by 520 view in a 1320 by 600 window
    // gets about 1.15 and the spare width is split between both sides.
    const double scale = std::min(width() / view_.width(), height() / view_.height());
    // The painter applies the last transform first: a point loses the view's corner, is scaled,
    // and is then moved to the centred position.
    p.translate((width() - view_.width() * scale) / 2, (height() - view_.height() * scale) / 2);
    p.scale(scale, scale);
    p.translate(-view_.topLeft());
    // Texts keep a readable size on the screen however small the picture.
    QFont font = p.font();
    // The painter scales text too, so at 0.5 the font is set to 22 to appear 11 pixels high; at 2
    // it stays at 11 and appears as 22.
    font.setPixelSize(std::max(11, static_cast<int>(std::lround(11.0 / scale))));
    p.setFont(font);

    for (const Picture& pic : pictures_) {
        const bool small = pic.frame.width < (pic.goalEnd ? kGoalFrame.width : kGroundFrame.width);
        if (pic.goalEnd) {
            paintGoalEnd(p, pic.frame, small);
        } else {
            paintGround(p, pic.frame, small);
        }
    }

    static const char* const kLegend[4] = {"Goal from in play", "Point from in play", "Goal from set shot",
                                           "Point from set shot"};
    p.setPen(Qt::NoPen);
    // Position carries the meaning: even entries are the large goal marks and odd ones the small
    // point marks, the first two blue for play and the last two red for set shots. Entries beyond
    // four are ignored.
    for (std::size_t i = 0; i < legendShapes_.size() && i < 4; ++i) {
        const double size = i % 2 == 0 ? 10 : 5;
        p.setBrush(i < 2 ? kBlue : kRed);
        p.drawEllipse(QRectF(pt(legendShapes_[i]), QSizeF(size, size)));
    }
    for (std::size_t i = 0; i < legendLabels_.size() && i < 4; ++i) {
        printOver(p, pt(legendLabels_[i]), kLegend[i], Qt::black);
    }

    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    for (const Caption& c : captions_) printOver(p, pt(c.at), c.text, Qt::black);
    for (const ChartText& t : scene_.texts) printOver(p, pt(t.at), toQString(t.text), t.red ? kRed : kBlue);
    QPen rim(QColor(0, 0, 0, 140), 0.6);
    rim.setCosmetic(true);
    p.setPen(rim);
    std::vector<ChartDot> marks = scene_.dots;
    // Keys come after the dots so that they lie on top of them.
    marks.insert(marks.end(), scene_.keys.begin(), scene_.keys.end());
    for (const ChartDot& d : marks) {
        // A dot's position is its centre, unlike the legend's, which is a top-left corner.
        const QRectF box(d.at.x - d.size / 2, d.at.y - d.size / 2, d.size, d.size);
        if (d.mark == ChartDot::Mark::Key) {
            // Key marks use their own outline; restoring afterwards gives the next dot the thin
            // rim again.
            p.save();
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::white);
            if (d.red) {
                p.drawEllipse(box);
            } else {
                p.drawRect(box);
            }
            p.restore();
            continue;
        }
        p.setBrush(d.red ? kRed : kBlue);
        if (d.mark == ChartDot::Mark::Square) {
            p.drawRect(box);
        } else {
            p.drawEllipse(box);
        }
    }
}

}  // namespace quendara
