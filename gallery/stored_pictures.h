// The pictures that the gallery shows. They are painted at build time by plots/make_pictures.
#pragma once

#include <cstdint>
#include <span>

#include "platform/forms/graphics.h"

namespace gallery {

inline constexpr int kCaseCount = 16;

using Png = std::span<const std::uint8_t>;
extern const Png kPlotPictures[kCaseCount];
extern const Png kBannerPicture;

inline constexpr forms::TSize kBannerSize = {769, 145};

// The display stretches this part of each plot over its own outer size. Its border takes two pixels
// on each side, so the last four columns and rows are cut off.
inline constexpr forms::TSize kDisplaySize = {580, 370};
inline constexpr int kDisplayCut = 4;
inline constexpr forms::TRect kSourceRectangles[kCaseCount] = {
    {0, 0, 625, 420}, {0, 0, 630, 425}, {0, 0, 655, 440}, {0, 0, 650, 448},
    {0, 0, 640, 431}, {0, 0, 643, 431}, {1, 0, 630, 418}, {2, 0, 630, 430},
    {1, 0, 630, 410}, {0, 0, 625, 419}, {1, 0, 630, 420}, {0, -1, 620, 411},
    {0, 0, 630, 437}, {1, 0, 630, 417}, {1, 0, 624, 428}, {1, 0, 620, 413},
};

}  // namespace gallery
