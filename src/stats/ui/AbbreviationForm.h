#pragma once

#include <QDialog>

class QPushButton;
class QStackedWidget;

namespace quendara::stats {

// Form2: what the short headings of the ratings grid, of the statistics
// tables and of the player factory's script columns mean.
class AbbreviationForm : public QDialog {
    Q_OBJECT
public:
    explicit AbbreviationForm(QWidget* parent = nullptr);

    void showStatsPage();
    void showFactoryPage();
    void showStatisticsPage();

private:
    void showPage(int page);
    QPushButton* cmdSS_;
    QPushButton* cmdPF_;
    QPushButton* cmdStats_;
    QStackedWidget* pages_;
};

}  // namespace quendara::stats
