// A resource folder of tables, and the parallel tables that hold a set of levels.
#pragma once

#include "tools/tables/TextTable.h"

#include <array>

namespace tavorin {

/// Three tables in which the same line belongs to the same level: types, values, and colours or
/// configuration.
using TableSet = std::array<TextTable, 3>;
using TableSetNames = std::array<std::string_view, 3>;
constexpr int kTypeTable = 0;
constexpr int kValueTable = 1;
constexpr int kColorTable = 2;
constexpr int kConfigTable = 2;

/// Tables are read and written by their names without extension; written ones get .txt.
struct TableFolder {
    TextTable load(std::string_view table) const;
    TableSet load(const TableSetNames& tables) const;

    void append(std::string_view table, const std::string& line) const;
    /// Writes nothing unless all three tables have that line.
    void appendLevel(const TableSetNames& to, const TableSet& from, int index) const;
    /// Appends the levels whose indices the list holds, one to a line. Each is logged behind the label.
    void appendChosen(const TableSetNames& to, const TableSet& from, const TextTable& list,
                      std::string_view label = "Index = ") const;

    /// Under Assets/Resources.
    std::string_view name;
};

} // namespace tavorin
