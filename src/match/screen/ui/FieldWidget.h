#pragma once

// The ground picture: both sides' players at their slots as names or
// guernsey numbers, health bars, the key-position marks, the ball and its
// path, drawn in the fixed 610 x 391 picture coordinates and scaled to the
// widget with the aspect kept.

#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "match/engine/MatchObserver.h"
#include "match/engine/MatchState.h"
#include "match/screen/MatchDisplay.h"

class QPainter;

namespace quendara {

struct SlotRef {
    Side side = Side::Team1;
    int slot = 0;
    bool operator==(const SlotRef&) const = default;
};

class FieldWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPictureWidth = 610;
    static constexpr double kPictureHeight = 391;

    explicit FieldWidget(QWidget* parent = nullptr);
    void setState(const MatchState* state) {
        state_ = state;
        update();
    }
    // Names (true) or guernsey numbers.
    void setNameView(bool names) {
        names_ = names;
        update();
    }
    bool nameView() const { return names_; }
    void setHealthBars(bool shown) {
        healthBars_ = shown;
        update();
    }
    // The side's picked field slot, drawn in red; -1 none.
    void setPicked(Side side, int slot) {
        picked_[static_cast<std::size_t>(sideIndex(side))] = slot;
        update();
    }
    int picked(Side side) const { return picked_[static_cast<std::size_t>(sideIndex(side))]; }
    void ballMoved(const BallMove&);
    void setScanMarkers(std::vector<ScanMarker> markers) {
        scan_ = std::move(markers);
        update();
    }
    const std::vector<ScanMarker>& scanMarkers() const { return scan_; }
    int pathSegments() const { return static_cast<int>(path_.size()); }

    // Where a side's slot label stands on the picture, and its box in the
    // name or the number view.
    static QPointF slotPoint(Side side, int slot);
    static QRectF labelBox(Side side, int slot, bool names);
    // The field slot whose label is under a point of the widget.
    std::optional<SlotRef> slotAt(QPointF widgetPoint) const;
    // The picture point under a point of the widget, and back.
    QPointF toPicture(QPointF widgetPoint) const;
    QPointF toWidget(QPointF picturePoint) const;
    QString tooltipAt(QPointF widgetPoint) const;

    QSize sizeHint() const override { return {610, 391}; }
    QSize minimumSizeHint() const override { return {305, 196}; }

signals:
    // A click on a player's label, for the coaching controls.
    void labelClicked(quendara::SlotRef, Qt::MouseButton);

protected:
    bool event(QEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    struct Segment {
        QPointF from;
        QPointF to;
        int side = 1;
    };
    double scale() const;
    static void paintGround(QPainter&);

    const MatchState* state_ = nullptr;
    bool names_ = true;
    bool healthBars_ = true;
    std::array<int, 2> picked_{-1, -1};
    std::vector<Segment> path_;
    std::vector<ScanMarker> scan_;
    QPixmap ground_;
};

}  // namespace quendara
