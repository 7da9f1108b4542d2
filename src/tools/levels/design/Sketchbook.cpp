/*
 * Reads three text files of hand-drawn rows into one Sketchbook. Each file is walked line by line:
 * a heading picks the target, and the rows beneath it are split into drawings that stand side by
 * side. Both functions share the line index, so the heading loop goes on after the rows that were
 * taken as drawings.
 */
#include "tools/levels/design/Sketchbook.h"

#include "core/levels/CellCode.h"
#include "tools/levels/design/Sketch.h"
#include "tools/tables/TextTable.h"

namespace tavorin {
namespace {

/// From one drawing to the next beside it.
constexpr std::size_t kPitch = 14;

/// The drawings that stand side by side in the lines under a heading. Leaves `line` on the last of them.
std::vector<Drawing> readDrawings(const TextTable& file, int& line, const std::string& marks) {
    std::vector<Drawing> drawings;
    // Looks one line ahead, so `line` stays on the last row taken and the caller's own step lands
    // on the line after it.
    while (line + 1 < file.size() && !file.at(line + 1).empty()) {
        const TableLine& rows = file.at(++line);
        for (std::size_t index = 0; index * kPitch < rows.text.size(); ++index) {
            std::string row = rows.text.substr(index * kPitch, kPitch);
            std::erase(row, ' ');
            if (row.empty())
                continue;
            // The bool counts as 0 or 1, so twelve characters ending in the repeat mark are
            // checked as eleven cells. The mark stays in the stored row.
            const std::string cells = row.substr(0, row.size() - row.ends_with(kRepeatMark));
            if (cells.size() != kBoardColumns || cells.find_first_not_of(marks) != cells.npos)
                rows.fail("eleven known marks", row);
            drawings.resize(std::max(drawings.size(), index + 1));
            drawings[index].push_back(row);
        }
    }
    if (drawings.empty())
        file.at(line).fail("a drawing under the heading", "");
    return drawings;
}

void readInto(Sketchbook& book, const TextTable& file) {
    const std::string marks = figureMarks();
    // Letters join as their colors are read, so a color must stand above the pictures that use it,
    // in the same file.
    std::string pictureMarks = ".1234";
    for (int line = 0; line < file.size(); ++line) {
        const TableLine& heading = file.at(line);
        if (heading.empty() || heading.text.starts_with("//"))
            continue;
        const std::vector<std::string> words = split(heading.text, ' ');
        const auto is = [&](std::string_view word, std::size_t count) {
            return words[0] == word && words.size() == count;
        };
        if (is("family", 2) || is("reversible", 2)) {
            book.families.push_back({words[1], is("reversible", 2), readDrawings(file, line, marks)});
        } else if (is("friezes", 1)) {
            book.friezes = readDrawings(file, line, marks);
        } else if (is("lesson", 2)) {
            // Lesson 1 in the file is stored under key 0; a repeated number replaces the earlier
            // drawing.
            book.lessons[heading.integer(words[1]) - 1] = readDrawings(file, line, marks).front();
        } else if (is("picture", 2)) {
            book.pictures.push_back(readDrawings(file, line, pictureMarks).front());
        } else if (is("color", 3) && words[1].size() == 1) {
            book.palette[words[1][0]] = words[2];
            pictureMarks += words[1];
        } else {
            heading.fail("a heading", heading.text);
        }
    }
}

} // namespace

Sketchbook Sketchbook::read(const std::filesystem::path& folder) {
    Sketchbook book;
    for (const char* name : {"families.txt", "lessons.txt", "pictures.txt"})
        readInto(book, TextTable::read(folder / name));
    return book;
}

} // namespace tavorin
