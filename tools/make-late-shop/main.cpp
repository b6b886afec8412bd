// Writes the auto-save and the preferences of the largest ordinary game: make-late-shop DIR

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "tools/make-save/LateShop.h"
#include "tools/make-save/SaveKit.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-late-shop DIR\n";
        return 2;
    }
    const bool isWritten = save::Write(save::BuildLateShop, argv[1]);
    World::Clear();
    return isWritten && Log::ErrorCount() == 0 ? 0 : 1;
}
