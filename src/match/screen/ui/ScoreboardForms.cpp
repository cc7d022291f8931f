/*
 * Provides three match windows: a scoreboard by quarter, a chart of both scores over time and a
 * list of scoring lines. The scoreboard reads the match state itself whenever refresh() runs,
 * finding its labels by object name. The chart and the list hold no match state; they show what
 * callers hand them through addPoint() and addLine(), until reset() or clear() empties them. The
 * Close buttons hide these windows instead of destroying them, so what they have gathered is still
 * there when they are shown again.
 */
#include "match/screen/ui/ScoreboardForms.h"

#include "data/ui/WindowClose.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/ui/Controls.h"
#include "data/ui/PageFit.h"
#include "match/screen/MatchDisplay.h"

namespace quendara {

// The form is the context object of both connections, so they end with it. The refresh function is
// copied into its connection, and whatever it captures must live as long as the form.
void addRefreshHideRow(QWidget* form, QBoxLayout* outer, const std::function<void()>& refresh) {
    auto* buttons = new QHBoxLayout;
    auto* refreshButton = new QPushButton("Refresh", form);
    refreshButton->setObjectName("Command1");
    auto* hideButton = new QPushButton("Close", form);
    hideButton->setObjectName("Command2");
    buttons->addStretch();
    buttons->addWidget(refreshButton);
    buttons->addWidget(hideButton);
    outer->addLayout(buttons);
    QObject::connect(refreshButton, &QPushButton::clicked, form, refresh);
    QObject::connect(hideButton, &QPushButton::clicked, form, &QWidget::hide);
    closeOnEscape(form);
}

AdvancedScoreboardForm::AdvancedScoreboardForm(const MatchState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
    setObjectName("Form39");
    setWindowTitle("Advanced Scoreboard");
    auto* outer = new QVBoxLayout(this);
    const char* headings[4] = {"1st", "2nd", "3rd", "4th"};
    // "OVERALL" then "By Quarter", in one grid so that both blocks' values
    // sit under the same headings.
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    for (int block = 0; block < 2; ++block) {
        // Each block takes three rows, a heading and one per team: OVERALL fills rows 0 to 2 and
        // By Quarter rows 3 to 5, so team 2's quarter scores are in row 3 + 2 = 5.
        const int top = block * 3;
        grid->addWidget(new QLabel(block == 0 ? "OVERALL" : "By Quarter", this), top, 0);
        for (int c = 0; c < 4; ++c) grid->addWidget(new QLabel(headings[c], this), top, c + 1, Qt::AlignCenter);
        if (block == 0) grid->addWidget(new QLabel("Total", this), top, 5, Qt::AlignCenter);
        for (int t = 1; t <= 2; ++t) {
            // The names given here are the link to refresh(), which builds the same strings to
            // find the labels. The two blocks differ in letter case and endings, and the lookup is
            // case sensitive, so a change must be made in both places.
            grid->addWidget(ui::label(this, block == 0 ? QString("lblt%1Name").arg(t) : QString("lblt%1name2").arg(t)),
                            top + t, 0);
            // One cell per quarter, "G.B (P)".
            for (int c = 1; c <= 4; ++c) {
                grid->addWidget(ui::label(this, block == 0 ? QString("lblT%1Score%2").arg(t).arg(c)
                                                           : QString("lblt%1score%2q").arg(t).arg(c)),
                                top + t, c, Qt::AlignCenter);
            }
            if (block == 0)
                grid->addWidget(ui::label(this, QString("lblT%1Total").arg(t)), top + t, 5, Qt::AlignCenter);
        }
    }
    // Wide enough for a long score from the start, so that the columns do not shift as the figures
    // grow.
    for (int c = 1; c <= 5; ++c) grid->setColumnMinimumWidth(c, fontMetrics().horizontalAdvance("00.00 (000)") + 8);
    grid->setRowMinimumHeight(3, fontMetrics().lineSpacing() / 2);
    auto* texts = new QGridLayout;
    for (int t = 1; t <= 2; ++t) {
        // Each team has two rows, best players above goal kickers: team 1 uses rows 0 and 1, team
        // 2 rows 2 and 3.
        texts->addWidget(ui::label(this, QString("lblt%1bestN").arg(t)), (t - 1) * 2, 0, Qt::AlignTop);
        // Room for a usual match's best players and goal kickers from the
        // first bounce, so that the window keeps its size as they come.
        auto* best = ui::label(this, QString("lblt%1best").arg(t));
        best->setWordWrap(true);
        best->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        best->setMinimumHeight(2 * fontMetrics().lineSpacing());
        texts->addWidget(best, (t - 1) * 2, 1);
        texts->addWidget(ui::label(this, QString("lblt%1goalsN").arg(t)), (t - 1) * 2 + 1, 0, Qt::AlignTop);
        auto* goals = ui::label(this, QString("lblt%1goals").arg(t));
        goals->setWordWrap(true);
        goals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        goals->setMinimumHeight(4 * fontMetrics().lineSpacing());
        texts->addWidget(goals, (t - 1) * 2 + 1, 1);
    }
    texts->setColumnStretch(1, 1);
    setMinimumWidth(560);
    outer->addLayout(texts);
    addRefreshHideRow(this, outer, [this] { refresh(); });
    // The labels are filled before adjustSize() so that the first size already takes in their
    // texts.
    refresh();
    adjustSize();
}

namespace {
// A list of names ("S. Hammond-1, J. Smith-2") wraps between its names,
// never inside one.
QString wholeNames(const std::string& list) {
    QString text = QString::fromStdString(list);
    // Every space becomes a no-break space first; the next step gives back an ordinary one after
    // each comma, leaving those as the places to wrap.
    text.replace(' ', QChar(0x00A0));
    text.replace(QStringLiteral(",") + QChar(0x00A0), QStringLiteral(", "));
    return text;
}
}  // namespace

void AdvancedScoreboardForm::refresh() {
    auto set = [this](const QString& name, const QString& text) {
        // A name that matches no label is passed over without a message.
        if (auto* l = findChild<QLabel*>(name)) l->setText(text);
    };
    for (int t = 1; t <= 2; ++t) {
        const Side side = t == 1 ? Side::Team1 : Side::Team2;
        const QString club = QString::fromStdString(state_.club(side));
        set(QString("lblt%1Name").arg(t), club);
        set(QString("lblt%1name2").arg(t), club);
        set(QString("lblt%1goalsN").arg(t), club + " Goals:");
        set(QString("lblt%1bestN").arg(t), club + " Best:");
        const BoardColumns b = boardColumns(state_, side);
        for (int c = 1; c <= 4; ++c) {
            // Label names count quarters from 1, the board's arrays from 0.
            const auto i = static_cast<std::size_t>(c - 1);
            set(QString("lblT%1Score%2").arg(t).arg(c), QString::fromStdString(boardCell(b.overall[i])));
            set(QString("lblt%1score%2q").arg(t).arg(c), QString::fromStdString(boardCell(b.byQuarter[i])));
        }
        set(QString("lblT%1Total").arg(t), QString::fromStdString(boardCell(b.total)));
        set(QString("lblt%1best").arg(t), wholeNames(bestPlayersText(state_, side)));
        set(QString("lblt%1goals").arg(t), wholeNames(goalKickersText(state_, side)));
    }
    // Only texts longer than the room kept for them make the window taller;
    // it never shrinks, so its Close stays put.
    if (QLayout* l = layout(); l != nullptr && l->hasHeightForWidth()) {
        // The new texts must be laid out before measuring. The wrapped labels make the needed
        // height depend on the width, so it is asked for at the present width and compared with
        // the present height.
        l->activate();
        const int need = l->totalHeightForWidth(width());
        if (need > height()) resize(width(), need);
    }
}

ScoreChartForm::ScoreChartForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form25");
    setWindowTitle("Score Chart");
    auto* outer = new QVBoxLayout(this);
    // The stretch keeps the names and the button at the bottom and leaves the space above them
    // free for paintEvent() to draw the chart.
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    names_[0] = ui::label(this, "lblT1");
    names_[1] = ui::label(this, "lblT2");
    row->addWidget(names_[0]);
    row->addWidget(names_[1]);
    row->addStretch();
    auto* hideButton = new QPushButton("Close", this);
    hideButton->setObjectName("Command7");
    row->addWidget(hideButton);
    outer->addLayout(row);
    connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);
    closeOnEscape(this);
    resize(560, 400);
}

