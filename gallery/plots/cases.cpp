#include "gallery/plots/cases.h"

#include <cmath>

namespace gallery {

// clang-format off
const Case kCases[kCaseCount] = {
    {PowerLaw{1.0 / 2}, {"(n + 1/2)", "1/2"},
     {634, 420}, {50, 617, 43, 393}, {12, 5, -2.510, 0.101, 0.5}},
    {PowerLaw{2.0 / 3}, {"(n + 1/2)", "2/3"},
     {632, 427}, {49, 616, 46, 396}, {9, 5, -3.182, 0.101, 0.5}},
    {PowerLaw{1}, {"(n + 1/2)"},
     {659, 446}, {43, 640, 39, 408}, {6, 2, -4.900, 0.102, 1}},
    {PowerLaw{4.0 / 3}, {"(n + 1/2)", "4/3"},
     {654, 455}, {39, 636, 50, 419}, {4, 2, -8.982, 0.102, 2}},
    {PowerLaw{3.0 / 2}, {"(n + 1/2)", "3/2"},
     {636, 429}, {48, 625, 43, 400}, {3.5, 1, -11.666, 0.500, 2}},
    {SquareWell{}, {"(n + 1)", "2"},
     {639, 441}, {47, 624, 50, 407}, {2, 1, -33.53, 1.001, 5}},
    {SmoothSpectrum{[](double n) { return std::asinh(n + 0.5); },
                    [](double E) { return std::cosh(E); }},
     {"Arsh(n + 1/2)"},
     {633, 420}, {51, 618, 36, 386}, {12, 5, -2.659, 0.201, 0.5}},
    {SmoothSpectrum{[](double n) { return std::asinh(std::sqrt(n + 0.5)); },
                    [](double E) { return std::sinh(2 * E); }},
     {.text = "Arsh[", .radicand = "(n + 1/2)", .ending = "]"},
     {639, 431}, {49, 616, 45, 395}, {15, 5, -1.885, 0.101, 0.5}},
    {SmoothSpectrum{[](double n) { return std::acosh(n + 1.5); },
                    [](double E) { return std::sinh(E); }},
     {"Arch(n + 3/2)"},
     {637, 410}, {50, 617, 33, 383}, {12, 5, -2.824, 0.201, 0.5}},
    {SmoothSpectrum{[](double n) { return std::log(n + 1.5); },
                    [](double E) { return std::exp(E); }},
     {"ln(n + 3/2)"},
     {636, 418}, {52, 619, 37, 387}, {12, 5, -2.121, 0.101, 0.5}},
    {SmoothSpectrum{[](double n) { return 2 * std::log(n + 1.5); },
                    [](double E) { return std::exp(E / 2) / 2; }},
     {"2 ln(n + 3/2)"},
     {630, 421}, {46, 613, 38, 388}, {10, 5, -3.843, 0.101, 0.5}},
    {SmoothSpectrum{[](double n) { return 500 * std::log(n + 1.5); },
                    [](double E) { return std::exp(E / 500) / 500; }},
     {"500 ln(n + 3/2)"},
     {628, 413}, {50, 607, 36, 380}, {0.4, 0.2, -912, 50, 200}},
    {SmoothSpectrum{[](double n) { return std::sqrt(std::log(n + 1.5)); },
                    [](double E) { return 2 * E * std::exp(E * E); }},
     {.text = "", .radicand = "ln(n + 3/2)"},
     {639, 436}, {49, 616, 51, 401}, {15, 5, -1.653, 0.101, 0.5}},
    {SpinTwo{0.462569}, {"S=2; B=0.462569"},
     {639, 424}, {43, 620, 38, 395}, {4.5, 2, -10.919, 1.002, 2}},
    {SpinTwo{5}, {"S=2; B=2S+1"},
     {635, 423}, {42, 619, 39, 396}, {2.5, 1, -26.28, 1.005, 5}},
    {SpinTwo{20}, {"S=2; B=20"},
     {616, 412}, {49, 606, 39, 383}, {1.2, 0.5, -99.95, 5.011, 20}},
};
// clang-format on

}  // namespace gallery
