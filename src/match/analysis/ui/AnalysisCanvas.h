#pragma once

// A part of the game analysis screen painted from the screen's fixed
// 800 x 600 coordinates: the ground or the goal end, the chart's titles,
// legend and dots. It scales with its window, aspect kept.

#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "match/analysis/AnalysisCharts.h"

namespace quendara {

class AnalysisCanvas final : public QWidget {
    Q_OBJECT
public:
    struct Picture {
        ChartFrame frame;
        bool goalEnd = false;  // else the whole ground
    };
    struct Caption {
        QString text;
        ScreenPoint at;
    };

    // view: the part of the screen this canvas shows.
    AnalysisCanvas(QWidget* parent, const QString& name, QRectF view);

    void setGround(int groundLength, int groundWidth);
    void setPictures(std::vector<Picture> pictures);
    // The four legend entries; their shapes' and labels' top-left corners.
    void setLegend(std::vector<ScreenPoint> shapes, std::vector<ScreenPoint> labels);
    void setCaptions(std::vector<Caption> captions);
    void setScene(ChartScene scene);
    void clear() { setScene({}); }
    const ChartScene& scene() const { return scene_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintGround(QPainter& p, const ChartFrame& f, bool small) const;
    void paintGoalEnd(QPainter& p, const ChartFrame& f, bool small) const;

    QRectF view_;
    int groundLength_ = 160;
    int groundWidth_ = 165;
    std::vector<Picture> pictures_;
    std::vector<ScreenPoint> legendShapes_;
    std::vector<ScreenPoint> legendLabels_;
    std::vector<Caption> captions_;
    ChartScene scene_;
};

}  // namespace quendara
