// What a game has reported to its analytics file.
#pragma once

#include "platform/storage/Files.h"
#include "support/TestEngine.h"

namespace tavorin::test {

/// How often the event with exactly this id was sent, such as "BallSkinUnlocked:3".
inline int reported(const TestMachine& game, const std::string& event) {
    const std::string lines = platform::readFile(game.dataFolder() / "analytics.jsonl").value_or("");
    const std::string quoted = '"' + event + '"';
    int count = 0;
    for (std::size_t at = lines.find(quoted); at != lines.npos; at = lines.find(quoted, at + 1))
        ++count;
    return count;
}

} // namespace tavorin::test
