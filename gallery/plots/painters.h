// The stored pictures, painted.
#pragma once

#include <QImage>

#include "gallery/plots/typesetter.h"

namespace gallery {

// The labels are kept inside the part of the source rectangle that the display shows.
QImage PaintPlot(const Case& plot, forms::TRect source, const Typesetter& typesetter);

QImage PaintBanner(const Typesetter& typesetter);

}  // namespace gallery
