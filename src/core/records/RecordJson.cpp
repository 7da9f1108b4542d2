#include "core/records/RecordJson.h"

namespace tavorin {

Json parseJson(std::string_view text) {
    // Copying and printing a value recurse, so depth is a way to overflow the stack.
    constexpr int kDeepest = 32;
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kDeepest)
            throw RecordError("the text is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw RecordError(error.what());
    }
}

std::string jsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace tavorin
