// Draws the statistics browser's image buttons: for each button a normal,
// a mouse-over and a pressed picture, <name>_normal.png, <name>_over.png and
// <name>_pressed.png.
//
// Build and run once from this folder:
//   c++ -std=c++20 -fPIC drawButtons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/drawButtons
//   /tmp/drawButtons .

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <string>

namespace {

// Paints each entry of the button table in three looks and saves every picture as a PNG in the
// folder given on the command line. main walks the table and, for each entry, the numbers 0 to 2,
// which choose both the look that draw paints and the file suffix. draw starts from a transparent
// image, lays down a rounded gradient plate, then its outline, then the caption on top. The first
// picture that cannot be saved ends the run with exit code 1, and those already written stay.
struct Button {
    const char* name;
    const char* caption;
    int width;
};

// The name goes into the file name, so it must be unique, while captions may repeat: "totals" and
// "cardTotals" both show "Totals". Widths are in pixels.
constexpr Button kButtons[] = {
    {"go", "Go", 64},          {"totals", "Totals", 96},    {"averages", "Averages", 96}, {"ratings", "Ratings", 96},
    {"key", "Key", 48},        {"players", "Players", 104}, {"focus", "Focus", 104},      {"back", "Back", 104},
    {"config", "Options", 80}, {"add", "Add", 64},          {"cardTotals", "Totals", 62}, {"cardAverages", "Avg", 50},
    {"game", "Games", 62},
};
constexpr int kHeight = 30;

// The order must match the suffix array in main, which casts 0, 1 and 2 to this type.
enum class State { Normal, Over, Pressed };

QImage draw(const Button& b, State s) {
    QImage img(b.width, kHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 1.5 pixels wide and centred on this edge, so 0.75 falls outside it; the
    // one-pixel inset keeps that from being cut off.
    const QRectF r(1, 1, b.width - 2, kHeight - 2);
    QPainterPath shape;
    shape.addRoundedRect(r, 7, 7);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    switch (s) {
    case State::Normal:
        g.setColorAt(0, QColor(40, 110, 60));
        g.setColorAt(1, QColor(15, 60, 30));
        break;
    case State::Over:
        g.setColorAt(0, QColor(70, 160, 90));
        g.setColorAt(1, QColor(30, 95, 50));
        break;
    case State::Pressed:
        g.setColorAt(0, QColor(10, 45, 20));
        g.setColorAt(1, QColor(35, 95, 50));
        break;
    }
    p.fillPath(shape, g);
    p.setPen(QPen(s == State::Pressed ? QColor(240, 200, 40) : QColor(200, 230, 200), 1.5));
    p.drawPath(shape);
    QFont f("DejaVu Sans");
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(s == State::Pressed ? QColor(250, 215, 60) : Qt::white);
    p.drawText(r.translated(0, s == State::Pressed ? 1 : 0), Qt::AlignCenter, b.caption);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawButtons <folder>\n");
        return 2;
    }
    // Qt needs the application object before fonts can be used, so it must exist before the first
    // draw call.
    QGuiApplication app(argc, argv);
    const std::string folder = argv[1];
    const char* suffix[] = {"_normal.png", "_over.png", "_pressed.png"};
    for (const Button& b : kButtons) {
        for (int s = 0; s < 3; ++s) {
            const std::string file = folder + "/" + b.name + suffix[s];
            if (!draw(b, static_cast<State>(s)).save(QString::fromStdString(file))) {
                std::fprintf(stderr, "cannot write %s\n", file.c_str());
                return 1;
            }
        }
    }
    return 0;
}
