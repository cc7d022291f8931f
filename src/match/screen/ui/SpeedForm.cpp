/*
 * Lets the user try a commentary delay by eye before handing it to the match. The slider, the
 * presets and `getSpeed` each end with a new `speed_`, the first demonstration line and a
 * restarted single-shot timer. From then on `demoStep` adds a line, redraws the labels and starts
 * the timer again with the delay in force. `placing_` marks slider moves made by the code, so that
 * they are not taken for the user's.
 */
#include "match/screen/ui/SpeedForm.h"

#include "data/ui/WindowClose.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace quendara {

namespace {
// Shown in order and then from the top again; `demoStep` wraps at 7, so the count there must
// follow this array.
constexpr const char* kDemoLines[7] = {"The Quick Brown Fox",
                                       "swoops onto the ball",
                                       "fakes the handpass and charges through the pack",
                                       "tackled from behind!",
                                       "the Lazy Dog wrapped him up beautifully!",
                                       "holding the ball! Free kick to the Lazy Dog",
                                       ""};
}

SpeedForm::SpeedForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("Form10");
    closeOnEscape(this);
    setWindowTitle("Set Display Speed");
    auto* outer = new QVBoxLayout(this);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("sliSpeed");
    slider_->setRange(1, 100);
    slider_->setValue(50);
    // Connected after the range and first value are set, because the handler starts `demo_`, which
    // does not exist until the end of the constructor.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        if (!placing_) setSpeed(v);
    });
    outer->addWidget(slider_);

    auto* group = new QGroupBox("Presets", this);
    auto* row = new QHBoxLayout(group);
    for (std::size_t i = 0; i < kSpeedPresets.size(); ++i) {
        auto* b = new QRadioButton(
            QString::fromUtf8(kSpeedPresets[i].name.data(), static_cast<qsizetype>(kSpeedPresets[i].name.size())),
            group);
        b->setObjectName(QString("optPreset_%1").arg(i));
        presets_[i] = b;
        connect(b, &QRadioButton::clicked, this, [this, i] { choosePreset(static_cast<int>(i)); });
        row->addWidget(b);
    }
    outer->addWidget(group);

    auto* demo = new QVBoxLayout;
    const char* names[5] = {"lblComment", "lblcomment2", "lblcomment3", "lblcomment4", "lblcomment5"};
    for (int i = CommentaryBox::kLines - 1; i >= 0; --i) {
        auto* l = new QLabel(this);
        l->setObjectName(names[i]);
        lines_[static_cast<std::size_t>(i)] = l;
        demo->addWidget(l);
    }
    outer->addLayout(demo);

    auto* buttons = new QHBoxLayout;
    auto* set = new QPushButton("Set", this);
    set->setObjectName("cmdSet");
    auto* hideButton = new QPushButton("Close", this);
    hideButton->setObjectName("cmdHide");
    buttons->addStretch();
    buttons->addWidget(set);
    buttons->addWidget(hideButton);
    outer->addLayout(buttons);
    // `speed_` is read at the click, so the callback gets the latest choice; without a callback
    // the button does nothing.
    connect(set, &QPushButton::clicked, this, [this] {
        if (set_) set_(speed_);
    });
    // The timer is stopped because hiding a widget does not stop it, and each step would start the
    // next.
    connect(hideButton, &QPushButton::clicked, this, [this] {
        demo_->stop();
        hide();
    });

    // One step per line: the demonstration never blocks in a wait loop.
    demo_ = new QTimer(this);
    // Single shot, so that each step can set its own wait from the current `speed_`.
    demo_->setSingleShot(true);
    connect(demo_, &QTimer::timeout, this, &SpeedForm::demoStep);
    setSpeed(slider_->value());
}

void SpeedForm::demoStep() {
    box_.add(LineColours::Neutral, kDemoLines[nextLine_]);
    nextLine_ = (nextLine_ + 1) % 7;
    for (int i = 0; i < CommentaryBox::kLines; ++i) {
        lines_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(box_.line(i).text));
    }
    // The timer counts milliseconds: a speed of 1.5 seconds gives a wait of 1500.
    demo_->start(static_cast<int>(speed_ * 1000));
}

void SpeedForm::setSpeed(int position) {
    speed_ = speedForPosition(position, speed_);
    nextLine_ = 0;
    // A zero wait runs the first step from the event loop, after this call has returned, and
    // replaces any wait still pending.
    demo_->start(0);
}

// The speed kept is the one belonging to the slider position found, not `seconds` itself. A preset
// button is checked only if the position comes with one.
void SpeedForm::getSpeed(double seconds) {
    const SliderPlace p = positionForSpeed(seconds);
    placing_ = true;
    slider_->setValue(p.position);
    placing_ = false;
    if (p.preset) presets_[static_cast<std::size_t>(*p.preset)]->setChecked(true);
    speed_ = speedForPosition(p.position, speed_);
    nextLine_ = 0;
    demo_->start(0);
}

void SpeedForm::choosePreset(int index) {
    const SpeedPreset& p = kSpeedPresets[static_cast<std::size_t>(index)];
    // Without the guard, `valueChanged` would run `setSpeed` in the middle of this method.
    placing_ = true;
    slider_->setValue(p.position);
    placing_ = false;
    // `setChecked` does not emit `clicked`, so this does not call `choosePreset` again.
    presets_[static_cast<std::size_t>(index)]->setChecked(true);
    // The preset's own speed, set after the slider moved.
    speed_ = p.seconds;
    nextLine_ = 0;
    demo_->start(0);
}

}  // namespace quendara
