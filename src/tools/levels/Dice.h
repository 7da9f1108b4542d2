// Seeded chance for the generator and the players, the same with every standard library.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace tavorin {

class Dice {
public:
    explicit Dice(int seed, int stream = 0)
        : mEngine(static_cast<std::uint32_t>(seed) * 1000003U + static_cast<std::uint32_t>(stream)) {}

    int below(int count) { return static_cast<int>(mEngine() % static_cast<std::uint32_t>(count)); }
    /// Both ends included.
    int between(int least, int most) { return least + below(most - least + 1); }
    bool percent(int chance) { return below(100) < chance; }

    template <class List>
    auto pick(const List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

    template <class T>
    void shuffle(std::vector<T>& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
            std::swap(list[last], list[below(last + 1)]);
    }

private:
    std::mt19937 mEngine;
};

} // namespace tavorin
