/*
 * Turns the arguments into one call of one step. The tool table is declared to the CLI11 parser as
 * nested subcommands, whose options and callbacks write into one shared Request. After parsing,
 * the chosen step runs with the StepCall from that request, and its one-line answer goes to
 * stdout. An exception on the way becomes one line on stderr and a failing exit status.
 */
#include "tools/cli/CommandLine.h"

#include "core/levels/GridText.h"
#include "platform/system/Device.h"
#include "tools/cli/HelpText.h"
#include "tools/cli/ToolTable.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace tavorin {
namespace {

/// What the command line has asked for.
struct Request {
    std::string project = ".";
    std::string database;
    const ToolStep* step = nullptr;
    StepCall call;
};

// CLI11 takes an empty string as a pass and other text as the error to show. With a least of 1,
// both "0" and "x" are refused.
CLI::Validator wholeNumber(int least) {
    return {[least](const std::string& text) {
                const std::optional<int> number = tryParseInt(text);
                return number && *number >= least
                           ? std::string()
                           : fmt::format("wants a whole number of {} or more, not \"{}\"", least, text);
            },
            ""};
}

// The lambdas run during parsing, after this function has returned. They refer to the step, its
// parameters and the request, so those must stay in place until then. Only options that were given
// reach the arguments, which is what StepCall::has() relies on.
void declareStep(CLI::App& command, const ToolStep& step, Request& request) {
    for (const StepParameter& parameter : step.parameters) {
        const auto keep = [&](const std::string& value) { request.call.arguments[parameter.name] = value; };
        CLI::Option* option = command.add_option_function<std::string>(parameter.name, keep, parameter.help);
        if (parameter.least)
            option->check(wholeNumber(*parameter.least));
        // A name without dashes, such as "ID", is positional and therefore required; "--from"
        // stays optional.
        if (option->get_positional())
            option->required()->type_name("");
        else
            option->type_name(parameter.valueName);
    }
    command.callback([&] { request.step = &step; });
}

/// Tools and steps are kept out of the parser's own help, since the footers say more about them.
void declareTool(CLI::App& app, const Tool& tool, Request& request) {
    CLI::App& command = *app.add_subcommand(tool.name, tool.summary)->group("")->footer(toolHelp(tool));
    for (const ToolStep& step : tool.steps) {
        if (step.name.empty())
            declareStep(command, step, request);
        else
            declareStep(*command.add_subcommand(step.name, step.summary)->group("")->footer(stepFiles(step)),
                        step, request);
    }
}

void declare(CLI::App& app, const std::vector<Tool>& tools, Request& request) {
    // Subcommands copy such settings from their parent when they are added, so this comes before
    // the tools are declared. The fallthrough lets --db or --project follow the step's name.
    app.fallthrough()->require_subcommand(0, 1);
    // One line that says what was wanted, with no word of --help after it.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("tavorin-tools: {}\n", error.what());
    });
    app.get_formatter()->label("SUBCOMMAND", "TOOL STEP");
    app.set_version_flag("--version", "Tavorin " + platform::programVersion());
    app.add_option("--project", request.project, "Holds Assets/Resources (default: the working directory)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--db", request.database, "The level database (default: levels.db in the project)")
        ->type_name("FILE");
    app.add_flag("--verbose", request.call.verbose, "Write the steps' log lines to stderr");
    for (const Tool& tool : tools)
        declareTool(app, tool, request);
    app.footer(programHelp(tools));
}

} // namespace

int runTools(int argc, char** argv, GameSceneBuilder buildGameScene) {
    try {
        const std::vector<Tool> tools = allTools();
        CLI::App app("Tavorin's authoring tools: from source sets, pictures or the editor to level rows.",
                     "tavorin-tools");
        Request request;
        declare(app, tools, request);
        // Returns from runTools() at once for --help, --version and arguments that do not parse.
        CLI11_PARSE(app, argc, argv);
        // Still null when no tool was named, or a tool with named steps was given without one.
        if (!request.step)
            throw std::runtime_error("name a tool and one of its steps; --help lists them");

        request.call.project = AuthoringProject::at(request.project, request.database);
        request.call.buildGameScene = std::move(buildGameScene);
        std::cout << request.step->run(request.call) << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tavorin-tools: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tavorin
