// Splits grid texts, and imports text tables from the "Level" resources.
#pragma once

#include "core/levels/GridText.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

/// Whatever yields integers throws FormatError for a cell that is none.
class DataCsvReader final : public Singleton<DataCsvReader> {
public:
    IntGrid SplitStrAndChangeToListInt(std::string_view data) const { return parseIntGrid(data); }
    TextGrid SplitStrAndChangeToListString(std::string_view data) const { return parseTextGrid(data); }
    std::vector<int> ListStrToInt(std::string_view data) const { return parseInts(split(data, ',')); }
    std::vector<int> ListStrChangeToInt(const std::vector<std::string>& texts) const {
        return parseInts(texts);
    }

    /// The three throw std::runtime_error for a missing resource. The last two record the name as imported.
    std::vector<std::string> ReadResourceLevelToString(const std::string& fileName) const;
    std::vector<std::string> ReadResourceLevelCsv(const std::string& fileName) const;
    TextGrid ReadResourceLevelConfigCsv(const std::string& fileName) const;

    std::vector<std::string> LoadInsertedCsvName() const;
    void AddInsertedCsvName(const std::string& name) const;
    /// Reads the letter set's tables unless one of them has been imported before.
    void CheckInsertTable() const;
};

} // namespace tavorin
