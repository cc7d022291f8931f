/*
 * Ties a ground picture to the outline values stored for it. The constructor fixes the output file
 * and loads the picture; Run scans that picture and writes the values, and Load reads them back to
 * place the marker. Neither depends on the other having run in this session, since they share only
 * the file and the marker. Errors caught on either path end in a critical message and leave the
 * form open.
 */
#include "editors/ui/CoordGetterForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/files/RecordIO.h"
#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"
#include "editors/ui/FormParts.h"
#include "tables/GroundOutlineScan.h"
#include "tables/ui/GameTablesInstall.h"
#include "tables/ui/QImagePixels.h"

namespace quendara {

namespace {

const QString kTitle = QStringLiteral("Coord Getter");

}  // namespace

CoordGetterForm::CoordGetterForm(const std::filesystem::path& gameFolder, const std::filesystem::path& picture,
                                 QWidget* parent, Prompts& prompts)
    : QDialog(parent), outlineFile_(GameFolder(gameFolder).data() / kGroundsFile), prompts_(prompts) {
    setObjectName("frmCoordGet");
    setWindowTitle(kTitle);

    // A failed load is not reported here: it leaves picture_ null, the label stays blank, and Run
    // refuses later.
    picture_.load(picture.empty() ? groundPicturePath() : QString::fromStdString(picture.string()));

    ground_ = new QLabel;
    ground_->setObjectName("picGround");
    ground_->setFixedSize(groundPictureWidth, groundPictureHeight);
    ground_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!picture_.isNull()) ground_->setPixmap(QPixmap::fromImage(picture_));
    // The marker is a child of the picture label, whose pixmap sits at the top left, so its
    // position is given in picture coordinates.
    ball_ = new QLabel("X", ground_);
    ball_->setObjectName("lblBALL");
    ball_->setFixedSize(10, groundMarkerHeight);
    ball_->setAlignment(Qt::AlignCenter);

    auto* load = formparts::button("Load", "Command1");
    auto* run = formparts::button("Run", "cmdRun");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(run);
    buttons->addStretch();
    buttons->addWidget(closeButton(this));
    auto* top = new QVBoxLayout(this);
    top->addWidget(ground_);
    top->addLayout(buttons);

    connect(load, &QPushButton::clicked, this, [this] { command1Click(); });
    connect(run, &QPushButton::clicked, this, [this] { cmdRunClick(); });
}

void CoordGetterForm::fail(const QString& text) { prompts_.inform(this, kTitle, text, Prompts::Icon::Critical); }

QPoint CoordGetterForm::markerPosition() const { return ball_->pos(); }

void CoordGetterForm::command1Click() {
    GroundOutlineValues v{};
    try {
        v = readGroundOutlineFile(outlineFile_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e, QStringLiteral("Error: "), {}, Prompts::Icon::Critical);
        return;
    }
    // The column number gives x in steps of ten: column 4 puts the marker at 40, column 5 at 50.
    // It stays at the last column afterwards.
    for (int e = 4; e < groundEdgeColumns; ++e) ball_->move(10 * e, v[static_cast<std::size_t>(topEdgeIndex(e))]);
}

void CoordGetterForm::cmdRunClick() {
    if (picture_.isNull()) {
        fail(QStringLiteral("Error: the ground picture could not be read."));
        return;
    }
    const auto folder = outlineFile_.parent_path();
    // Tested before the scan, so a missing folder is told without doing the work first.
    if (!std::filesystem::is_directory(folder)) {
        fail(QStringLiteral("Error: the data folder ") + messageText(folder.string().c_str()) +
             QStringLiteral(" does not exist."));
        return;
    }
    // The callback only moves the marker. The values reach the file after the scan has returned.
    const auto values = scanGroundOutline(QImagePixels(picture_), [this](int x, int y) { ball_->move(x, y); });
    try {
        writeGroundOutlineFile(outlineFile_, values);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e, QStringLiteral("Error: "), {}, Prompts::Icon::Critical);
    }
}

}  // namespace quendara
