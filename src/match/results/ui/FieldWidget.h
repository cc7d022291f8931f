#pragma once

// The ground picture: both sides' players at their slots, health bars, the
// key-position marks, the bench and the ball, drawn in the fixed 610 x 391
// picture coordinates and scaled to the widget with the aspect kept.

#include <QPointF>
#include <QWidget>

#include "match/engine/MatchState.h"

namespace quendara {

class FieldWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPictureWidth = 610;
    static constexpr double kPictureHeight = 391;

    explicit FieldWidget(QWidget* parent = nullptr);
    void setState(const MatchState* state) { state_ = state; update(); }
    // Names (true) or guernsey numbers.
    void setNameView(bool names) { names_ = names; update(); }
    void setHealthBars(bool shown) { healthBars_ = shown; update(); }

    // Where a side's slot label stands on the picture.
    static QPointF slotPoint(Side side, int slot);
    QSize sizeHint() const override { return {610, 391}; }
    QSize minimumSizeHint() const override { return {305, 196}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const MatchState* state_ = nullptr;
    bool names_ = true;
    bool healthBars_ = true;
};

}  // namespace quendara
