/*
 * Runs the game in an offscreen window and plays commands from a script or standard input,
 * answering each with one line of JSON. A failed command ends a script with status 1, while on
 * standard input the next one is read.
 */
#include "engine/core/FatalError.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launch.h"
#include "engine/platform/Window.h"
#include "scenes/Scenes.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Journal.h"

#include <fstream>
#include <iostream>

namespace {

/// Prints the answer, with "ok" first, and tells whether the command succeeded.
bool Answer(const Command& command) {
    nlohmann::ordered_json answer{{"ok", true}};
    try {
        answer.update(nlohmann::ordered_json(Execute(command)));
    } catch (const Failure& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
        if (!journal::Errors().empty()) answer["logged"] = journal::Errors();
    }
    // Flushed at once, so a program waiting at the other end can read it. Text that is not valid
    // UTF-8 is replaced, as dump would otherwise throw.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    return answer["ok"];
}

int RunCommands(std::istream& input, bool stopAtFailure) {
    std::string line;
    // Quitting is tested before reading, or the loop would wait for one more line. Skipped lines
    // count too, so the number fits the script.
    for (int number = 1; !Application::IsQuitRequested() && std::getline(input, line); ++number) {
        const Command command(line);
        if (command.Size() == 0 || Answer(command) || !stopAtFailure) continue;
        std::cerr << "Line " << number << " failed: " << line << '\n';
        return 1;
    }
    return 0;
}

int Drive(const LaunchOptions& options) {
    const bool hasScript = !options.script.empty();
    std::ifstream script(options.script);
    if (hasScript && !script) throw FatalError("The script " + options.script + " cannot be read.");

    journal::Start();
    Window::OpenOffscreen(options.size);
    scenes::Start(options.scene);
    const int status = RunCommands(hasScript ? script : std::cin, hasScript);
    Application::ShutDown();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    return Launch(argc, argv, {"Plays Foil & Till from a list of commands.", true, Drive});
}
