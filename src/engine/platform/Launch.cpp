#include "engine/platform/Launch.h"

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <random>

namespace {

constexpr int kSmallestSide = 200, kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    const Vec2i size =
        sides.size() == 2 ? Vec2i(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)) : Vec2i();
    if (size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw FatalError(fmt::format("--size takes a width and a height such as 1280x720, not '{}'.", text));
    }
    return size;
}

/// Empty when only help was asked for.
std::optional<LaunchOptions> ParseOptions(int argc, char** argv, const Program& program) {
    LaunchOptions options;
    CLI::App parser(program.description);
    parser.add_option("--data-dir", options.dataFolder, "Folder for saves and preferences");
    parser.add_option("--config", options.configFile, "Deployment settings to lay over the shipped ones");
    parser.add_option("--seed", options.seed, "Seed of the random numbers");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "Window size, as WxH");
    parser.add_option("--scene", options.scene, "Scene to start in");
    if (program.takesScript) parser.add_option("script", options.script, "Commands to run; standard input without it");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(fmt::format("{} (--help lists the options).", error.what()));
    }
    return options;
}

/// Without SA_RESTART, so that a program that waits for its input wakes up too.
void CatchSignals() {
    struct sigaction quit {};
    quit.sa_handler = [](int) { Application::Quit(); };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &quit, nullptr);
    // A closed connection or a file-size limit fails one write, not the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

/// Two games on one folder would write the same save slots.
void LockDataFolder() {
    const Files::Claim claim = Files::LockDataFolder();
    const std::string folder = Files::DataFolder().string();
    if (claim == Files::Claim::HeldByAnother) {
        throw FatalError(fmt::format("A game is already running with the data folder {}.", folder));
    }
    // Refusing would leave such a folder unplayable, where it plays well enough with one copy at a time.
    if (claim == Files::Claim::Unkept) {
        Log::Warning("The data folder {} cannot be locked, so it cannot keep a second copy of the game out.", folder);
    }
}

}  // namespace

int Launch(int argc, char** argv, const Program& program) {
    try {
        const std::optional<LaunchOptions> options = ParseOptions(argc, argv, program);
        if (!options) return 0;
        if (!options->dataFolder.empty()) Files::SetDataFolder(options->dataFolder);
        // Before anything is written: a game that could never be saved must not begin.
        Files::MakeDataFolder();
        LockDataFolder();
        Random::Seed(options->seed.value_or(std::random_device()()));
        Deployment::Load(options->configFile);
        Preferences::Load();
        CatchSignals();
        return program.run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());  // fmt would throw again were stderr refused
        // The world may be half built; taking it down could only add a second failure.
        std::fflush(nullptr);
        std::_Exit(1);
    }
}
