/*
 * Draws the ground with both line-ups, the ball and its path, and tells which player's label lies
 * under the mouse. Everything is laid out in the units of a fixed picture, which is scaled and
 * centred in the widget. Painting and hit testing use the same label boxes and the same scaling,
 * so a click finds the label where it is drawn. Ball moves add to or clear the stored path and ask
 * for a repaint, which reads the players from the match state. Without a state only the ground and
 * the scan markers are drawn.
 */
#include "match/screen/ui/FieldWidget.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

namespace quendara {

namespace {

// Sizes are in picture units and grow with the widget.
constexpr double kNameWidth = 62;
constexpr double kNumberWidth = 18;
constexpr double kLabelHeight = 11;
// The ball marker's size on the picture; the engine places its corner.
constexpr double kMarkerWidth = 10;
constexpr double kMarkerHeight = 16;

}  // namespace

FieldWidget::FieldWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("picGround");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(false);
}

QPointF FieldWidget::slotPoint(Side side, int slot) {
    // Team 1 attacks the goal at the left; each line stands in its zone,
    // the two sides' opponents side by side, team 1 above.
    const int zone = slot >= kFirstInterSlot ? 0 : homeZone(side, slot);
    // Indexed by zone, so homeZone must stay within 0 to 5. Interchange slots are given zone 0.
    const double zoneX[6] = {0, 75, 185, 290, 395, 505};
    const SlotGroup g = slotGroup(slot);
    const GroupRange r = groupRange(g);
    const int k = slot - r.first;
    // Spreads a group evenly with a gap at both ends: three players get steps of 82.5 and stand at
    // 112.5, 195 and 277.5 before the side's shift.
    const double rowGap = 330.0 / (r.size + 1);
    double y = 30 + rowGap * (k + 1);
    if (g == SlotGroup::Ruck) y = 215;
    // The centre group has its own steps, with 20 extra after the second player: 30, 96, 182, 248.
    if (g == SlotGroup::Center) y = 30 + 66.0 * k + (k >= 2 ? 20 : 0);
    // Equal base heights end up 18 apart, more than a label's height of 11, so one slot's two
    // labels do not cover each other.
    const double dy = side == Side::Team1 ? -9 : 9;
    return {zoneX[zone] + (side == Side::Team1 ? 0 : 10), y + dy};
}

QRectF FieldWidget::labelBox(Side side, int slot, bool names) {
    const QPointF at = slotPoint(side, slot);
    return {at.x() - 2, at.y() - 7, names ? kNameWidth : kNumberWidth, kLabelHeight};
}

// The smaller ratio lets the whole picture fit; the space left over in the other direction is
// split evenly by the callers.
double FieldWidget::scale() const { return std::min(width() / kPictureWidth, height() / kPictureHeight); }

QPointF FieldWidget::toPicture(QPointF p) const {
    const double s = scale();
    // A widget without width or height has scale 0, which the next line would divide by.
    if (s <= 0) return {};
    return {(p.x() - (width() - kPictureWidth * s) / 2) / s, (p.y() - (height() - kPictureHeight * s) / 2) / s};
}

QPointF FieldWidget::toWidget(QPointF p) const {
    const double s = scale();
    return {p.x() * s + (width() - kPictureWidth * s) / 2, p.y() * s + (height() - kPictureHeight * s) / 2};
}

// Only filled slots count. Where boxes overlap the first match is returned, team 1 before team 2
// and lower slots first.
std::optional<SlotRef> FieldWidget::slotAt(QPointF widgetPoint) const {
    if (state_ == nullptr) return std::nullopt;
    const QPointF p = toPicture(widgetPoint);
    for (Side side : {Side::Team1, Side::Team2}) {
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            if (state_->team(side).slotEntry(slot) && labelBox(side, slot, names_).contains(p)) {
                return SlotRef{side, slot};
            }
        }
    }
    return std::nullopt;
}

QString FieldWidget::tooltipAt(QPointF widgetPoint) const {
    const auto at = slotAt(widgetPoint);
    if (!at) return {};
    const TeamState& t = state_->team(at->side);
    // The entry can be read without a test, since slotAt returns filled slots only.
    const PlayerRecord& p = t.player(*t.slotEntry(at->slot));
    QString tip = QString::fromStdString(playerTooltip(p));
    // The number view names the player too: the number alone says little.
    if (!names_) tip = QString::fromStdString(p.name) + "\n" + tip;
    return tip;
}

