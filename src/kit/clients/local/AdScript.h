// How the local ad networks behave. As it starts out, every load fills and the player decides each show.
#pragma once

#include "kit/clients/AdTypes.h"

namespace tavorin::ZQ {

enum class AdNetwork { Admob, Facebook, Corvane };

struct AdUnit {
    AdNetwork network = AdNetwork::Admob;
    AdFormat format = AdFormat::Banner;
    std::string id;
};

struct AdScript {
    enum class Show {
        /// The placeholder card comes up.
        Card,
        /// These three end at once, without a card.
        Watched,
        Skipped,
        Fails,
    };

    /// Asked when a load ends.
    std::function<bool(const AdUnit&)> fills = [](const AdUnit&) { return true; };
    Show show = Show::Card;
    /// Real seconds that a start or a load takes.
    double latency = 0.2;
    /// The first network calls back on a thread of its own, at the price of a game that a seed repeats.
    bool admobUsesOwnThread = false;
};

/// The running engine's script.
AdScript& adScript();

} // namespace tavorin::ZQ