// Starts a new chart. It also sets the club colours that paintEvent() draws with, so it has to
// come before the first point.
void ScoreChartForm::reset(const QString& home, const QString& away) {
    names_[0]->setText(home);
    names_[1]->setText(away);
    // Each line in its club's colour, named in it below the chart.
    const SideColours sides = matchColours(home.toStdString(), away.toStdString());
    for (std::size_t i = 0; i < 2; ++i) {
        colours_[i] = QColor(sides.side[i].r, sides.side[i].g, sides.side[i].b);
        names_[i]->setStyleSheet(QString("color: %1; font-weight: bold;").arg(colours_[i].name()));
    }
    // Both the converters, which may carry state from point to point, and the points already drawn
    // are dropped, so nothing of an earlier chart runs into the next.
    for (auto& l : lines_) l = {};
    for (auto& p : points_) p.clear();
    update();
}

// The side's own converter turns time and score into chart units, and the result is appended.
// Points are joined in the order they arrive, so each side's must be added in order of time.
void ScoreChartForm::addPoint(Side side, int quartLength, int minuteInGame, int quarterNum, double score) {
    const auto i = static_cast<std::size_t>(side == Side::Team1 ? 0 : 1);
    const ChartPoint p = lines_[i].add(quartLength, minuteInGame, quarterNum, score);
    points_[i].push_back(QPoint(p.x, p.y));
    update();
}

