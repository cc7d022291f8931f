/*
 * Builds a dialog that shows one of two clubs' line-ups at a time: a name per position on a drawn
 * ground, with lists of the players in and out beside it. The constructor only lays out widgets
 * with placeholder text; getTeams then stores both club names and shows the first. Each later
 * click on a club's caption runs showClub, which reads that club's preview afresh and overwrites
 * the same labels and lists, so nothing is kept between the two views.
 */
#include "matchday/ui/MatchPreviewForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "data/GameError.h"
#include "data/ui/EmptyNote.h"
#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/TextConv.h"
#include "matchday/LineView.h"
#include "matchday/MatchPreview.h"

namespace quendara {

namespace {

// A label that reports a left click.
class ClickLabel : public QLabel {
public:
    // Takes a plain callback instead of declaring a signal, so the class needs no Q_OBJECT and no
    // moc step for this source file.
    ClickLabel(const QString& text, std::function<void()> click) : QLabel(text), click_(std::move(click)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The test of click_ matters because calling an empty std::function throws. Other buttons
        // do nothing here.
        if (e->button() == Qt::LeftButton && click_) click_();
    }

private:
    std::function<void()> click_;
};

}  // namespace

MatchPreviewForm::MatchPreviewForm(std::filesystem::path rosterFolder, SeasonPhase phase, int round, QWidget* parent,
                                   Prompts& prompts)
    : QDialog(parent), rosterFolder_(std::move(rosterFolder)), phase_(phase), round_(round), prompts_(prompts) {
    setObjectName("Form15");
    setWindowTitle("Match Preview");

    auto* clubs = new QHBoxLayout;
    lblt1Lineup_ = new ClickLabel("Team1 Lineup", [this] { showClub(true); });
    lblt1Lineup_->setObjectName("lblt1Lineup");
    lblt2lineup_ = new ClickLabel("Team2 Lineup", [this] { showClub(false); });
    lblt2lineup_->setObjectName("lblt2lineup");
    clubs->addWidget(lblt1Lineup_);
    clubs->addWidget(lblt2lineup_);
    clubs->addStretch();

    // The ground: one row per line, forwards at the top.
    auto* ground = new QFrame;
    ground->setObjectName("Picture1");
    ground->setStyleSheet(
        "#Picture1 { background-color: rgb(40, 130, 60); border-radius: 40px; }"
        "QLabel { color: white; }");
    auto* grid = new QGridLayout(ground);
    grid->setContentsMargins(24, 16, 24, 16);
    // Each player on the line of the position he was picked for, as the
    // team selection places him; the bench last.
    struct Line {
        const char* heading;
        std::vector<int> places;
    };
    // Copies the fixed three slots into a vector so that these rows share one type with the
    // four-slot "Inter" row.
    auto lineOf = [](int line) {
        const std::array<int, 3>& places = lineSlots(line);
        return std::vector<int>(places.begin(), places.end());
    };
    const std::array<Line, 7> lines = {
        {{"F", lineOf(4)},
         {"HF", lineOf(3)},
         {"C", lineOf(2)},
         {"HB", lineOf(1)},
         {"B", lineOf(0)},
         {"R", lineOf(5)},
         {"Inter", {kFirstInterSlot, kFirstInterSlot + 1, kFirstInterSlot + 2, kFirstInterSlot + 3}}}};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        auto* heading = new QLabel(lines[row].heading);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, static_cast<int>(row), 0);
        const std::vector<int>& places = lines[row].places;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const int slot = places[i];
            auto* label = new QLabel("SomeonesName");
            label->setObjectName(QString("pos_%1").arg(slot));
            label->setAlignment(Qt::AlignCenter);
            const SlotPosition at = slotPosition(slot);
            label->setToolTip(QString::fromUtf8(at.name.data(), static_cast<int>(at.name.size())));
            // Room for a long name, so the ground keeps its shape when filled.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Wwwwwwww Wwwwwwwwwww"));
            pos_[static_cast<std::size_t>(slot)] = label;
            // Column 0 holds the heading, so players start at column 1; the four "Inter" places
            // reach column 4.
            grid->addWidget(label, static_cast<int>(row), 1 + static_cast<int>(i));
        }
    }
    lblNoLineup_ = new QLabel;
    lblNoLineup_->setObjectName("lblNoLineup");
    lblNoLineup_->setAlignment(Qt::AlignCenter);
    lblNoLineup_->hide();
    // Added after the loop because the span depends on the finished grid: columnCount() is 5 by
    // then, so the note covers 7 rows and 4 columns, leaving the headings visible.
    grid->addWidget(lblNoLineup_, 0, 1, static_cast<int>(lines.size()), grid->columnCount() - 1);

    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel("IN"));
    lstIns_ = new QListWidget;
    lstIns_->setObjectName("lstIns");
    lists->addWidget(lstIns_);
    lists->addWidget(new QLabel("OUT"));
    lstOuts_ = new QListWidget;
    lstOuts_->setObjectName("lstOuts");
    lists->addWidget(lstOuts_);
    addEmptyNote(lstIns_, "Nobody came into the side.");
    addEmptyNote(lstOuts_, "Nobody went out of the side.");
    // Wide enough for a long name beside the scroll bar.
    for (QListWidget* l : {lstIns_, lstOuts_}) {
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance("Wwwwwwww Wwwwwwwwwww") + 2 * l->frameWidth() +
                           l->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    }

    auto* body = new QHBoxLayout;
    body->addWidget(ground, 3);
    body->addLayout(lists, 1);

    auto* back = new QPushButton("Close");
    back->setObjectName("Command1");
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(back);

    // Installing the layout on the dialog makes it the parent of the widgets created without one,
    // so Qt deletes them with it.
    auto* main = new QVBoxLayout(this);
    main->addLayout(clubs);
    main->addLayout(body);
    main->addLayout(bottom);
}

void MatchPreviewForm::getTeams(const std::string& team1, const std::string& team2) {
    team1_ = team1;
    team2_ = team2;
    // The names must be stored first, since showClub reads them from the members. It changes only
    // the captions' style, so their text is set here.
    showClub(true);
    lblt1Lineup_->setText(toQString(team1 + " Lineup"));
    lblt2lineup_->setText(toQString(team2 + " Lineup"));
}

void MatchPreviewForm::showClub(bool home) {
    lblt1Lineup_->setStyleSheet(tabLabelStyle(home));
    lblt2lineup_->setStyleSheet(tabLabelStyle(!home));
    // Items are appended below, so the former club's entries would remain without this.
    lstIns_->clear();
    lstOuts_->clear();
    const std::string& club = home ? team1_ : team2_;
    // Stays default-made if the read throws. The code after the catch still runs, so the former
    // club's names are overwritten rather than left under the newly chosen caption.
    PreviewLineup p;
    try {
        p = readPreview(rosterFolder_, club, phase_, round_);
    } catch (const GameError& e) {
        const QString lead = "The line-up of " + toQString(club) + " cannot be shown:\n\n";
        reportFailure(prompts_, this, "Match Preview", e, lead);
    }
    bool named = false;
    for (std::size_t k = 0; k < pos_.size(); ++k) {
        pos_[k]->setText(toQString(p.positions[k]));
        // One filled position is enough to hide the note; it shows only when all of them are
        // blank.
        named = named || !p.positions[k].empty();
    }
    lblNoLineup_->setText(toQString(club) + " have no line-up for this match yet.");
    lblNoLineup_->setVisible(!named);
    for (const std::string& n : p.ins) lstIns_->addItem(toQString(n));
    for (const std::string& n : p.outs) lstOuts_->addItem(toQString(n));
}

}  // namespace quendara
