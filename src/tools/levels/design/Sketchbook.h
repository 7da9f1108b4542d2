// The hand-drawn material under levels/design. Each file's header explains its marks.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tavorin {

/// Rows of marks, top row first.
using Drawing = std::vector<std::string>;

/// Follows a row that may be doubled.
constexpr char kRepeatMark = '~';

struct Family {
    std::string name;
    /// Its figures also work upside down.
    bool reversible = false;
    std::vector<Drawing> figures;
};

struct Sketchbook {
    /// Throws TableError.
    static Sketchbook read(const std::filesystem::path& folder);

    std::vector<Family> families;
    std::vector<Drawing> friezes;
    /// By level id.
    std::map<int, Drawing> lessons;
    std::vector<Drawing> pictures;
    /// The pictures' colours, by letter.
    std::map<char, std::string> palette;
};

} // namespace tavorin
