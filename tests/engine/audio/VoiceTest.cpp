#include "engine/audio/Voice.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Without a sound card the game says so in one line of its own, and the sound libraries print nothing of theirs
// about each device they tried. The test gives the sound library a backend and a device that cannot open, so that it
// tries and fails on every machine, with a sound card or without; the library reads them when it is first used.
TEST(Voice, OpeningTheDeviceLeavesTheSoundLibrariesQuiet) {
    const std::filesystem::path settings = std::filesystem::path(testing::TempDir()) / "no-sound-card.conf";
    std::ofstream(settings) << "[general]\ndrivers = alsa\n[alsa]\ndevice = no-such-card\n";
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    unsetenv("ALSOFT_LOGLEVEL");

    std::string told;
    Log::SetObserver([&told](Log::Level, std::string_view line) { told += line; });

    testing::internal::CaptureStderr();
    Voice::OpenDevice();
    Voice::CloseDevice();
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::SetObserver({});
    std::filesystem::remove(settings);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("AL lib"), std::string::npos) << printed;
    EXPECT_EQ(told, "No sound card found; playing without sound");
}

}  // namespace
