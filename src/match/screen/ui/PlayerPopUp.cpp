/*
 * Shows a card for one player, with his match figures, his key role and at most one of three
 * panels, and writes the user's choices into the match state. open() stores the side, name and
 * position and fills the card; later handlers find the player again through entry(). The
 * aggression and area panels hold their edits in text boxes until Accept, while the key role and
 * the kick-out choice act at the click. The match state must be set before open() for figures to
 * appear, and presets need their own table as well.
 */
#include "match/screen/ui/PlayerPopUp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "data/NumberRules.h"
#include "data/ui/Controls.h"
#include "match/coach/PlayerPanels.h"
#include "match/coach/StrategyControls.h"
#include "match/coach/ZonePresence.h"
#include "match/engine/MatchState.h"

namespace quendara {

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Without auto-default a button does not become the one that Enter presses in a dialog, and click
// focus keeps the Tab key from stopping at it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = ui::button(parent, name, caption);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

// The four buttons under a panel.
QHBoxLayout* panelButtons(QWidget* parent, const char* accept, const char* deflt, const char* user, const char* cancel,
                          std::array<QPushButton*, 4>& out) {
    auto* row = new QHBoxLayout;
    // Callers connect these by index, so the order is fixed: 0 Accept, 1 Default, 2 User, 3
    // Cancel.
    out = {button(parent, accept, "Accept"), button(parent, deflt, "Default"), button(parent, user, "User"),
           button(parent, cancel, "Cancel")};
    for (QPushButton* b : out) row->addWidget(b);
    return row;
}

// Both tables run from zone 0, the forward fifty, to zone 4, the back fifty. The text boxes and
// the area values use the same index, so a new order here must be made there too.
constexpr std::array<const char*, 5> kBoxNames = {"txtFFifty", "txtForward", "txtCenter", "txtBack", "txtBFifty"};
constexpr std::array<const char*, 5> kZoneCaptions = {"Forward 50", "Forward", "Centre", "Back", "Back 50"};

}  // namespace

PlayerPopUp::PlayerPopUp(QWidget* parent, Prompts& prompts) : QFrame(parent), prompts_(prompts) {
    setObjectName("frmPlayerPopUp");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 248, 238));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 6);

    // Header: the player and the open panel; it drags the card.
    auto* top = new QHBoxLayout;
    header_ = ui::label(this, "imgPHeader", "");
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    header_->setCursor(Qt::SizeAllCursor);
    // A QLabel has no clicked signal, so the header and the X send their mouse events through
    // eventFilter(), which knows the X by its object name.
    header_->installEventFilter(this);
    auto* close = ui::label(this, "lblclosePop", "X");
    close->setFont(bold);
    close->setCursor(Qt::PointingHandCursor);
    close->installEventFilter(this);
    top->addWidget(header_, 1);
    top->addWidget(close);
    outer->addLayout(top);

    auto* body = new QHBoxLayout;
    outer->addLayout(body);

    QVBoxLayout* left = buildLeftColumn();
    body->addLayout(left);

    buildDefendingPanel();
    body->addWidget(def_);

    buildAreaPanel();
    body->addWidget(area_);

    buildKickOutPanel();
    body->addWidget(kickOut_);

    // One size for every panel and player, so that the next click lands
    // where the last one did: the largest panel with a long name; a longer
    // name wraps in the header.
    QSize largest;
    // Each panel is shown alone because a layout leaves hidden widgets out of its size.
    // expandedTo() keeps the larger width and height separately: 300 by 200 and 260 by 240 give
    // 300 by 240.
    for (QFrame* panel : {def_, area_, kickOut_}) {
        for (QFrame* other : {def_, area_, kickOut_}) other->setVisible(other == panel);
        header_->setText("Christopher Longname-Smith - Defensive Aggression");
        outer->activate();
        largest = largest.expandedTo(outer->totalSizeHint());
    }
    setFixedSize(largest);
    // Wrapping is turned on only after measuring; earlier, the long sample name could have wrapped
    // and no longer forced the full width.
    header_->setWordWrap(true);
    showPanel(Panel::None);
    hide();
}

