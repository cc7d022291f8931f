#include "matchday/ui/LineupForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/ui/TextConv.h"
#include "matchday/LineupFiles.h"

namespace quendara {

namespace {

// A label that reports which button was released over it.
class PlayerLabel : public QLabel {
public:
    std::function<void(Qt::MouseButton)> onClick;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (onClick) onClick(event->button());
    }
};

// Where each slot stands on the ground, as shares of its width and height:
// backs on the left, forwards on the right, the followers down the middle.
constexpr std::array<std::array<double, 2>, kFieldSlots> kSlotPlaces = {{
    {0.90, 0.50}, {0.90, 0.80}, {0.90, 0.20},                // full forward, pockets
    {0.72, 0.50}, {0.72, 0.20}, {0.72, 0.80},                // half-forward line
    {0.50, 0.08},  {0.50, 0.42}, {0.50, 0.58}, {0.50, 0.75},  // wing, centre, ruck-rover, rover
    {0.50, 0.92},                                            // wing
    {0.28, 0.20}, {0.28, 0.50}, {0.28, 0.80},                // half-back line
    {0.10, 0.20}, {0.10, 0.50}, {0.10, 0.80},                // back pocket, full back, back pocket
    {0.50, 0.25},                                            // ruck
}};

constexpr double kGroundAspect = 610.0 / 391.0;

QString blueOrBlack(bool selected) {
    return selected ? QStringLiteral("color: rgb(0,0,255); font-weight: bold;") : QStringLiteral("color: black;");
}

}  // namespace