bool FieldWidget::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = tooltipAt(help->pos());
        // Hides a tip left from another label when the mouse rests on empty ground.
        if (tip.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(e);
}

void FieldWidget::mouseReleaseEvent(QMouseEvent* e) {
    // The place of the release decides, not that of the press, and any button is reported; the
    // receiver tells them apart.
    if (const auto at = slotAt(e->position())) emit labelClicked(*at, e->button());
    QWidget::mouseReleaseEvent(e);
}

void FieldWidget::ballMoved(const BallMove& m) {
    // Clearing comes before adding, so a move that is cleared and has mode 1 or 2 leaves just its
    // own segment. Modes other than 0, 1 and 2 change the path only if cleared is set.
    if (m.cleared || m.pathMode == 0) path_.clear();
    if (m.pathMode == 1 || m.pathMode == 2) {
        // The move gives the marker's corner, and half its size leads to the centre: left 100 and
        // top 50 end the line at (105, 58).
        path_.push_back({QPointF(m.fromCentreX, m.fromCentreY),
                         QPointF(m.left + kMarkerWidth / 2, m.top + kMarkerHeight / 2), m.pathMode});
    }
    update();
}

void FieldWidget::paintGround(QPainter& p) {
    // The oval in mown stripes, its boundary, arcs, square and goals.
    QPainterPath oval;
    oval.addEllipse(QRectF(28, 8, 550, 375));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 60));
    p.drawPath(oval);
    p.save();
    p.setClipPath(oval);
    p.setBrush(QColor(82, 165, 70));
    // Stripes 24 wide every 46 leave 22 of the darker green between them. The clip cuts them to
    // the oval and is lifted before the boundary is drawn, which would otherwise lose the outer
    // half of its line.
    for (double x = 28; x < 578; x += 46) p.drawRect(QRectF(x, 0, 24, kPictureHeight));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 100, 35), 3));
    p.drawPath(oval);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(QRectF(34, 14, 538, 363));
    p.drawEllipse(QPointF(308, 195.5), 12, 8);
    p.drawRect(QRectF(229, 135, 158, 120));
    p.save();
    // Full circles around the two goals; the clip leaves only the arcs inside the ground.
    p.setClipPath(oval);
    p.drawEllipse(QPointF(48, 195.5), 157, 157);
    p.drawEllipse(QPointF(568, 195.5), 157, 157);
    p.restore();
    for (double x : {48.0, 568.0}) {
        for (double y : {162.0, 184.0, 207.0, 229.0}) p.drawEllipse(QPointF(x, y), 1.5, 1.5);
        p.drawLine(QPointF(x, 162), QPointF(x, 229));
        // Turns the goal square inwards: from 48 to 76 at the left, from 568 to 540 at the right.
        const double dx = x < 300 ? 28 : -28;
        p.drawPolyline(QList<QPointF>{{x, 184}, {x + dx, 184}, {x + dx, 207}, {x, 207}});
    }
}

void FieldWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The ground is drawn once per size, at the screen's resolution, and
    // then only copied: the players and the ball change, it does not.
    const qreal dpr = devicePixelRatioF();
    // Compared in device pixels, so a move to a screen of another resolution redraws the ground
    // too: 800 x 500 at a ratio of 1.5 needs 1200 x 750.
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (ground_.size() != pixels) {
        ground_ = QPixmap(pixels);
        ground_.setDevicePixelRatio(dpr);
        ground_.fill(palette().window().color());
        // This painter ends with the block, before the pixmap is drawn on the widget.
        QPainter g(&ground_);
        g.setRenderHint(QPainter::Antialiasing);
        const double gs = scale();
        g.translate((width() - kPictureWidth * gs) / 2, (height() - kPictureHeight * gs) / 2);
        g.scale(gs, gs);
        paintGround(g);
    }
    p.drawPixmap(0, 0, ground_);
    const double s = scale();
    // The same mapping as toWidget; from here on all drawing is in picture units.
    p.translate((width() - kPictureWidth * s) / 2, (height() - kPictureHeight * s) / 2);
    p.scale(s, s);

    // Scan markers of the diagnostic, under everything else.
    if (!scan_.empty()) {
        QFont f = p.font();
        f.setPixelSize(7);
        p.setFont(f);
        for (const ScanMarker& m : scan_) {
            const QRectF box(m.left, m.top, 34, 9);
            p.fillRect(box, Qt::white);
            p.setPen(Qt::black);
            p.drawText(box, Qt::AlignCenter, QString::fromStdString(m.caption));
        }
    }
    if (state_ == nullptr) return;

    // Each side in its club's colours, whichever is at home.
    const SideColours colours = matchColours(state_->club(Side::Team1), state_->club(Side::Team2));
    const auto sideColour = [&colours](int index) {
        const Rgb c = colours.side[static_cast<std::size_t>(index)];
        return QColor(c.r, c.g, c.b);
    };
    // Drawn before the labels, which therefore lie over the lines.
    for (const Segment& seg : path_) {
        // Segments count sides from 1, the colours from 0.
        p.setPen(QPen(sideColour(seg.side - 1), 1.5));
        p.drawLine(seg.from, seg.to);
    }

    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    for (Side side : {Side::Team1, Side::Team2}) {
        const TeamState& t = state_->team(side);
        const int si = side == Side::Team1 ? 0 : 1;
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const std::optional<int> e = t.slotEntry(slot);
            if (!e) continue;
            const PlayerRecord& pl = t.player(*e);
            const QRectF box = labelBox(side, slot, names_);
            const QString text = names_ ? QString::fromStdString(shortName(*state_, pl)) : QString::number(pl.pno);
            // A picked label waits for the second click: red on white.
            const bool picked = picked_[static_cast<std::size_t>(si)] == slot;
            p.setPen(Qt::NoPen);
            p.setBrush(picked ? QColor(Qt::white) : sideColour(si));
            p.drawRoundedRect(box, 2, 2);
            p.setPen(picked ? QColor(255, 0, 0) : QColor(Qt::white));
            // A long name is drawn smaller rather than cut.
            const QRectF textBox = box.adjusted(2, 0, -1, 0);
            const double wide = QFontMetricsF(font).horizontalAdvance(text);
            if (wide > textBox.width()) {
                QFont small = font;
                // The name box leaves 59 for text, so a name 70 wide is drawn at 9 * 59 / 70 =
                // 7.58, cut to 7. It never goes below 6.
                small.setPixelSize(std::max(6, static_cast<int>(9 * textBox.width() / wide)));
                p.setFont(small);
            }
            p.drawText(textBox, Qt::AlignVCenter | (names_ ? Qt::AlignLeft : Qt::AlignHCenter), text);
            // Back to the normal size, or the next label would inherit the smaller one.
            p.setFont(font);
            const SlotMarks marks = slotMarks(side, slot);
            if (pl.matchKeyPos && marks.icon) {
                // Five out from the edge with a radius of 4 keeps the disc just clear of the
                // label.
                const double x = *marks.icon == LabelEdge::Left ? box.left() - 5 : box.right() + 5;
                p.setBrush(QColor(250, 210, 40));
                p.setPen(QPen(Qt::black, 0.8));
                p.drawEllipse(QPointF(x, box.center().y()), 4, 4);
                QFont k = font;
                k.setPixelSize(6);
                k.setBold(true);
                p.setFont(k);
                p.drawText(QRectF(x - 4, box.center().y() - 4, 8, 8), Qt::AlignCenter, "K");
                p.setFont(font);
            }
            if (healthBars_) {
                const Rgb c = healthColour(pl.fitness);
                p.setPen(QPen(QColor(c.r, c.g, c.b), 2));
                // Bar lengths are scaled from a base of 50 to the box: 25 covers half of it, 31 in
                // the name view and 9 in the number view.
                const double len = fieldBarLength(pl.fitness) * box.width() / 50;
                const double y = box.bottom() + 1;
                if (marks.barAnchor == LabelEdge::Left) {
                    p.drawLine(QPointF(box.left(), y), QPointF(box.left() + len, y));
                } else {
                    // Anchored at the right, the bar shrinks towards that edge.
                    p.drawLine(QPointF(box.right() - len, y), QPointF(box.right(), y));
                }
            }
        }
    }
    // The ball at the marker's centre, see-through so that a label under it
    // stays readable.
    p.setOpacity(0.6);
    // The same half-marker shift as in ballMoved, so a path drawn to this marker position ends at
    // the ball's centre.
    const double cx = state_->markerLeft + kMarkerWidth / 2;
    const double cy = state_->markerTop + kMarkerHeight / 2;
    p.setPen(QPen(QColor(60, 20, 10), 0.8));
    p.setBrush(QColor(175, 50, 25));
    p.drawEllipse(QPointF(cx, cy), 5, 3.5);
    p.setPen(QPen(Qt::white, 0.6));
    p.drawLine(QPointF(cx - 2.5, cy), QPointF(cx + 2.5, cy));
}

}  // namespace quendara
