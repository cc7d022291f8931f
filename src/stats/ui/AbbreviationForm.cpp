#include "stats/ui/AbbreviationForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quendara::stats {

namespace {

// The page shown, marked as the game marks a chosen tab.
const char* const kChosenPage =
    "background-color: palette(highlight); color: palette(highlighted-text); font-weight: bold;";

using Line = std::pair<const char*, const char*>;

const std::vector<Line>& statsLines() {
    static const std::vector<Line> l = {
        {"T", "Type: R = Rookie, V = Veteran, N = normal"},
        {"1Pos", "Preferred Position"},
        {"2Pos", "Secondary Position"},
        {"3Pos", "Third Position"},
        {"KP", "Key Position Player"},
        {"Crmbs", "Crumbs"},
        {"LKick", "Long Kick"},
        {"SKick", "Short Kick"},
        {"KMax", "Maximum Kicking Distance"},
        {"CMrk", "Contested Marks"},
        {"UCMrk", "Uncontested Marks"},
        {"HBall", "Handball"},
        {"Tack", "Tackling"},
        {"Strn", "Strength"},
        {"Spd", "Speed"},
        {"Ag", "Agility"},
        {"Hlth", "Health"},
        {"HO", "Hit Out"},
        {"GGrnd", "Goal Accuracy on the run"},
        {"GMark", "Goal Accuracy from set shots"},
        {"FK", "Free Kick Tendency"},
        {"Disc", "Discipline"},
        {"Inj", "Injury Chance"},
        {"Rep", "Report Chance"},
        {"DGrnd", "Defence on Ground Level"},
        {"DAir", "Defence in the Air"},
        {"DOne", "Defence in One on One contests"},
        {"LKick%", "Long Kick Percentage"},
        {"SKick%", "Short Kick Percentage"},
        {"HB%", "Handball Percentage"},
        {"Run%", "Run Percentage"},
        {"HLim", "Health Limit (how long player can stay on field)"},
        {"Lead", "Leadership"},
        {"PType", "Player Type: 1=Goal Sneak, 2= Defensive, 3=Full Forward, 4=Full Back, 5=Normal, 6=Runs Hard, "
                  "7=Doesn't cover much ground."},
        {"Yr", "Contracted Years"},
        {"$", "Contracted Salary per year"},
        {"Ovrll", "Overall Rating"},
    };
    return l;
}

const std::vector<Line>& factoryLines() {
    static const std::vector<Line> l = {
        {"T", "Type: R = Rookie, V = Veteran, N = normal"},
        {"1Pos", "Preferred Position"},
        {"2Pos", "Secondary Position"},
        {"3Pos", "Third Position"},
        {"KP", "Key Position Player"},
        {"Deb", "Debut"},
        {"Gms", "Games"},
        {"Rat", "Rating Modifier"},
        {"R_K", "Rating Kick Modifier"},
        {"R_A", "Rating Athleticism Modifier"},
        {"R_S", "Rating Skill Modifier"},
        {"R_M", "Rating Mark Modifier"},
        {"R_D", "Rating Defensive Modifier"},
    };
    return l;
}

// A page of lines in two columns, numbered on from `first` as the
// controls are named.
QGroupBox* page(const char* name, const char* title, const std::vector<Line>& lines, int first) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    const int perColumn = static_cast<int>((lines.size() + 1) / 2);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        auto* abbr = new QLabel(lines[static_cast<std::size_t>(i)].first);
        abbr->setObjectName(QString("Label1_%1").arg(first + i));
        abbr->setStyleSheet("font-weight: bold;");
        auto* meaning = new QLabel(lines[static_cast<std::size_t>(i)].second);
        meaning->setObjectName(QString("Label2_%1").arg(first + i));
        meaning->setWordWrap(true);
        meaning->setMinimumWidth(260);
        // A grid cannot give a wrapped label the height of its lines; at its
        // narrowest it needs the most.
        meaning->setMinimumHeight(meaning->heightForWidth(260));
        const int col = (i / perColumn) * 2;
        grid->addWidget(abbr, i % perColumn, col, Qt::AlignTop);
        grid->addWidget(meaning, i % perColumn, col + 1, Qt::AlignTop);
    }
    grid->setRowStretch(perColumn, 1);
    return box;
}

}  // namespace

AbbreviationForm::AbbreviationForm(QWidget* parent)
    : QDialog(parent), cmdSS_(new QPushButton("Stat Gorlick")), cmdPF_(new QPushButton("Player Factory")),
      pages_(new QStackedWidget) {
    setObjectName("Form2");
    setWindowTitle("Abbreviation Dictionary");
    cmdSS_->setObjectName("cmdSS");
    cmdPF_->setObjectName("cmdPF");
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdNextRnd");
    pages_->addWidget(page("framSS", "Stat Gorlick", statsLines(), 0));
    pages_->addWidget(page("framFactory", "Player Factory", factoryLines(), 37));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSS_);
    buttons->addWidget(cmdPF_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    connect(cmdSS_, &QPushButton::clicked, this, &AbbreviationForm::showStatsPage);
    connect(cmdPF_, &QPushButton::clicked, this, &AbbreviationForm::showFactoryPage);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    showStatsPage();
}

void AbbreviationForm::showStatsPage() {
    cmdSS_->setStyleSheet(kChosenPage);
    cmdPF_->setStyleSheet({});
    pages_->setCurrentIndex(0);
}

void AbbreviationForm::showFactoryPage() {
    cmdPF_->setStyleSheet(kChosenPage);
    cmdSS_->setStyleSheet({});
    pages_->setCurrentIndex(1);
}

}  // namespace quendara::stats
