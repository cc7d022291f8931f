/*
 * Lays out one season's award winners and its 22-man team as read-only labels. Everything is read
 * from the record while the constructor runs: entry picks the season's element from a list, shown
 * turns it into text, and the labels keep that text. The record itself isn't kept, so a later
 * change to it doesn't reach an open form. A season with nothing stored gets the same layout with
 * blank labels.
 */
#include "career/season/ui/AwardsForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/ui/TextConv.h"

namespace quendara {

namespace {

// Bounds-checked lookup: null for a list that isn't there, a negative season or one past the end.
// With one season stored, season 0 gives its element and season 1 gives null. The pointer leads
// into the list itself, so use it only while the list is unchanged.
template <class T>
const T* entry(const DynamicList<T>& list, int season) {
    if (!list || season < 0 || season >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<std::size_t>(season)];
}

QString shown(const DynamicList<std::string>& list, int season) {
    const std::string* s = entry(list, season);
    return s ? toQString(*s) : QString();
}

}  // namespace

AwardsForm::AwardsForm(const SeasonRecord& record, int season, QWidget* parent) : QDialog(parent) {
    setObjectName("Form30");
    setWindowTitle("Awards");

    auto* awards = new QGroupBox(this);
    auto* grid = new QGridLayout(awards);
    QFont bold = font();
    bold.setBold(true);
    // Heading, then object name and source list. The order here is the row order in the grid, and
    // the list pointers lead into the record, used only in the loop below.
    const std::pair<const char*, std::pair<const char*, const DynamicList<std::string>*>> rows[] = {
        {"Media MVP", {"lblMVP", &record.mediaMvp}},
        {"Mark of Year", {"lblMark", &record.markOfYear}},
        {"Goal of Year", {"lblGoal", &record.goalOfYear}},
        {"Most Disposals", {"lblLeather", &record.mostDisposals}},
        {"Most Goals", {"lblGoalsMost", &record.mostGoals}},
        {"Coach of the Year", {"lblCoach", &record.coachOfYear}},
        {"Rising Star", {"lblRisingStar", &record.risingStar}},
    };
    int row = 0;
    for (const auto& [heading, value] : rows) {
        auto* h = new QLabel(heading, awards);
        h->setFont(bold);
        auto* v = new QLabel(shown(*value.second, season), awards);
        v->setObjectName(value.first);
        v->setMinimumWidth(220);
        grid->addWidget(h, row, 0);
        grid->addWidget(v, row, 1);
        ++row;
    }

    auto* team = new QGroupBox(this);
    auto* teamLayout = new QVBoxLayout(team);
    auto* teamHeading = new QLabel("The All-Australian Team", team);
    QFont big = bold;
    big.setPointSizeF(big.pointSizeF() * 1.3);
    teamHeading->setFont(big);
    teamLayout->addWidget(teamHeading, 0, Qt::AlignHCenter);
    auto* field = new QGridLayout;
    // Null when the season has no team; the 22 panels are still built, with empty text.
    const TeamOfYearEntry* names = entry(record.teamOfYear, season);
    // Six lines of three from the back line up, then the four on the bench,
    // each line named at its left.
    const char* lines[] = {"Backs", "Half-backs", "Centres", "Half-forwards", "Forwards", "Followers", "Interchange"};
    for (int line = 0; line < 7; ++line) {
        auto* l = new QLabel(lines[line], team);
        l->setObjectName(QString("lblLine_%1").arg(line));
        l->setFont(bold);
        // The bench's label spans two rows, because its four players sit two to a row in rows 6
        // and 7.
        field->addWidget(l, line, 0, line == 6 ? 2 : 1, 1, Qt::AlignVCenter);
    }
    for (int k = 0; k < 22; ++k) {
        auto* p = new QLabel(names ? toQString((*names)[static_cast<std::size_t>(k)]) : QString(), team);
        p->setObjectName(QString("player_%1").arg(k));
        p->setAlignment(Qt::AlignCenter);
        p->setMinimumWidth(150);
        p->setFrameShape(QFrame::StyledPanel);
        // Column 0 belongs to the line names, hence the 1 added: player 7 goes to row 2, column 2.
        // The bench leaves the middle column free: 18 and 19 take row 6, columns 1 and 3, and 20
        // and 21 the same columns of row 7.
        if (k < 18)
            field->addWidget(p, k / 3, 1 + k % 3);
        else
            field->addWidget(p, 6 + (k - 18) / 2, (k - 18) % 2 == 0 ? 1 : 3);
    }
    teamLayout->addLayout(field);

    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdBack");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(awards);
    layout->addWidget(team, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace quendara