// The oval with the 18 field slots placed on it; it keeps the picture's
// aspect and moves the slots as the window changes size.
class GroundView : public QWidget {
public:
    explicit GroundView(QWidget* parent) : QWidget(parent) {
        setMinimumSize(420, 270);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    std::array<QLabel*, kFieldSlots> labels{};

protected:
    QRectF oval() const {
        double w = width(), h = height();
        if (w / h > kGroundAspect) w = h * kGroundAspect;
        else h = w / kGroundAspect;
        return {(width() - w) / 2, (height() - h) / 2, w, h};
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = oval();
        p.setBrush(QColor(58, 140, 62));
        p.setPen(QPen(Qt::white, 3));
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        p.setBrush(Qt::NoBrush);
        QPainterPath field;
        field.addEllipse(r.adjusted(2, 2, -2, -2));
        p.setClipPath(field);
        p.setPen(QPen(QColor(255, 255, 255, 170), 2));
        const QPointF c = r.center();
        p.drawRect(QRectF(c.x() - r.width() * 0.09, c.y() - r.width() * 0.09, r.width() * 0.18, r.width() * 0.18));
        p.drawEllipse(c, r.width() * 0.025, r.width() * 0.025);
        // The fifty-metre arcs at both ends.
        p.drawArc(QRectF(r.left() - r.width() * 0.22, c.y() - r.height() * 0.4, r.width() * 0.44, r.height() * 0.8),
                  -70 * 16, 140 * 16);
        p.drawArc(QRectF(r.right() - r.width() * 0.22, c.y() - r.height() * 0.4, r.width() * 0.44, r.height() * 0.8),
                  110 * 16, 140 * 16);
    }
    void resizeEvent(QResizeEvent*) override {
        const QRectF r = oval();
        const int w = std::max(90, static_cast<int>(r.width() * 0.17));
        for (int i = 0; i < kFieldSlots; ++i) {
            QLabel* l = labels[static_cast<std::size_t>(i)];
            if (!l) continue;
            const auto& at = kSlotPlaces[static_cast<std::size_t>(i)];
            const int h = l->sizeHint().height();
            l->setGeometry(static_cast<int>(r.left() + at[0] * r.width() - w / 2.0),
                           static_cast<int>(r.top() + at[1] * r.height() - h / 2.0), w, h);
        }
    }
};

LineupForm::LineupForm(LineupFormContext context, QWidget* parent) : QWidget(parent), context_(std::move(context)) {
    setObjectName("frmLineup");
    setWindowTitle("Team Selection");
    if (!context_.source) {
        const auto folder = context_.rosterFolder;
        const bool current = context_.setup.current22;
        context_.source = [folder, current](const std::string& club) { return clubSourceFromFiles(folder, club, current); };
    }
    if (!context_.message) {
        context_.message = [](QWidget* w, const QString& title, const QString& text, bool warning) {
            if (warning) QMessageBox::warning(w, title, text);
            else QMessageBox::information(w, title, text);
        };
    }
    editor_ = std::make_unique<LineupEditor>(context_.setup, context_.source);
    const bool own = context_.setup.mode == SelectionMode::OwnClub;

    auto* top = new QHBoxLayout;
    lblTeams_ = new QLabel(this);
    lblTeams_->setObjectName("lblTeams");
    lblTeams_->setStyleSheet("font-size: 16pt; font-weight: bold;");
    auto clubLabel = [this](const char* name, const std::string& club, std::function<void()> click) {
        auto* l = new PlayerLabel(toQString(club), this);
        l->setObjectName(name);
        l->setStyleSheet("font-size: 13pt; font-weight: bold;");
        l->onClick = [click](Qt::MouseButton b) {
            if (b == Qt::LeftButton) click();
        };
        return l;
    };
    lblhometeam_ = clubLabel("lblhometeam", editor_->setup().homeTeam, [this] {
        editor_->showHome();
        refresh();
    });
    lblawayteam_ = clubLabel("lblawayteam", editor_->setup().awayTeam, [this] {
        editor_->showAway();
        refresh();
    });
    lbldate_ = new QLabel(toQString(context_.matchDateText), this);
    lbldate_->setObjectName("lbldate");
    if (own) {
        const std::string phase(seasonPhaseName(context_.seasonPhase));
        lblTeams_->setText(QString("Rnd %1 (%2)").arg(context_.currentRound).arg(toQString(phase)));
        lblawayteam_->hide();
    } else {
        lblTeams_->setText(toQString(editor_->setup().homeTeam).toUpper() + " Vs " +
                           toQString(editor_->setup().awayTeam).toUpper());
    }
    top->addWidget(lblTeams_);
    top->addSpacing(20);
    top->addWidget(lblhometeam_);
    top->addWidget(lblawayteam_);
    top->addStretch();
    top->addWidget(lbldate_);

    // The ground and the interchange.
    ground_ = new GroundView(this);
    ground_->setObjectName("frmZoomOut");
    auto makeSlot = [this](int i, QWidget* parent) {
        auto* l = new PlayerLabel(parent);
        l->setObjectName(QString("lblPlayer_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        l->onClick = [this, i](Qt::MouseButton b) {
            if (b == Qt::LeftButton) {
                editor_->clickSlot(i);
                refresh();
            } else if (namesPlayer(editor_->view().lineup[static_cast<std::size_t>(i)])) {
                showCard(editor_->view().lineup[static_cast<std::size_t>(i)]);
            }
        };
        slots_[static_cast<std::size_t>(i)] = l;
        return l;
    };
    for (int i = 0; i < kFieldSlots; ++i) ground_->labels[static_cast<std::size_t>(i)] = makeSlot(i, ground_);
    auto* bench = new QHBoxLayout;
    auto* benchTitle = new QLabel("Interchange:", this);
    bench->addWidget(benchTitle);
    for (int i = kFieldSlots; i < kLineupSlots; ++i) bench->addWidget(makeSlot(i, this));

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* autoButton = button("imgAuto", "Auto");
    QPushButton* defaultButton = button("imgDefault", "Default");
    QPushButton* saveButton = button("imgSave", "Save");
    QPushButton* acceptButton = button("imgAccept", "Accept");
    buttons->addStretch();
    auto* help = new QLabel("Left-click to swap players. Right-click to view ratings/stats", this);
    help->setObjectName("lblhelp");
    buttons->addWidget(help);
    connect(autoButton, &QPushButton::clicked, this, [this] {
        if (!context_.autoPick) return;
        editor_->applyPick(context_.autoPick(editor_->shownClub()));
        refresh();
    });
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        editor_->reloadShown();
        refresh();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        writeDefaultLineup(context_.rosterFolder, editor_->shownClub(), editor_->view().lineup,
                           editor_->defaultReserves());
        context_.message(this, "Save Lineup", "Saved Team as Default", false);
    });
    connect(acceptButton, &QPushButton::clicked, this, &LineupForm::accept);
    const bool practice = context_.setup.practice;
    autoButton->setVisible(own || practice);
    defaultButton->setVisible(practice);
    saveButton->setVisible(practice);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(ground_, 1);
    left->addLayout(bench);
    left->addLayout(buttons);