QVBoxLayout* PlayerPopUp::buildLeftColumn() {
    // Left column: the match's figures, the key role, the tabs.
    auto* left = new QVBoxLayout;
    auto* figures = new QGridLayout;
    // open() fills these labels by index, so its list of figures must keep this order: kicks,
    // handballs, disposals, marks, goals.
    const std::array<const char*, 5> countNames = {"lblcKicks", "lblcHBalls", "lblcDisp", "lblcMarks", "lblcGoals"};
    const std::array<const char*, 5> countCaptions = {"Kicks", "Handballs", "Disposals", "Marks", "Goals"};
    for (int i = 0; i < 5; ++i) {
        figures->addWidget(new QLabel(countCaptions[static_cast<std::size_t>(i)], this), i, 0);
        counts_[static_cast<std::size_t>(i)] = ui::label(this, countNames[static_cast<std::size_t>(i)], "0");
        figures->addWidget(counts_[static_cast<std::size_t>(i)], i, 1, Qt::AlignRight);
    }
    left->addLayout(figures);
    key_ = new QGroupBox("Key", this);
    key_->setObjectName("frmKey");
    auto* keyRow = new QHBoxLayout(key_);
    // Both options have the group box as parent, which makes Qt treat them as exclusive: checking
    // one unchecks the other.
    optKey_ = new QRadioButton("YES", key_);
    optKey_->setObjectName("optKey");
    optNoKey_ = new QRadioButton("NO", key_);
    optNoKey_->setObjectName("optNoKey");
    keyRow->addWidget(optKey_);
    keyRow->addWidget(optNoKey_);
    // clicked, not toggled: selecting an option from code must not act.
    connect(optKey_, &QRadioButton::clicked, this, &PlayerPopUp::keyClicked);
    connect(optNoKey_, &QRadioButton::clicked, this, &PlayerPopUp::keyClicked);
    left->addWidget(key_);
    tabArea_ = button(this, "imgArea", "Areas");
    tabDefending_ = button(this, "imgDefending", "Defending");
    tabKickOut_ = button(this, "imgKickOut", "Kick-Outs");
    tabArea_->setToolTip("Where the player goes when the ball is in each zone");
    tabDefending_->setToolTip("How tight the player defends his opponent");
    tabKickOut_->setToolTip("Make the player one of the side's kick-out takers");
    connect(tabArea_, &QPushButton::clicked, this, &PlayerPopUp::openAreaPanel);
    connect(tabDefending_, &QPushButton::clicked, this, &PlayerPopUp::openDefendingPanel);
    connect(tabKickOut_, &QPushButton::clicked, this, &PlayerPopUp::openKickOutPanel);
    left->addWidget(tabArea_);
    left->addWidget(tabDefending_);
    left->addWidget(tabKickOut_);
    left->addStretch();
    showStats_ = button(this, "cmdShowStats", ">");
    showStats_->setToolTip("The player's card");
    connect(showStats_, &QPushButton::clicked, this, &PlayerPopUp::statsToggled);
    left->addWidget(showStats_, 0, Qt::AlignLeft);
    return left;
}

