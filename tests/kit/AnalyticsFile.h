// Reads back what the local analytics client has written.
#pragma once

#include "core/levels/GridText.h"
#include "core/records/RecordJson.h"
#include "kit/clients/LocalAnalytics.h"
#include "platform/storage/Files.h"
#include "support/TestEngine.h"

namespace tavorin::test {

/// The events of a kind, oldest first, each as its other members' values joined by blanks.
inline std::vector<std::string> analyticsEvents(const TestMachine& game, const std::string& kind = "design") {
    std::vector<std::string> events;
    const auto text = platform::readFile(game.dataFolder() / ZQ::LocalAnalytics::kFileName);
    for (const std::string& line : nonEmptyLines(text.value_or(""))) {
        Json event = parseJson(line);
        if (event["kind"] != kind)
            continue;
        event.erase("kind");
        event.erase("time");
        std::string values;
        for (const Json& value : event)
            values += " " + (value.is_string() ? value.get<std::string>() : jsonText(value));
        events.push_back(values.substr(1));
    }
    return events;
}

} // namespace tavorin::test