void ScoreChartForm::paintEvent(QPaintEvent*) {
    // Chart units: time 1000..9000 across, score 5400 (0) going up 18 a point.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The margins hold the score numbers at the left, and the quarter captions and the row of
    // names below. A window of 560 by 400 leaves a plot of 500 by 330.
    const QRectF area(40, 10, width() - 60, height() - 70);
    p.fillRect(area, Qt::white);
    // The score axis runs to the next step above the highest score.
    double highest = 0;
    for (const auto& line : points_) {
        // Turns the stored height back into a score: y = 3600 gives (5400 - 3600) / 18 = 100.
        for (const QPoint& pt : line) highest = std::max(highest, (5400 - pt.y()) / 18.0);
    }
    const int step = highest <= 100 ? 25 : 50;
    // A highest score of 60 has step 25 and a top of 75; 120 has step 50 and a top of 150. The
    // minimum of two steps gives an empty chart an axis to 50 and keeps the division in map() away
    // from zero.
    const int top = std::max(2 * step, static_cast<int>(std::ceil(highest / step)) * step);
    const double yTop = 5400 - 18.0 * top;
    // Scales chart units to pixels: time 1000 falls on the left edge, 5000 in the middle and 9000
    // on the right, while yTop falls on the top edge and 5400 on the bottom.
    const auto map = [&](double x, double y) {
        return QPointF(area.left() + (x - 1000) / 8000 * area.width(),
                       area.top() + (y - yTop) / (5400 - yTop) * area.height());
    };
    p.setPen(QColor(200, 200, 200));
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    for (int score = 0; score <= top; score += step) {
        const QPointF a = map(1000, 5400 - 18.0 * score);
        p.drawLine(a, map(9000, 5400 - 18.0 * score));
        // Black is for the number alone; the grey pen is put back for the next grid line.
        p.setPen(Qt::black);
        p.drawText(QRectF(0, a.y() - 6, 36, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(score));
        p.setPen(QColor(200, 200, 200));
    }
    const char* quarters[5] = {"Qtr 1", "Qtr 2", "Qtr 3", "Qtr 4", "F"};
    for (int q = 0; q < 5; ++q) {
        // A quarter is 2000 units wide, so the lines stand at 1000, 3000, 5000, 7000 and 9000, the
        // last closing the fourth quarter.
        const QPointF a = map(1000 + 2000 * q, 5400);
        p.setPen(QColor(200, 200, 200));
        p.drawLine(map(1000 + 2000 * q, yTop), a);
        p.setPen(Qt::black);
        p.drawText(QRectF(a.x() - 20, a.y() + 2, 40, 14), Qt::AlignCenter, quarters[q]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        p.setPen(QPen(colours_[i], 2));
        // Each segment joins a point to the one before it, so starting at 1 draws nothing for a
        // side with no points or just one.
        for (std::size_t k = 1; k < points_[i].size(); ++k) {
            p.drawLine(map(points_[i][k - 1].x(), points_[i][k - 1].y()), map(points_[i][k].x(), points_[i][k].y()));
        }
    }
}

// The list starts empty and is filled line by line from outside; hiding the window leaves its
// lines in place.
GoalsSummaryForm::GoalsSummaryForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form42");
    setWindowTitle("Goals Scored Summary");
    auto* outer = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName("lstScore");
    outer->addWidget(list_);
    auto* hideButton = new QPushButton("Close", this);
    hideButton->setObjectName("Command2");
    outer->addWidget(hideButton, 0, Qt::AlignRight);
    connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);
    closeOnEscape(this);
}

// Lines stand in the order they are added, and the list is fitted again after each one.
void GoalsSummaryForm::addLine(const QString& line) {
    list_->addItem(line);
    fitListToLines(list_);
}
// Empties the list but leaves the window as it is, shown or hidden.
void GoalsSummaryForm::clear() { list_->clear(); }

}  // namespace quendara
