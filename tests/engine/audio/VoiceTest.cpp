#include "engine/audio/Voice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Without a sound card the game says so in one line of its own, and the sound libraries print nothing of theirs
// about each device they tried.
TEST(Voice, OpeningTheDeviceLeavesTheSoundLibrariesQuiet) {
    testing::internal::CaptureStderr();
    Voice::OpenDevice();
    Voice::CloseDevice();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("AL lib"), std::string::npos) << printed;
}

}  // namespace