    auto* right = new QVBoxLayout;
    QWidget* lists = buildLists();
    right->addWidget(lists, 3);
    right->addWidget(buildCard());
    right->addWidget(buildSearch(), 2);
    // Before the user's match the lists are not his to change.
    if (context_.setup.mode == SelectionMode::Match && !practice) lists->hide();

    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 3);
    root->addLayout(right, 2);
    resize(1180, 720);
    refresh();
    for (const auto& caption : editor_->view().lineup) {
        if (caption != kNoPlayer) {
            showCard(caption);
            break;
        }
    }
}

LineupForm::~LineupForm() = default;

QWidget* LineupForm::buildLists() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabRow = new QHBoxLayout;
    const std::array<const char*, 3> tabNames = {"imgavail", "imgunavail", "imgrookie"};
    const std::array<const char*, 3> tabTexts = {"Available", "Unavailable", "Rookies"};
    const std::array<const char*, 3> frameNames = {"frmavailable", "frmunavail", "frmRookie"};
    for (int t = 0; t < 3; ++t) {
        auto* b = new QPushButton(tabTexts[static_cast<std::size_t>(t)], box);
        b->setObjectName(tabNames[static_cast<std::size_t>(t)]);
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, t] { openTab(t); });
        tabRow->addWidget(b);
        tabs_[static_cast<std::size_t>(t)] = b;
        // Each list scrolls, so a long unavailable list stays inside the form.
        auto* scroll = new QScrollArea(box);
        scroll->setObjectName(frameNames[static_cast<std::size_t>(t)]);
        scroll->setWidgetResizable(true);
        auto* inner = new QWidget(scroll);
        auto* v = new QVBoxLayout(inner);
        v->setSpacing(1);
        v->addStretch();
        scroll->setWidget(inner);
        frames_[static_cast<std::size_t>(t)] = scroll;
        listLayouts_[static_cast<std::size_t>(t)] = v;
    }
    layout->addLayout(tabRow);
    for (QWidget* f : frames_) layout->addWidget(f, 1);
    openTab(0);
    return box;
}

void LineupForm::openTab(int tab) {
    for (int t = 0; t < 3; ++t) {
        tabs_[static_cast<std::size_t>(t)]->setChecked(t == tab);
        frames_[static_cast<std::size_t>(t)]->setVisible(t == tab);
    }
}

QWidget* LineupForm::buildCard() {
    auto* card = new QFrame(this);
    card->setObjectName("frmCard");
    card->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(card);
    g->setVerticalSpacing(0);
    auto named = [card](const char* name, const QString& text = "N/A") {
        auto* l = new QLabel(text, card);
        l->setObjectName(QString(name) + "_3");
        return l;
    };
    cardName_ = named("lblPlayerName");
    cardName_->setStyleSheet("font-weight: bold; font-size: 12pt;");
    cardPositions_ = named("lblPositions");
    cardAttrib_ = named("lblAttrib");
    cardKey_ = named("imgKey", "KEY");
    cardKey_->setStyleSheet("color: white; background: rgb(160,30,30); padding: 0 3px;");
    g->addWidget(cardName_, 0, 0, 1, 3);
    g->addWidget(cardKey_, 0, 3);
    g->addWidget(cardPositions_, 1, 0, 1, 2);
    g->addWidget(cardAttrib_, 1, 2, 1, 2);
    const auto& columns = cardRatingColumns();
    for (int i = 0; i < kCardRatings; ++i) {
        const int row = 2 + i / 2;
        const int col = (i % 2) * 2;
        g->addWidget(new QLabel(QString(columns[static_cast<std::size_t>(i)]) + ":", card), row, col);
        auto* v = new QLabel("-", card);
        v->setObjectName(QString("lblRating_%1").arg(i));
        g->addWidget(v, row, col + 1);
        ratings_[static_cast<std::size_t>(i)] = v;
    }
    const auto& captions = cardStatCaptions();
    // The view chosen here is remembered for every later fill.
    auto viewSwitch = [this, card](const char* name, const char* text, bool season) {
        auto* l = new PlayerLabel(text, card);
        l->setObjectName(name);
        l->onClick = [this, season](Qt::MouseButton b) {
            if (b != Qt::LeftButton) return;
            cardSeasonPage_ = season;
            showCard(fromQString(cardName_->text()));
        };
        return l;
    };
    seasonSwitch_ = viewSwitch("lblseason4", "SEASON AVG", true);
    currentSwitch_ = viewSwitch("lblcurrent4", "LAST GAME", false);
    g->addWidget(seasonSwitch_, 15, 0, 1, 2);
    g->addWidget(currentSwitch_, 15, 2, 1, 2);
    for (int i = 0; i < kCardStats; ++i) {
        const int row = 16 + i / 2;
        const int col = (i % 2) * 2;
        g->addWidget(new QLabel(QString(captions[static_cast<std::size_t>(i)]) + ":", card), row, col);
        auto* v = new QLabel("-", card);
        v->setObjectName(QString("lblStat_%1").arg(i));
        g->addWidget(v, row, col + 1);
        stats_[static_cast<std::size_t>(i)] = v;
    }
    cardSeconds_ = named("lblSecondsForm", "");
    g->addWidget(new QLabel("Last 3 Seconds Games:", card), 23, 0, 1, 2);
    g->addWidget(cardSeconds_, 23, 2, 1, 2);
    cardNote_ = named("lblCardNote", "");
    cardNote_->setStyleSheet("color: rgb(128,128,128);");
    cardNote_->setWordWrap(true);
    g->addWidget(cardNote_, 24, 0, 1, 4);
    return card;
}

