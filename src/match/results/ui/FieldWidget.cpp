/*
 * Paints the ground, then a labelled box for each occupied field slot, and last the ball marker.
 * The match state is read through a pointer at every paint, not copied, so it must outlive its use
 * here, and a change in it shows after the next update(). Without a state the empty ground is
 * drawn.
 */
#include "match/results/ui/FieldWidget.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "match/engine/MatchDisplay.h"

namespace quendara {

FieldWidget::FieldWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("picGround");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QPointF FieldWidget::slotPoint(Side side, int slot) {
    // Team 1 attacks the goal at the left; each line stands in its zone,
    // the two sides' opponents side by side, team 1 above.
    const int zone = slot >= kFirstInterSlot ? 0 : homeZone(side, slot);
    const double zoneX[6] = {0, 75, 185, 290, 395, 505};
    const SlotGroup g = slotGroup(slot);
    const GroupRange r = groupRange(g);
    const int k = slot - r.first;
    // Spreads a group evenly over 330 units of height: five slots give a gap of 55 and heights 85,
    // 140, 195, 250 and 305.
    const double rowGap = 330.0 / (r.size + 1);
    double y = 30 + rowGap * (k + 1);
    if (g == SlotGroup::Ruck) y = 215;
    // Centre slots stand 66 apart, with 20 more from the third on: 30, 96, 182, 248.
    if (g == SlotGroup::Center) y = 30 + 66.0 * k + (k >= 2 ? 20 : 0);
    // Opponents at the same height end up 18 apart, more than the 11 of a label box, so their
    // boxes do not cover each other.
    const double dy = side == Side::Team1 ? -9 : 9;
    return {zoneX[zone] + (side == Side::Team1 ? 0 : 10), y + dy};
}

void FieldWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(30, 90, 30));
    // The smaller ratio fits the whole picture and the translation centres it. A widget of 1220 x
    // 1000 gets scale 2, a picture 782 high and a margin of 109 above and below.
    const double scale = std::min(width() / kPictureWidth, height() / kPictureHeight);
    p.translate((width() - kPictureWidth * scale) / 2, (height() - kPictureHeight * scale) / 2);
    p.scale(scale, scale);

    p.setBrush(QColor(60, 150, 60));
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QRectF(28, 8, 550, 375));
    p.drawEllipse(QPointF(303, 195.5), 25, 25);
    p.drawRect(QRectF(263, 155, 80, 80));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this draws
    // the right half of the left ellipse, the next line the left half of the right one.
    p.drawArc(QRectF(-22, 95, 130, 200), -90 * 16, 180 * 16);
    p.drawArc(QRectF(498, 95, 130, 200), 90 * 16, 180 * 16);
    for (double x : {43.0, 563.0}) {
        for (double y : {180.0, 190.0, 200.0, 210.0}) p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
    }
    if (state_ == nullptr) return;

    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const QColor sideColour[2] = {QColor(20, 40, 160), QColor(170, 20, 20)};
    for (Side side : {Side::Team1, Side::Team2}) {
        const TeamState& t = state_->team(side);
        const int si = side == Side::Team1 ? 0 : 1;
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const int e = t.slotEntry(slot);
            // A negative entry marks an empty slot.
            if (e < 0) continue;
            const PlayerRecord& pl = t.player(e);
            const QPointF at = slotPoint(side, slot);
            const QString text = names_ ? QString::fromStdString(pl.surname.empty() ? pl.name : pl.surname)
                                        : QString::number(pl.pno);
            const QRectF box(at.x() - 2, at.y() - 7, names_ ? 62 : 18, 11);
            p.setPen(Qt::NoPen);
            p.setBrush(sideColour[si]);
            p.drawRect(box);
            p.setPen(Qt::white);
            p.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            if (pl.matchKeyPos != 0) {
                p.setBrush(Qt::yellow);
                p.setPen(Qt::black);
                p.drawEllipse(QPointF(box.left() - 4, box.center().y()), 3, 3);
            }
            if (healthBars_) {
                const Rgb c = healthColour(pl.fitness);
                p.setPen(QPen(QColor(c.r, c.g, c.b), 2));
                // Scales the bar from a length of 50 to the box width, so a length of 25 fills
                // half of either the name box or the narrower number box.
                const double len = fieldBarLength(pl.fitness) * box.width() / 50;
                p.drawLine(QPointF(box.left(), box.bottom() + 1), QPointF(box.left() + len, box.bottom() + 1));
            }
        }
    }
    // The ball marker.
    p.setPen(Qt::black);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QRectF(state_->markerLeft, state_->markerTop, 8, 6));
}

}  // namespace quendara
