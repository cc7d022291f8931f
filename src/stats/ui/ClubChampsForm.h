#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QTableWidget;

namespace quendara::stats {

// "Club Champions" (frmClubChamps): every club with its champion of the
// season just ended. Reads only.
class ClubChampsForm : public QDialog {
    Q_OBJECT
public:
    // Club and champion, in the league's order (see clubChampionsList).
    explicit ClubChampsForm(const std::vector<std::pair<std::string, std::string>>& champions,
                            QWidget* parent = nullptr);
    QTableWidget* grid() const { return flexChamp_; }

private:
    QTableWidget* flexChamp_ = nullptr;
};

}  // namespace quendara::stats