// The text box holds the value that Accept reads. The slider only writes into that box and follows
// it, so the two meet in aggressionEdited().
void PlayerPopUp::buildDefendingPanel() {
    def_ = new QFrame(this);
    def_->setObjectName("frmDef");
    {
        auto* lay = new QGridLayout(def_);
        // Box and slider both start at 50, and this happens before the signals are connected, so
        // no handler runs on a half-built panel.
        txtAgression_ = new QLineEdit("50", def_);
        txtAgression_->setObjectName("txtAgression");
        txtAgression_->setMaxLength(6);
        sliAgression_ = new QSlider(Qt::Vertical, def_);
        sliAgression_->setObjectName("sliAgression");
        sliAgression_->setRange(0, 100);
        sliAgression_->setValue(50);
        // 0, loose, at the top.
        sliAgression_->setInvertedAppearance(true);
        sliAgression_->setTickPosition(QSlider::TicksRight);
        sliAgression_->setTickInterval(10);
        sliAgression_->setMinimumHeight(120);
        lay->addWidget(new QLabel("Aggression", def_), 0, 0);
        lay->addWidget(txtAgression_, 1, 0);
        lay->addWidget(ui::label(def_, "lblAreaHeading_9", "Play Loose"), 0, 1);
        lay->addWidget(sliAgression_, 1, 1, 2, 1, Qt::AlignHCenter);
        lay->addWidget(ui::label(def_, "lblAreaHeading_5", "Play Tight"), 3, 1);
        auto* note = new QLabel("50 is neutral. Tight defends his\nopponent harder but wins less\nof the ball.", def_);
        lay->addWidget(note, 2, 0);
        std::array<QPushButton*, 4> b{};
        lay->addLayout(panelButtons(def_, "imgDefAccept", "imgDefDefault", "imgDefUser", "imgDefCancel", b), 4, 0, 1,
                       2);
        connect(txtAgression_, &QLineEdit::textChanged, this, &PlayerPopUp::aggressionEdited);
        // A drag by the user goes into the text box. When aggressionEdited() moves the slider,
        // syncing_ is set and nothing is written back; otherwise the slider's whole number would
        // overwrite what is being typed.
        connect(sliAgression_, &QSlider::valueChanged, this, [this](int v) {
            if (!syncing_) txtAgression_->setText(QString::number(v));
        });
        connect(b[0], &QPushButton::clicked, this, &PlayerPopUp::acceptAggression);
        // Only the text box is filled here; the player keeps his present aggression until Accept.
        connect(b[1], &QPushButton::clicked, this, [this] {
            const int e = entry();
            if (e >= 0) txtAgression_->setText(qs(aggressionText(state_->team(side_).player(e).defaultAggression)));
        });
        // User reloads the player's present aggression, the same step that opening the panel
        // takes, and so drops an unsaved edit.
        connect(b[2], &QPushButton::clicked, this, &PlayerPopUp::loadAggression);
        connect(b[3], &QPushButton::clicked, this, &QWidget::hide);
    }
}

void PlayerPopUp::buildAreaPanel() {
    area_ = new QFrame(this);
    area_->setObjectName("frmArea");
    {
        auto* lay = new QGridLayout(area_);
        presetsBox_ = new QComboBox(area_);
        presetsBox_->setObjectName("cmbAreaPresets");
        // Entry 0 stands for no preset, hence the <= in the loop: the list has kAreaPresets + 1
        // entries and its index is the preset number itself.
        for (int p = 0; p <= kAreaPresets; ++p) presetsBox_->addItem(qs(areaPresetName(p)));
        lay->addWidget(new QLabel("Preset", area_), 0, 0);
        lay->addWidget(presetsBox_, 0, 1);
        lay->addWidget(new QLabel("Chance (%) he goes to the ball in each zone:", area_), 1, 0, 1, 2);
        for (int z = 0; z < 5; ++z) {
            const auto zz = static_cast<std::size_t>(z);
            boxes_[zz] = new QLineEdit("00", area_);
            boxes_[zz]->setObjectName(kBoxNames[zz]);
            boxes_[zz]->setMaxLength(6);
            lay->addWidget(new QLabel(kZoneCaptions[zz], area_), z + 2, 0);
            lay->addWidget(boxes_[zz], z + 2, 1);
            // The preset shown follows what the boxes hold.
            connect(boxes_[zz], &QLineEdit::textChanged, this, &PlayerPopUp::showPreset);
        }
        std::array<QPushButton*, 4> b{};
        lay->addLayout(panelButtons(area_, "imgAreaAccept", "imgAreaDefault", "imgAreaUser", "imgAreaCancel", b), 7, 0,
                       1, 2);
        // activated: only the user's pick loads a preset.
        connect(presetsBox_, &QComboBox::activated, this, &PlayerPopUp::presetChosen);
        connect(b[0], &QPushButton::clicked, this, &PlayerPopUp::acceptArea);
        // Default fills the boxes with the default set for the player's group and raises
        // areaPanelDefault_, which acceptArea() later hands on in negated form. Nothing is stored
        // in the player yet.
        connect(b[1], &QPushButton::clicked, this, [this] {
            const int e = entry();
            if (e >= 0 && presets_ != nullptr) {
                const PlayerRecord& p = state_->team(side_).player(e);
                setAreaBoxes(defaultAreaOf(p, areaPanelGroup(p, position_)));
                showPreset();
            }
            areaPanelDefault_ = true;
        });
        // Loads the user set for the same group that Default uses. showPreset() is called even so,
        // because boxes whose text stays the same send no textChanged.
        connect(b[2], &QPushButton::clicked, this, [this] {
            const int e = entry();
            if (e < 0) return;
            const PlayerRecord& p = state_->team(side_).player(e);
            setAreaBoxes(userAreaOf(p, areaPanelGroup(p, position_)));
            showPreset();
        });
        connect(b[3], &QPushButton::clicked, this, [this] {
            areaPanelDefault_ = true;
            hide();
        });
    }
}

