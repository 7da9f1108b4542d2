/*
 * Reads text tables from the resources and keeps a saved list of the names imported so far. The
 * two CSV readers build on the plain one and record the name; CheckInsertTable consults that list
 * before it imports its three tables.
 */
#include "core/levels/DataCsvReader.h"

#include "core/records/GameSaveData.h"
#include "engine/services/Resources.h"

namespace tavorin {
namespace {

constexpr std::string_view kKey = "InsertedCsvName";
constexpr const char* kConfigTable = "ReplaceReverseFuckYouLevelConfig";
constexpr const char* kTypeTable = "ReplaceReverseFuckYouLevelType";
constexpr const char* kValueTable = "ReplaceReverseFuckYouLevelValue";

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::vector<std::string> DataCsvReader::ReadResourceLevelToString(const std::string& fileName) const {
    const auto text = resources().text("Level/" + fileName);
    if (!text)
        throw std::runtime_error("there is no text resource Level/" + fileName);
    return nonEmptyLines(*text);
}

std::vector<std::string> DataCsvReader::ReadResourceLevelCsv(const std::string& fileName) const {
    std::vector<std::string> lines = ReadResourceLevelToString(fileName);
    // Recorded only after the read, so a missing resource throws first and its name is not added.
    AddInsertedCsvName(fileName);
    return lines;
}

TextGrid DataCsvReader::ReadResourceLevelConfigCsv(const std::string& fileName) const {
    TextGrid table;
    // split keeps empty cells, so a line "a,,b" gives three and later columns stay in position.
    for (const std::string& line : ReadResourceLevelCsv(fileName))
        table.push_back(split(line, ','));
    return table;
}

std::vector<std::string> DataCsvReader::LoadInsertedCsvName() const {
    using Names = std::vector<std::string>;
    // A missing or unreadable list counts as empty, so the next import starts a new one.
    return GameSaveData::Instance().LoadOrSetAside<Names>(kKey).value_or(Names());
}

void DataCsvReader::AddInsertedCsvName(const std::string& name) const {
    std::vector<std::string> names = LoadInsertedCsvName();
    // A name read twice is listed once, though the list is saved again either way.
    if (!contains(names, name))
        names.push_back(name);
    GameSaveData::Instance().Save(kKey, names);
}

void DataCsvReader::CheckInsertTable() const {
    const std::vector<std::string> names = LoadInsertedCsvName();
    if (contains(names, kConfigTable) || contains(names, kTypeTable) || contains(names, kValueTable))
        return;
    const TextGrid config = ReadResourceLevelConfigCsv(kConfigTable);
    ReadResourceLevelCsv(kTypeTable);
    ReadResourceLevelCsv(kValueTable);
    for (const auto& line : config)
        ListStrChangeToInt(line);
}

} // namespace tavorin
