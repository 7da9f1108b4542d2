/*
 * Checks whether a text is a JSON object or array, and renames a member of an object. Rename makes
 * its checks before it changes anything, so a refused name leaves the document as it was.
 */
#include "core/records/JsonTextTools.h"

#include "engine/services/Log.h"

namespace tavorin {

bool JsonTextTools::IsValidJson(std::string_view json) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = json.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return false;
    json = json.substr(first, json.find_last_not_of(kBlanks) - first + 1);
    // Turns away bare values such as 12, and mismatched ends such as "[1}", before the parser
    // runs.
    if (!(json.starts_with('{') && json.ends_with('}')) && !(json.starts_with('[') && json.ends_with(']')))
        return false;
    try {
        parseJson(json);
        return true;
    } catch (const std::exception& error) {
        Log::info(error.what());
        return false;
    }
}

void JsonTextTools::Rename(Json& document, const Json::json_pointer& token, const std::string& newName) {
    // An empty token is the document itself and has no parent, so it is tested before the parent
    // is looked up.
    if (token.empty() || !document.contains(token) || !document[token.parent_pointer()].is_object())
        throw std::logic_error("The parent is missing.");
    Json& parent = document[token.parent_pointer()];
    if (newName != token.back() && parent.contains(newName))
        throw std::logic_error("the object already has a member named " + newName);

    // A key cannot be changed in place, so the object is rebuilt member by member in its own
    // order, with the values moved.
    Json renamed = Json::object();
    for (const auto& member : parent.items())
        renamed[member.key() == token.back() ? newName : member.key()] = std::move(member.value());
    parent = std::move(renamed);
}

} // namespace tavorin