// This panel has no Accept or Cancel: a click on either option goes straight to kickOutChosen()
// with 1 or 2.
void PlayerPopUp::buildKickOutPanel() {
    kickOut_ = new QFrame(this);
    kickOut_->setObjectName("frmKickOut");
    {
        auto* lay = new QVBoxLayout(kickOut_);
        lay->addWidget(new QLabel("Who kicks in after a behind:", kickOut_));
        auto* first = button(kickOut_, "imgKickOut1", "First option");
        auto* second = button(kickOut_, "imgKickOut2", "Second option");
        connect(first, &QPushButton::clicked, this, [this] { kickOutChosen(1); });
        connect(second, &QPushButton::clicked, this, [this] { kickOutChosen(2); });
        lay->addWidget(first);
        lay->addWidget(second);
        lay->addStretch();
    }
}

// The card keeps a name and not an index, so the player is looked up afresh on each use. A
// negative result means no match state or no such player; a result of 0 or more also proves that
// state_ is not null, which callers rely on.
int PlayerPopUp::entry() const {
    if (state_ == nullptr) return -1;
    return state_->team(side_).findEntry(name_);
}

// The three stored values must be set before entry() is called, since the lookup uses the new side
// and name. If the player is not found the card still opens, with the figures left as they were.
void PlayerPopUp::open(Side side, const std::string& name, const std::string& position) {
    side_ = side;
    name_ = name;
    position_ = position;
    const int e = entry();
    if (e >= 0) {
        const PlayerRecord& p = state_->team(side_).player(e);
        // Disposals are not read but added up: 12 kicks and 7 handballs show 19.
        const std::array<float, 5> figures = {p.kicks, p.hballs, p.kicks + p.hballs, p.marks, p.goals};
        for (std::size_t i = 0; i < figures.size(); ++i) counts_[i]->setText(QString::number(cint(figures[i])));
        // Showing his flag is not choosing it.
        (p.matchKeyPos ? optKey_ : optNoKey_)->setChecked(true);
    }
    // A position outside these three groups, such as a centre one, keeps all three tabs but has
    // the key choice disabled, as that is open to forwards only.
    const bool forward = position == "Forward Fifty" || position == "Forward";
    const bool back = position == "Back" || position == "Back Fifty";
    const bool bench = position == "Inter";
    key_->setEnabled(forward);
    tabArea_->setVisible(!back && !bench);
    tabDefending_->setVisible(!bench);
    tabKickOut_->setVisible(!bench);
    showStats_->setText(">");
    show();
    raise();
    // Back players have no Areas tab, so their card starts with the defending panel; the others
    // start with the areas.
    if (back)
        openDefendingPanel();
    else
        openAreaPanel();
}

// The arrow is set from outside to match whether the player's card is shown; open() puts it back
// to ">".
void PlayerPopUp::setStatsShown(bool shown) { showStats_->setText(shown ? "<" : ">"); }

// Shows the given panel and hides the other two; Panel::None hides all three and leaves just the
// name in the header.
void PlayerPopUp::showPanel(Panel panel) {
    panel_ = panel;
    def_->setVisible(panel == Panel::Defending);
    area_->setVisible(panel == Panel::Area);
    kickOut_->setVisible(panel == Panel::KickOut);
    const char* title = panel == Panel::Defending ? "Defensive Aggression"
                        : panel == Panel::Area    ? "Area Configuration"
                        : panel == Panel::KickOut ? "Kick-Outs"
                                                  : "";
    header_->setText(qs(name_) + (title[0] != 0 ? QString(" - ") + title : QString()));
    // The card must not stand off the ground.
    if (parentWidget() != nullptr) {
        // In a parent 800 wide, a card 300 wide leaves room for x from 0 to 500, so 620 becomes
        // 500. If the card is wider than the parent the room is negative; max() turns it into 0,
        // because clamp() needs an upper bound not below the lower one.
        const QSize room = parentWidget()->size() - size();
        move(std::clamp(x(), 0, std::max(0, room.width())), std::clamp(y(), 0, std::max(0, room.height())));
    }
}

