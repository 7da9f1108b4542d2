// How a tool describes its steps to the command line.
#pragma once

#include "tools/project/AuthoringProject.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavorin {

/// Fills the running engine's scene with the game, which plays from this level database.
using GameSceneBuilder = std::function<void(const std::filesystem::path& levelDatabase)>;

/// Everything that one run of a step is given.
struct StepCall {
    AuthoringProject project;
    GameSceneBuilder buildGameScene;
    bool verbose = false;
    /// The parameters that were given, by name.
    std::map<std::string, std::string> arguments;

    bool has(const std::string& name) const { return arguments.contains(name); }
    const std::string& text(const std::string& name) const { return arguments.at(name); }
    /// Both throw when the argument is no integer.
    int integer(const std::string& name) const;
    int integer(const std::string& name, int fallback) const { return has(name) ? integer(name) : fallback; }
};

struct StepParameter {
    /// "PATH" is a required argument, "--from" an option.
    std::string name;
    std::string help;
    /// What the help calls an option's value.
    std::string valueName = "N";
    /// For a whole number, the least that it may be: anything else is refused with the command line.
    std::optional<int> least;
};

/// Returns the one line that says what the step wrote. It fails by throwing.
using StepAction = std::function<std::string(const StepCall&)>;

struct ToolStep {
    /// Empty for the only step of a tool that needs no step named.
    std::string name;
    std::string summary;
    std::string reads;
    std::string writes;
    StepAction run;
    std::vector<StepParameter> parameters;
};

struct Tool {
    std::string name;
    std::string summary;
    /// In pipeline order.
    std::vector<ToolStep> steps;
};

/// An action that does the work on a headless engine and answers with what stepReport() has gathered.
StepAction onEngine(std::function<void(const StepCall&)> work);

/// The same for an operation of a singleton.
template <class T>
StepAction operation(void (T::*member)()) {
    return onEngine([member](const StepCall&) { (T::Instance().*member)(); });
}

} // namespace tavorin
