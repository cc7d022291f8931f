#pragma once

#include <QPointer>
#include <string>

#include "data/ui/Prompts.h"
#include "stats/BrowserData.h"
#include "stats/BrowserOptions.h"
#include "stats/ui/PlayersForm.h"

class QWidget;

namespace quendara::stats {

// How the rest of the game opens the statistics browser. The app keeps one
// for the program run; screens below the browser get its openers injected.
class StatsBrowser {
public:
    explicit StatsBrowser(BrowserOptions& options, Prompts& prompts = qtPrompts());

    // The players table, modeless. One browser at a time: one already open
    // is closed first. With an owner (the portal) it closes with it; over a
    // modal owner it is modal over that window alone.
    PlayersForm* openPlayersTable(const BrowserData& data, QWidget* owner = nullptr);

    // One player's screen, modal over `parent` (the market screens and the
    // retirement grid): season 0 is "Current".
    void openPlayer(const BrowserData& data, const std::string& club, int season, const std::string& player,
                    QWidget* parent);

    // The season history screens, modal over the portal, each opened on
    // its first view.
    void openSeasonData(const BrowserData& data, QWidget* parent);
    void openLeagueLeaders(const BrowserData& data, QWidget* parent);
    void openBest(const BrowserData& data, QWidget* parent);

    PlayersForm* openBrowser() const { return open_; }
    BrowserOptions& options() { return options_; }

private:
    BrowserOptions& options_;
    Prompts& prompts_;
    QPointer<PlayersForm> open_;
};

}  // namespace quendara::stats
