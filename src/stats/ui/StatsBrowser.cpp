#include "stats/ui/StatsBrowser.h"

#include "stats/ui/HistoryForms.h"
#include "stats/ui/ModalScreen.h"
#include "stats/ui/PlayerGamesForm.h"
#include "stats/ui/PlayersForm.h"

namespace quendara::stats {

StatsBrowser::StatsBrowser(BrowserOptions& options, Prompts& prompts) : options_(options), prompts_(prompts) {}

PlayersForm* StatsBrowser::openPlayersTable(const BrowserData& data, QWidget* owner) {
    if (open_) open_->close();
    // Over a window that holds the program (a modal selection) the browser
    // is that window's own and modal over it, so it opens on top, answers,
    // and gives the window back when it closes. The modality is fixed
    // before the browser first shows.
    QWidget* over = owner != nullptr ? owner->window() : nullptr;
    const bool overModal = over != nullptr && over->isModal();
    auto* form = new PlayersForm(data, options_, prompts_, overModal ? over : nullptr);
    if (overModal) {
        form->setWindowModality(Qt::WindowModal);
    } else if (owner) {
        QObject::connect(owner, &QObject::destroyed, form, &QWidget::close);
    }
    open_ = form;
    form->show();
    return form;
}

void StatsBrowser::openPlayer(const BrowserData& data, const std::string& club, int season, const std::string& player,
                              QWidget* parent) {
    PlayerGamesForm form(data, options_, prompts_, parent);
    form.loadmyData(club, season, player);
    execMaximized(form);
}

void StatsBrowser::openSeasonData(const BrowserData& data, QWidget* parent) {
    SeasonDataForm form(data, prompts_, parent);
    form.seasonBox({});
    execMaximized(form);
}

void StatsBrowser::openLeagueLeaders(const BrowserData& data, QWidget* parent) {
    LeadersForm form(data, prompts_, parent);
    form.seasonBox({});
    form.exec();
}

void StatsBrowser::openBest(const BrowserData& data, QWidget* parent) {
    BestForm form(data, prompts_, parent);
    form.seasonBox({});
    form.exec();
}

}  // namespace quendara::stats
