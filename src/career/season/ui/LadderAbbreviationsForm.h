#pragma once

#include <QDialog>

namespace quendara {

// "Ladder Abbreviations" (Form7): what the extra ladder columns stand for.
class LadderAbbreviationsForm : public QDialog {
    Q_OBJECT
public:
    explicit LadderAbbreviationsForm(QWidget* parent = nullptr);
};

}  // namespace quendara
