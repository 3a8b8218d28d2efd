// What the user asks of a constrained deal: shapes, fits, the strong side's
// points and losers per seat, and the two limits of the search. One value in
// the game for the whole run; never in the settings file.
#pragma once

#include <array>
#include <cstdint>

namespace quorv {

constexpr int kFree = -1;  // a length, points or losers target that is not set

enum class ShapeClassTarget : int8_t { Free, Balanced, OneSuited, TwoSuited, ThreeSuited };
enum class FitTarget : int8_t { Free, Misfit, Fit, MajorFit, MinorFit, DoubleFit, TripleFit };
enum class BestLine : int8_t { Random, Alternate, NorthSouth, EastWest };

struct DealConstraints {
    int maxLoops = 200;     // 1..1000
    int movesPerLoop = 50;  // 1..99
    // Per seat: the wanted length of its longest (0) .. shortest (3) suit.
    std::array<std::array<int, 4>, 4> shapeTargets{{{kFree, kFree, kFree, kFree},
                                                    {kFree, kFree, kFree, kFree},
                                                    {kFree, kFree, kFree, kFree},
                                                    {kFree, kFree, kFree, kFree}}};
    std::array<ShapeClassTarget, 4> shapeClassTargets{};
    // Per side (0 North-South, 1 East-West): the combined suit lengths, longest first.
    std::array<std::array<int, 4>, 2> lineTargets{
        {{kFree, kFree, kFree, kFree}, {kFree, kFree, kFree, kFree}}};
    std::array<FitTarget, 2> fitClassTargets{};
    BestLine bestLineChoice = BestLine::Random;
    int bestLinePointsMin = kFree;
    int bestLinePointsMax = kFree;
    // Losers per seat in halves as a float (0 .. 7); negative: free.
    std::array<float, 4> losersTargets{-1, -1, -1, -1};

    friend bool operator==(const DealConstraints&, const DealConstraints&) = default;
};

}  // namespace quorv
