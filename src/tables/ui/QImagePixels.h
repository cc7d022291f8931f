/*
 * Lets the outline scan read a QImage as plain 24-bit colour, with one fixed answer for points
 * beyond its edges.
 */
#pragma once

#include <QImage>

#include "tables/GroundOutlineScan.h"

namespace quendara {

// A QImage as the outline scan reads it.
class QImagePixels : public PixelSource {
public:
    explicit QImagePixels(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    std::uint32_t pixel(int x, int y) const override {
        if (!image_.valid(x, y)) return outside;
        // QImage::pixel carries alpha in the top byte; the mask leaves 0xRRGGBB.
        return image_.pixel(x, y) & 0xFFFFFFu;
    }

private:
    QImage image_;
};

}  // namespace quendara
