// How the levels grow in length, balls and difficulty from the first to the last.
#pragma once

namespace tavorin {

/// The levels that nearly every game wins.
constexpr int kGentleLevels = 10;

constexpr bool isPictureLevel(int id) {
    return id % 10 == 9;
}

/// What the curve asks of one level.
struct Demand {
    int rows = 0;
    int balls = 0;
    /// The share of games that the careless player should win.
    double carelessWins = 0;
    /// The limits of a plain brick's number.
    int leastStrength = 0;
    int mostStrength = 0;
    /// A level that the good player clears sooner gets higher numbers, whatever the careless one makes of
    /// them.
    int leastVolleys = 0;
};

Demand demandOf(int id);

} // namespace tavorin