QWidget* LineupForm::buildSearch() {
    auto* frame = new QFrame(this);
    frame->setObjectName("frmSmartSearch");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(frame);
    cmbSearch_ = new QComboBox(frame);
    cmbSearch_->setObjectName("cmbSearch");
    for (const auto& item : searchItems()) cmbSearch_->addItem(toQString(item));
    grid_ = new QTableWidget(frame);
    grid_->setObjectName("flexSmartSearch");
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->setMinimumHeight(70);
    v->addWidget(new QLabel("Player search:", frame));
    v->addWidget(cmbSearch_);
    v->addWidget(grid_);
    connect(cmbSearch_, &QComboBox::activated, this, &LineupForm::runSearch);
    return frame;
}

void LineupForm::runSearch(int item) {
    const SearchResult result = quendara::runSearch(context_.card, editor_->shownClub(), item);
    if (!result.ran) return;
    if (result.table.rows.empty()) {
        context_.message(this, "Database Error", "No data found", true);
        return;
    }
    const auto& t = result.table;
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(t.headers.size()));
    grid_->setRowCount(static_cast<int>(t.rows.size()));
    QStringList headers;
    for (const auto& h : t.headers) headers << toQString(h);
    grid_->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(t.rows[static_cast<std::size_t>(r)].size()); ++c) {
            grid_->setItem(r, c, new QTableWidgetItem(toQString(t.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])));
        }
    }
    grid_->resizeColumnsToContents();
}

void LineupForm::showCard(const std::string& name) {
    cardName_->setText(toQString(name));
    const CardRatings r = readCardRatings(context_.card, name);
    cardPositions_->setText(r.found ? toQString(r.positions) : "-");
    cardAttrib_->setText(r.found ? toQString(r.attributes) : "-");
    cardKey_->setVisible(r.found && r.keyPos);
    for (int i = 0; i < kCardRatings; ++i) ratings_[static_cast<std::size_t>(i)]->setText(toQString(r.values[static_cast<std::size_t>(i)]));
    const CardStats s = cardSeasonPage_ ? readSeasonAverages(context_.card, name) : readLastGame(context_.card, name);
    for (int i = 0; i < kCardStats; ++i) {
        stats_[static_cast<std::size_t>(i)]->setText(toQString(s.values[static_cast<std::size_t>(i)]));
        stats_[static_cast<std::size_t>(i)]->setToolTip(toQString(s.tips[static_cast<std::size_t>(i)]));
    }
    const QString chosen = "font-weight: bold; color: black;", other = "font-weight: bold; color: rgb(128,128,128);";
    seasonSwitch_->setStyleSheet(cardSeasonPage_ ? chosen : other);
    currentSwitch_->setStyleSheet(cardSeasonPage_ ? other : chosen);
    std::string note = r.note;
    if (!s.note.empty()) note += (note.empty() ? "" : "; ") + s.note;
    cardNote_->setText(toQString(note));
    std::string seconds;
    try {
        const PlayerRecord p = readListPlayer(context_.rosterFolder, editor_->shownClub(), name);
        if (!p.name.empty()) seconds = reservesLine(p.lastReserveGames);
    } catch (const GameError&) {
        // No roster file: the reserves line stays empty.
    }
    cardSeconds_->setText(toQString(seconds));
}

