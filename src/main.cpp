/*
 * Hands Launch the command line and a Play callback, which opens the window and the audio device
 * before the first scene starts, then runs the application until it ends.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Launch.h"
#include "engine/platform/Window.h"
#include "scenes/Scenes.h"

namespace {

int Play(const LaunchOptions& options) {
    Window::Open("Foil & Till", options.size);
    Audio::OpenDevice();
    scenes::Start(options.scene);
    Application::Run();
    Application::ShutDown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return Launch(argc, argv, {"Foil & Till: run a trading-card shop.", false, Play}); }
