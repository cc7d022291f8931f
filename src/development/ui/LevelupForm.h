#pragma once

// "Plim Level Ups": every level-up of the last weekly development, grouped
// by club. Only reads.

#include <QDialog>
#include <vector>

#include "development/DevelopmentViews.h"

class QTableWidget;

namespace quendara {

class LevelupForm final : public QDialog {
    Q_OBJECT
public:
    explicit LevelupForm(std::vector<LevelUp> rows, QWidget* parent = nullptr);

private:
    void sortBy(int column);

    Grid grid_;
    QTableWidget* flexPlim_ = nullptr;
};

}  // namespace quendara
