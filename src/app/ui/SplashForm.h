#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace quendara {

class Wait;

// Reveals the statistics browser's picture tile by tile, then opens the
// browser and closes. Any key closes it without opening the browser.
class SplashForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTiles = 32;

    SplashForm(Wait& wait, std::function<void()> openBrowser, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reveal();

    Wait& wait_;
    std::function<void()> openBrowser_;
    QImage picture_;
    std::vector<QWidget*> tiles_;
    std::int16_t abort_ = 0;
};

}  // namespace quendara