// --- Defending ---

void PlayerPopUp::openDefendingPanel() {
    loadAggression();
    showPanel(Panel::Defending);
}

// Setting the text is enough: if it differs, textChanged runs aggressionEdited(), which moves the
// slider too.
void PlayerPopUp::loadAggression() {
    const int e = entry();
    if (e >= 0) txtAgression_->setText(qs(aggressionText(state_->team(side_).player(e).aggression)));
}

void PlayerPopUp::aggressionEdited(const QString& text) {
    const AggressionEdit edit = aggressionTextChanged(text.toStdString());
    if (edit.replaceText) {
        // The replaced text comes back here and moves the slider.
        txtAgression_->setText(qs(*edit.replaceText));
        // The setText() above has already run this method again for the new text, so going on
        // would handle the outdated one.
        return;
    }
    // Text that yields no slider value, perhaps one still being typed, leaves the slider where it
    // is.
    if (!edit.slider) return;
    syncing_ = true;
    sliAgression_->setValue(*edit.slider);
    syncing_ = false;
}

void PlayerPopUp::acceptAggression() {
    const auto value = aggressionToAccept(txtAgression_->text().toStdString());
    // A refused value keeps the card open with the text selected, ready to be typed over.
    // refusedBox_ is 0 for this single box and goes back to -1 once a value is accepted.
    if (!value) {
        refusedBox_ = 0;
        txtAgression_->setFocus();
        txtAgression_->selectAll();
        return;
    }
    refusedBox_ = -1;
    // The namespace prefix is needed: inside the class the plain name would find this method and
    // not the free function. changed() goes out only if that function returns true, but the card
    // closes either way.
    if (state_ != nullptr && quendara::acceptAggression(state_->team(side_), name_, position_, *value)) {
        emit changed(side_);
    }
    hide();
}

// --- Areas ---

void PlayerPopUp::openAreaPanel() {
    areaPanelDefault_ = true;
    loadArea();
    showPanel(Panel::Area);
}

// Each box whose text changes runs showPreset() at once, so the list may pass through mixtures of
// old and new values; the last change sees the whole set.
void PlayerPopUp::setAreaBoxes(const AreaSet& set) {
    for (std::size_t z = 0; z < 5; ++z) boxes_[z]->setText(QString::number(set[z]));
}

std::array<std::string, 5> PlayerPopUp::areaTexts() const {
    std::array<std::string, 5> t;
    for (std::size_t z = 0; z < 5; ++z) t[z] = boxes_[z]->text().toStdString();
    return t;
}

// Puts the player's present set in the boxes and clears areaPanelDefault_, so that Accept straight
// after opening does not count as a choice of the default.
void PlayerPopUp::loadArea() {
    const int e = entry();
    if (e >= 0) setAreaBoxes(state_->team(side_).player(e).area);
    areaPanelDefault_ = false;
    showPreset();
}

// Works backwards from the boxes to the list. It falls back to entry 0 when there is no preset
// table, no such player or a box that does not read as a number.
void PlayerPopUp::showPreset() {
    // Text that is not a number matches no preset.
    int preset = 0;
    if (presets_ != nullptr) {
        AreaSet set{};
        bool numbers = true;
        for (std::size_t z = 0; z < 5 && numbers; ++z) {
            const auto v = numericValue(boxes_[z]->text().toStdString());
            numbers = v.has_value();
            if (numbers) set[z] = static_cast<std::int16_t>(cint(*v));
        }
        const int e = entry();
        if (numbers && e >= 0) {
            preset = matchingPreset(*presets_, areaPanelGroup(state_->team(side_).player(e), position_), set);
        }
    }
    // Setting the index from code does not send activated, so presetChosen() is not run and the
    // boxes are not filled again.
    presetsBox_->setCurrentIndex(preset);
}

