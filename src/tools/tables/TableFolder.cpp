/*
 * Loads and extends parallel tables, in which one line index stands for one level across three
 * files. Reading goes through TextTable and writing through WriteCSV, a line at a time, so a table
 * that is already loaded does not show what was appended since.
 */
#include "tools/tables/TableFolder.h"

#include "engine/services/Log.h"
#include "tools/project/AuthoringProject.h"
#include "tools/tables/WriteCSV.h"

#include <fmt/format.h>

namespace tavorin {

TextTable TableFolder::load(std::string_view table) const {
    return TextTable::load(fmt::format("{}/{}", name, table));
}

TableSet TableFolder::load(const TableSetNames& tables) const {
    return {load(tables[0]), load(tables[1]), load(tables[2])};
}

void TableFolder::append(std::string_view table, const std::string& line) const {
    WriteCSV::Instance().WriteNewLine(fmt::format("{}{}", kResourceRoot, name), fmt::format("{}.txt", table),
                                      line);
}

void TableFolder::appendLevel(const TableSetNames& to, const TableSet& from, int index) const {
    // All three lookups come before the first write: at() throws for an index that a table lacks,
    // and a throw between the writes would leave the tables out of step.
    const std::array lines{&from[0].at(index), &from[1].at(index), &from[2].at(index)};
    for (std::size_t table = 0; table < lines.size(); ++table)
        append(to[table], lines[table]->text);
}

void TableFolder::appendChosen(const TableSetNames& to, const TableSet& from, const TextTable& list,
                               std::string_view label) const {
    for (const TableLine& line : list.lines()) {
        if (line.empty())
            continue;
        // Parsing through the list's own line makes the error for a bad index name that line.
        // Levels appended before it stay written.
        const int index = line.integer(line.text);
        Log::info(fmt::format("{}{}", label, index));
        appendLevel(to, from, index);
    }
}

} // namespace tavorin
