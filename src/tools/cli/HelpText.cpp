/*
 * Formats the help for one step, one tool and the whole program from the descriptions in the tool
 * table. The three nest: programHelp() takes in toolHelp(), which takes in stepFiles(). All
 * wrapped text passes through paragraph().
 */
#include "tools/cli/HelpText.h"

#include "core/levels/GridText.h"

#include <utility>

namespace tavorin {
namespace {

constexpr std::size_t kPageWidth = 100;

/// The label, then the text in lines that start under its first word.
std::string paragraph(std::string label, const std::string& text) {
    const std::size_t indent = label.size();
    std::string lines;
    std::string line = std::move(label);
    for (const std::string& word : split(text, ' ')) {
        // The >= leaves room for the space before the word: a line of 95 takes a word of 4 and
        // ends at 100, but a word of 5 moves down. The first test stops a very long word from
        // leaving an empty line above it.
        if (line.size() > indent && line.size() + word.size() >= kPageWidth)
            lines += std::exchange(line, std::string(indent, ' ')) + '\n';
        line += ' ' + word;
    }
    return lines + line + '\n';
}

// Gives "letters record-level-id ID" for an argument and "[--bricks-per-row N]" for an option.
std::string usage(const Tool& tool, const ToolStep& step) {
    std::string text = step.name.empty() ? tool.name : tool.name + ' ' + step.name;
    for (const StepParameter& each : step.parameters)
        text += each.name.starts_with('-') ? " [" + each.name + ' ' + each.valueName + ']' : ' ' + each.name;
    return text;
}

} // namespace

std::string stepFiles(const ToolStep& step) {
    return paragraph("      reads: ", step.reads) + paragraph("      writes:", step.writes);
}

std::string toolHelp(const Tool& tool) {
    std::string text;
    for (const ToolStep& step : tool.steps)
        text += "  " + usage(tool, step) + '\n' + paragraph("     ", step.summary) + stepFiles(step);
    return text;
}

std::string programHelp(const std::vector<Tool>& tools) {
    std::string text =
        "Steps are listed in pipeline order. Tables lie under Assets/Resources; one that is named\n"
        "without an extension is found as .txt or .csv. Steps append to their tables, so remove a\n"
        "step's old outputs before you run it again.\n";
    for (const Tool& tool : tools)
        text += '\n' + paragraph(tool.name + ':', tool.summary) + toolHelp(tool);
    return text;
}

} // namespace tavorin
