// The two players: the good one proves that a level can be won, the careless one measures how hard it is.
#pragma once

#include "tools/levels/players/Match.h"

namespace tavorin {

/// The aim of each volley, in tenths of a degree from the right.
using Shots = std::vector<int>;

struct GameRecord {
    /// 0 for a game that was not won.
    int stars = 0;
    int score = 0;
    Shots shots;
};

GameRecord replay(const Arena& arena, const DataLevel& level, const Shots& shots);

/// The best of up to that many games; the first with three stars ends the search. Before each volley the
/// good player weighs some angles in a forecast, and more of them with every game.
GameRecord playWell(const Arena& arena, const DataLevel& level, int games);

/// How many of that many real games the careless player wins. It aims at random.
int carelessWins(const Arena& arena, const DataLevel& level, int games);

/// Whether the careless player wins at least that share of its games, going by forecasts.
bool seemsAsEasyAs(const DataLevel& level, double share);

} // namespace tavorin
