#pragma once

// "Player Editor Grid": one club's Ratings rows or Plim rows in an editable
// table; an edited row is written when the user leaves it.

#include <QAbstractTableModel>
#include <QDialog>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "data/ui/Prompts.h"
#include "editors/players/PlayerGridEditor.h"

class QComboBox;
class QRadioButton;
class QTableView;

namespace quendara {

// The rows of one table with the edits of rows not yet written.
class PlayerGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    PlayerGridModel(GridTable table, QObject* parent = nullptr);

    void setRows(GridRows rows);
    const GridRows& rows() const { return rows_; }
    bool hasPending(int row) const { return pending_.count(row) > 0; }
    bool anyPending() const { return !pending_.empty(); }
    // Writes the row's edits through `editor`; on a refusal the edits are
    // dropped, the stored row shown again and the message returned.
    std::optional<std::string> commit(int row, PlayerGridEditor& editor);
    std::optional<std::string> commitAll(PlayerGridEditor& editor);
    // The stored names of the rows with edits not yet written.
    QStringList pendingNames() const;
    void dropPending();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A typed value the cell's column cannot hold, with the message why.
    void refused(const QString& message);

private:
    QString storedText(int row, int column) const;
    int nameColumn() const;  // -1 when the table has none

    GridTable table_;
    GridRows rows_;
    std::map<int, std::map<int, QString>> pending_;
};

class PlayerGridForm : public QDialog {
    Q_OBJECT

public:
    explicit PlayerGridForm(std::filesystem::path gameFolder, QWidget* parent = nullptr,
                            Prompts& prompts = qtPrompts());
    ~PlayerGridForm() override;

    PlayerGridModel& ratingsModel() { return *ratings_; }
    PlayerGridModel& plimModel() { return *plim_; }

protected:
    // Closing asks first when rows hold edits not yet written.
    void done(int result) override;

private:
    void getTeamLists();
    void getTeams();
    void loadTeam(bool byName);
    // False when a row was refused (its edits are dropped and said).
    bool commitAll();
    // The text of a cell being edited becomes the row's edit.
    void takeOpenCell();
    bool settledOnClose();
    void commitRow(PlayerGridModel& model, int row);

    std::filesystem::path gameFolder_;
    Prompts& prompts_;
    std::unique_ptr<PlayerGridEditor> editor_;
    bool listReady_ = false;

    QComboBox* cmbTeamlist_ = nullptr;
    QComboBox* cmbTeam_ = nullptr;
    QRadioButton* optRatings_ = nullptr;
    QRadioButton* optPlim_ = nullptr;
    QTableView* grdRatings_ = nullptr;
    QTableView* grdPlim_ = nullptr;
    PlayerGridModel* ratings_ = nullptr;
    PlayerGridModel* plim_ = nullptr;
};

}  // namespace quendara
