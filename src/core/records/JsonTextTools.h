// Checking and editing JSON that belongs to no record. Include it from source files only.
#pragma once

#include "core/records/RecordJson.h"

namespace tavorin {

class JsonTextTools {
public:
    /// True for a readable object or array, but not for a bare value. A reading error is logged.
    static bool IsValidJson(std::string_view json);

    /// Renames, in its place, the member that holds the token. A value does not know its parent, so the token
    /// is named by its path in the document. Throws std::logic_error when it is no member of an object or the
    /// name is taken.
    static void Rename(Json& document, const Json::json_pointer& token, const std::string& newName);
};

} // namespace tavorin
