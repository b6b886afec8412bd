#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct LaunchOptions {
    std::string dataFolder;
    std::string configFile;
    std::optional<uint64_t> seed;
    Vec2i size{1280, 720};
    std::string scene;
    std::string script;
};

struct Program {
    std::string description;
    bool takesScript = false;
    /// Returns the exit status.
    std::function<int(const LaunchOptions&)> run;
};

/// The common `main`: reads the options, the preferences and the deployment settings, turns SIGINT and SIGTERM into the
/// quit, and runs the program. A bad option or a `FatalError` gives one sentence and a non-zero status.
int Launch(int argc, char** argv, const Program& program);
