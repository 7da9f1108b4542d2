// Saved records: any text is either refused or read as a record that survives being saved and read again; and
// the pages of a damaged save file give rows with plausible keys, whatever the bytes.

#include "Fuzz.h"
#include "core/records/ZQSerialization.h"
#include "core/stores/DataGameLevel.h"
#include "core/stores/DataQuest.h"
#include "core/stores/DataUser.h"
#include "platform/storage/SavedPages.h"

namespace tavorin {
namespace {

template <class Record>
void readAs(const Json& json) {
    Record record{};
    try {
        fromJson(json, record);
    } catch (const RecordError&) {
        return;
    }
    const std::string saved = recordText(record);
    fuzz::check(recordText(parseRecord<Record>(saved)) == saved);
}

} // namespace

void fuzz::read(std::string_view text) {
    for (const platform::FoundRow& found : platform::readSavedPages(text, text).rows)
        fuzz::check(!found.row.key.empty());
    Json json;
    try {
        json = parseJson(text);
    } catch (const RecordError&) {
        return;
    }
    readAs<UserData>(json);
    readAs<EndlessModeData>(json);
    readAs<std::vector<DataGameLevel>>(json);
    readAs<std::vector<DataQuestItem>>(json);
    readAs<std::vector<std::string>>(json);
    readAs<ZQ::ZQSerialization<std::string, float>>(json);
}

} // namespace tavorin