void PlayerPopUp::presetChosen(int index) {
    const int e = entry();
    if (e < 0 || presets_ == nullptr) return;
    const PlayerRecord& p = state_->team(side_).player(e);
    // A preset's values depend on the group as well as its number, so the group is worked out from
    // the player and the position he was opened with.
    const int group = areaPanelGroup(p, position_);
    if (index > 0) {
        setAreaBoxes(presetSet(*presets_, group, index));
    } else {
        // "None" with nothing in the boxes offers the player's own set.
        const auto first = numericValue(boxes_[0]->text().toStdString());
        if (first && *first == 0) setAreaBoxes(userAreaOf(p, group));
        // Picking "None" may change no box and so send no signal. If the boxes still match preset
        // 3, this call moves the list back to 3.
        showPreset();
    }
    areaPanelDefault_ = false;
}

// The five texts are checked together before anything is stored, so one bad box leaves the
// player's set untouched. The card then stays open with that box selected; its index is the zone
// number from 0 to 4.
void PlayerPopUp::acceptArea() {
    const AreaCheck check = checkAreaBoxes(areaTexts());
    if (!check.ok()) {
        refusedBox_ = check.badBox;
        QLineEdit* box = boxes_[static_cast<std::size_t>(check.badBox)];
        box->setFocus();
        box->selectAll();
        return;
    }
    refusedBox_ = -1;
    const int e = entry();
    if (e >= 0) {
        // The last argument is false after Default was pressed and true after a load or a preset
        // pick, which clear the flag.
        quendara::acceptArea(state_->team(side_).player(e), position_, check.values, !areaPanelDefault_);
        emit changed(side_);
    }
    hide();
}

// --- Key role and kick-outs ---

void PlayerPopUp::keyClicked() {
    const int e = entry();
    if (e < 0) return;
    // Either option leads here, and reading YES alone is enough: a click on NO has already
    // unchecked it.
    setMatchKey(*state_, side_, e, optKey_->isChecked());
    emit changed(side_);
    // The other side is told too, since setMatchKey() is given the whole match state and not just
    // one team.
    emit changed(otherSide(side_));
}

void PlayerPopUp::openKickOutPanel() { showPanel(Panel::KickOut); }

// The choice is stored at once through chooseKickOut(), whose returned text is then shown to the
// user. The card stays open and changed() is not sent.
void PlayerPopUp::kickOutChosen(int which) {
    const int e = entry();
    if (e < 0) return;
    const std::string text = chooseKickOut(state_->team(side_), which, e);
    prompts_.inform(this, "Kick-Out Players", qs(text), Prompts::Icon::Information);
}

bool PlayerPopUp::eventFilter(QObject* watched, QEvent* e) {
    // Acting on release leaves the card up while the button is held. Only the X sends closed();
    // Accept and Cancel just hide the card.
    if (watched->objectName() == "lblclosePop" && e->type() == QEvent::MouseButtonRelease) {
        hide();
        emit closed();
        return true;
    }
    if (watched == header_) {
        const QEvent::Type t = e->type();
        // The cast below is valid only for mouse events, so paint, resize and other events of the
        // header must be passed on first.
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) {
            return QFrame::eventFilter(watched, e);
        }
        auto* m = static_cast<QMouseEvent*>(e);
        if (t == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            dragging_ = true;
            // Keeps the distance from the card's corner to the mouse. With the card at (100, 50)
            // and a press at (640, 400) it is (540, 350); moving the mouse to (660, 410) then puts
            // the card at (120, 60).
            dragFrom_ = m->globalPosition().toPoint() - pos();
            return true;
        }
        if (t == QEvent::MouseMove && dragging_) {
            QPoint to = m->globalPosition().toPoint() - dragFrom_;
            // Never dragged out of reach.
            if (parentWidget() != nullptr) {
                const QSize room = parentWidget()->size() - size();
                to.setX(std::clamp(to.x(), 0, std::max(0, room.width())));
                to.setY(std::clamp(to.y(), 0, std::max(0, room.height())));
            }
            move(to);
            // Sent after the card has its new place, so a receiver that reads its position gets
            // the current one.
            emit moved();
            return true;
        }
        // The release of any button ends the drag, though only the left one starts it.
        if (t == QEvent::MouseButtonRelease) {
            dragging_ = false;
            return true;
        }
    }
    return QFrame::eventFilter(watched, e);
}

}  // namespace quendara
