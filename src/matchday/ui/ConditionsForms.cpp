/*
 * Builds the two small dialogs about the running match and hooks them to the game form's menu.
 * Each dialog keeps a source function and copies its values into labels whenever refresh() runs:
 * on construction, on each opening and, for the conditions, on the Refresh button. Closing only
 * hides a dialog, so addConditionsMenu() makes it at the first opening and shows the same one
 * again later.
 */
#include "matchday/ui/ConditionsForms.h"

#include "data/NumberRules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "data/ui/Controls.h"
#include "data/ui/TextConv.h"
#include "match/screen/ui/GameForm.h"
#include "matchday/ConditionsText.h"

namespace quendara {

namespace {

QLabel* valueLabel(QWidget* parent, const char* name, const char* caption) {
    auto* l = ui::label(parent, name, caption);
    // Room for a long wind caption, measured in the label's own font, so the dialog need not grow
    // when the wind text changes.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance("Breezy (favouring Kangaroos)"));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = ui::button(parent, name, caption);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could press one of
    // them.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ConditionsForm::ConditionsForm(ConditionsSource source, QWidget* parent) : QDialog(parent), source_(std::move(source)) {
    setObjectName("Form9");
    setWindowTitle("Conditions");
    auto* grid = new QGridLayout;
    venue_ = valueLabel(this, "lblvenue", "N/A");
    crowd_ = valueLabel(this, "lblCurrentCrowd", "TBA");
    temp_ = valueLabel(this, "lblTemp", "-");
    wind_ = valueLabel(this, "lblWind", "N/A");
    sky_ = valueLabel(this, "lblSky", "N/A");
    const std::pair<const char*, QLabel*> rows[] = {
        {"Venue:", venue_}, {"Crowd:", crowd_}, {"Current Temp:", temp_}, {"Wind State:", wind_}, {"Sky:", sky_}};
    int r = 0;
    for (const auto& [heading, value] : rows) {
        auto* h = new QLabel(heading, this);
        h->setStyleSheet("font-weight: bold;");
        grid->addWidget(h, r, 0);
        grid->addWidget(value, r, 1);
        ++r;
    }
    QPushButton* refreshButton = button(this, "Command1", "Refresh");
    QPushButton* hideButton = button(this, "Command2", "Close");
    connect(refreshButton, &QPushButton::clicked, this, &ConditionsForm::refresh);
    // Hidden rather than destroyed, so the menu can bring the same dialog back.
    connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(refreshButton);
    buttons->addWidget(hideButton);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addLayout(buttons);
    refresh();
}

void ConditionsForm::refresh() {
    // Without a source the captions given at construction stay.
    if (!source_) return;
    // Asked once per refresh, so the five values belong to the same moment.
    const ConditionsShown c = source_();
    venue_->setText(toQString(c.venue));
    crowd_->setText(toQString(crowdCaption(c.crowd)));
    sky_->setText(toQString(c.sky));
    temp_->setText(QString::number(c.temperature));
    wind_->setText(toQString(windCaption(c.windStrength, c.windText, c.homeTeam, c.awayTeam)));
}

CrowdInfoForm::CrowdInfoForm(ConditionsSource source, QWidget* parent) : QDialog(parent), source_(std::move(source)) {
    setObjectName("Form34");
    setWindowTitle("Crowd Information");
    auto* grid = new QGridLayout;
    venue_ = valueLabel(this, "lblvenue", "N/A");
    crowd_ = valueLabel(this, "lblCurrentCrowd", "0");
    grid->addWidget(new QLabel("Venue:", this), 0, 0);
    grid->addWidget(venue_, 0, 1);
    grid->addWidget(new QLabel("Crowd:", this), 1, 0);
    grid->addWidget(crowd_, 1, 1);
    QPushButton* hideButton = button(this, "Command2", "Close");
    connect(hideButton, &QPushButton::clicked, this, &QWidget::hide);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(hideButton);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addLayout(buttons);
    refresh();
}

void CrowdInfoForm::refresh() {
    if (!source_) return;
    const ConditionsShown c = source_();
    venue_->setText(toQString(c.venue));
    crowd_->setText(toQString(countText(c.crowd)));
}

void addConditionsMenu(GameForm& gameForm, ConditionsSource source) {
    // If the menu is not found, only the added Crowd Information entry is left out; the Conditions
    // entry is still connected below.
    auto* menu = gameForm.findChild<QMenu*>("mnuConditions");
    QAction* crowd = nullptr;
    if (menu != nullptr) {
        crowd = menu->addAction("&Crowd Information");
        crowd->setObjectName("mnuCrowdInfo");
    }
    QWidget* owner = &gameForm;
    // The handler can be copied, so the pointer is shared between the copies. QPointer turns null
    // when Qt deletes the dialog, and the next opening then makes a new one.
    auto conditions = std::make_shared<QPointer<ConditionsForm>>();
    auto crowdForm = std::make_shared<QPointer<CrowdInfoForm>>();
    gameForm.connectMenu(GameMenu::Conditions, [owner, source, conditions] {
        // The game form is the parent and deletes the dialog with itself.
        if (!*conditions) *conditions = new ConditionsForm(source, owner);
        (*conditions)->refresh();
        (*conditions)->show();
        (*conditions)->raise();
    });
    if (crowd == nullptr) return;
    // With the game form as context object, the connection ends when that form is destroyed.
    QObject::connect(crowd, &QAction::triggered, owner, [owner, source, crowdForm] {
        if (!*crowdForm) *crowdForm = new CrowdInfoForm(source, owner);
        (*crowdForm)->refresh();
        (*crowdForm)->show();
        (*crowdForm)->raise();
    });
}

}  // namespace quendara