void LineupForm::fillList(QVBoxLayout* layout, std::vector<QLabel*>& labels, std::vector<QLabel*>* markers,
                          const std::vector<ListEntry>& entries, const char* name, const char* markerName,
                          std::optional<int> selected, const std::function<void(int, Qt::MouseButton)>& click) {
    while (labels.size() < entries.size()) {
        const int i = static_cast<int>(labels.size());
        auto* row = new QHBoxLayout;
        auto* marker = new QLabel(layout->parentWidget());
        marker->setFixedWidth(16);
        if (markerName) marker->setObjectName(QString("%1_%2").arg(markerName).arg(i));
        auto* l = new PlayerLabel(layout->parentWidget());
        l->setObjectName(QString("%1_%2").arg(name).arg(i));
        l->onClick = [click, i](Qt::MouseButton b) { click(i, b); };
        row->addWidget(marker);
        row->addWidget(l, 1);
        layout->insertLayout(layout->count() - 1, row);
        labels.push_back(l);
        if (markers) markers->push_back(marker);
        else marker->hide();
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool shown = i < entries.size();
        labels[i]->setVisible(shown);
        if (markers) (*markers)[i]->setVisible(false);
        if (!shown) continue;
        labels[i]->setText(toQString(entries[i].name));
        labels[i]->setStyleSheet(blueOrBlack(selected && *selected == static_cast<int>(i)));
        // Markers are set afresh on every load, so none is left from before.
        if (markers && entries[i].marker) {
            (*markers)[i]->setText(toQString(entries[i].marker->symbol));
            (*markers)[i]->setToolTip(toQString(entries[i].marker->tip));
            (*markers)[i]->setStyleSheet("color: rgb(200,0,0); font-weight: bold;");
            (*markers)[i]->setVisible(true);
        }
    }
}

void LineupForm::refresh() {
    const ClubView& v = editor_->view();
    for (int i = 0; i < kLineupSlots; ++i) {
        QLabel* l = slots_[static_cast<std::size_t>(i)];
        l->setText(toQString(v.lineup[static_cast<std::size_t>(i)]));
        const bool selected = editor_->selectedSlot() == i;
        l->setStyleSheet(QString("QLabel { background: rgba(255,255,255,220); %1 }").arg(blueOrBlack(selected)));
    }
    ground_->update();
    const bool home = editor_->showingHome();
    lblhometeam_->setStyleSheet(QString("font-size: 13pt; font-weight: bold; color: %1;").arg(home ? "black" : "rgb(128,128,128)"));
    lblawayteam_->setStyleSheet(QString("font-size: 13pt; font-weight: bold; color: %1;").arg(home ? "rgb(128,128,128)" : "black"));
    auto listClick = [this](auto onLeft) {
        return [this, onLeft](int i, Qt::MouseButton b) {
            if (b == Qt::LeftButton) {
                onLeft(i);
                refresh();
            }
        };
    };
    auto rightCard = [this](const std::vector<ListEntry>& list) {
        return [this, &list](int i, Qt::MouseButton b) {
            if (b != Qt::LeftButton && i < static_cast<int>(list.size())) showCard(list[static_cast<std::size_t>(i)].name);
        };
    };
    auto both = [](auto a, auto b) { return [a, b](int i, Qt::MouseButton m) { a(i, m); b(i, m); }; };
    fillList(listLayouts_[0], avail_, &availMarkers_, v.available, "lblavail", "lblavailI", editor_->selectedAvailable(),
             both(listClick([this](int i) { editor_->clickAvailable(i); }), rightCard(editor_->view().available)));
    fillList(listLayouts_[1], unavail_, &unavailMarkers_, v.unavailable, "lblunavail", "lblunavailI", std::nullopt,
             rightCard(editor_->view().unavailable));
    fillList(listLayouts_[2], rookies_, nullptr, v.rookies, "lblrookie", nullptr, editor_->selectedRookie(),
             both(listClick([this](int i) { editor_->clickRookie(i); }), rightCard(editor_->view().rookies)));
}

void LineupForm::accept() {
    if (context_.setup.mode == SelectionMode::OwnClub) {
        if (!validTeam(editor_->view().lineup)) {
            context_.message(this, "Lineup Error", "Invalid players currently selected on team", true);
            return;
        }
        try {
            saveDefault(context_.rosterFolder, editor_->shownClub(), editor_->view().lineup, context_.currentRound,
                        context_.seasonPhase);
        } catch (const GameError& e) {
            context_.message(this, "Lineup Error", toQString(e.what()), true);
            return;
        }
        close();
        return;
    }
    const auto teams = editor_->acceptMatch();
    refresh();
    if (context_.startMatch) context_.startMatch(teams);
    close();
}

}  // namespace quendara
