// Writes a named test save: make-save NAME DIR

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tools/make-save/SaveKit.h"

#include <iostream>

int main(int argc, char** argv) {
    // A wrong argument count ends up like an unknown name, so both print the usage and `argv[1]`
    // is read only when it was given.
    const auto fixture = argc == 3 ? save::Fixtures().find(argv[1]) : save::Fixtures().end();
    if (fixture == save::Fixtures().end()) {
        std::cerr << "usage: make-save NAME DIR\nnames:";
        for (const auto& [name, build] : save::Fixtures()) std::cerr << ' ' << name;
        std::cerr << '\n';
        return 2;
    }
    const bool isWritten = save::Write(fixture->second, argv[2]);
    World::Clear();
    // An error logged along the way also fails the run, even if the save was written.
    return isWritten && Log::ErrorCount() == 0 ? 0 : 1;
}
