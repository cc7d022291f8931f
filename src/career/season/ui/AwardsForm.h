#pragma once

#include <QDialog>
#include <array>

#include "career/records/SeasonRecord.h"

class QLabel;

namespace quendara {

// "Awards" (Form30): one season's awards and its team of the year, as the
// season record holds them. A season without stored awards shows empty
// labels.
class AwardsForm : public QDialog {
    Q_OBJECT
public:
    // `season`: 0 for the career's first.
    AwardsForm(const SeasonRecord& record, int season, QWidget* parent = nullptr);
};

}  // namespace quendara
