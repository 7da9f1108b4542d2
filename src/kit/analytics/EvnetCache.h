// Holds events for a back-end whose service is not up yet.
#pragma once

#include "kit/analytics/AnalyticsAbstract.h"

#include <optional>

namespace tavorin::ZQ {

struct EvnetCache {
    void AddEvent(const std::string& name) { eventList1.push_back(name); }
    void AddEvent(const std::string& name, float value) { eventList2.emplace_back(name, value); }
    void AddEvent(const std::string& name, std::optional<EventValues> values) {
        if (values)
            eventList3.emplace_back(name, std::move(*values));
    }

    std::vector<std::string> eventList1;
    std::vector<std::pair<std::string, float>> eventList2;
    std::vector<std::pair<std::string, EventValues>> eventList3;
};

} // namespace tavorin::ZQ
