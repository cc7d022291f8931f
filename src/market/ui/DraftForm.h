#pragma once

// frmDraft, frmPreDraft and frmRookieDraft: one form with a mode per
// draft. The board of prospects and the free agents, the order with each
// pick's outcome, the clubs' list numbers and the details of the player
// shown. START runs the draft one pick at a time from the event loop; at
// the user's pick it waits for DRAFT or Forfeit Pick; "Skip to My Pick"
// makes the computer's picks before his next one without the pauses.
// Closing a finished draft stores it; closing an unfinished one stores
// nothing.

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "market/Draft.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

#include "data/ui/PlayerScreen.h"
#include "data/ui/Prompts.h"

namespace quendara {

class Random;

class DraftForm : public QDialog {
    Q_OBJECT
public:
    // `store` saves the finished draft and says whether it did. The draft
    // is read from the career's files; GameError when it cannot be.
    DraftForm(DraftSetup setup, Random& random, std::function<bool(const Draft&)> store, Prompts& prompts = qtPrompts(),
              QWidget* parent = nullptr);
    ~DraftForm() override;

    Draft& draft() { return *draft_; }
    bool stored() const { return stored_; }
    // The pause between picks in ms; below 0 nothing steps by itself and
    // tests drive advance().
    void setPace(int ms) { pace_ = ms; }

    // What the controls do, for tests.
    void start();
    // One pick of the running draft (the timer's tick).
    void advance();
    // The computer's picks up to the user's next pick (or the end), at once:
    // the same picks as the timer makes, only not waited for.
    void skipToUserPick();
    void selectPlayer(const std::string& name);
    void draftShown();
    void forfeit();
    // A free agent's game-by-game statistics, shown with his club.
    void setPlayerScreen(PlayerScreen open) { playerScreen_ = std::move(open); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    QWidget* buildOrderColumn();
    void buildRookieInfo();
    void fillProspects();
    void fitProspectsToScreen();
    void addFreeAgents();
    void fillOrder();
    int widestName() const;
    void refreshLists();
    void showOutcome(int pick);
    void markPick(const std::string& name, int pick);
    void loadDetails(const std::string& name);
    void loadEx(const std::string& name);
    void setWaiting(bool on);
    void scheduleNext();
    void resume(int ms);
    // One pick made and shown; the pause before the next, or nothing when
    // the draft waits for the user or is over.
    std::optional<int> pickOnce();
    // The user's next pick not yet made, 0 when he has none left.
    int nextUserPick() const;
    void updateSkip();
    bool finishAndStore();
    // The pick under way and the user's next one, above the order.
    void showProgress();
    // The panel's player once a club has taken him: said, and not draftable.
    void markShownTaken();
    // The grid's row of a player, -1 when not listed.
    int rowOf(const std::string& name) const;
    // The first row whose player the user may take now; -1 when none.
    int firstChoosableRow() const;
    // Picked in this draft, or (rookie draft) taken before it.
    bool rowTaken(const std::string& name) const;
    void closeRow(int row);
    // A click on the grid: the row's player shown, unless he is taken.
    void pickRow(int row);

    DraftSetup setup_;
    Random& random_;
    std::function<bool(const Draft&)> store_;
    Prompts& prompts_;
    std::unique_ptr<Draft> draft_;
    double day_ = 0;
    int pace_ = 60;
    bool started_ = false;
    // No room on the user's list: nothing for him to choose, the draft runs
    // by itself.
    bool userListFull_ = false;
    bool forfeitTold_ = false;  // a refused pick of his was told: the later ones are not
    bool stored_ = false;
    bool quitting_ = false;
    std::string shown_;
    QTimer timer_;

    QTableWidget* rookies_ = nullptr;
    QTableWidget* order_ = nullptr;
    QTableWidget* lists_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* forfeit_ = nullptr;
    QPushButton* skip_ = nullptr;
    QPushButton* draftButton_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QListWidget* picks_ = nullptr;
    QGroupBox* info_ = nullptr;
    QGroupBox* loading_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* yourPick_ = nullptr;
    QFrame* shape_ = nullptr;
    QLabel* player_ = nullptr;
    QLabel* location_ = nullptr;
    QLabel* age_ = nullptr;
    QLabel* height_ = nullptr;
    QLabel* weight_ = nullptr;
    QLabel* keyPos_ = nullptr;
    QLabel* visitsCaption_ = nullptr;
    QLabel* visits_ = nullptr;
    QLabel* exTeamCaption_ = nullptr;
    QLabel* exTeam_ = nullptr;
    QPushButton* imgStats_ = nullptr;
    PlayerScreen playerScreen_;
    std::array<QLabel*, 3> positions_{};
    std::array<QLabel*, 3> strengths_{};
    std::array<QLabel*, 3> weaknesses_{};
};

// The form's caption for a draft: "National Draft", "Pre-season Draft",
// "Rookie Draft".
const char* draftCaption(DraftKind kind);

}  // namespace quendara
