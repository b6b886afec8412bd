#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <unistd.h>

/// An empty world with its own data folder, stepped by the real frame loop. The test fails if an error is logged that
/// it did not announce with `ExpectErrors`.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    SceneTest() {
        Files::SetDataFolder(m_DataFolder);
        Preferences::Load();
        Random::Seed(1);
        InputFeed::Reset();
    }

    ~SceneTest() override {
        World::Clear();
        Time::SetScale(1);
        std::filesystem::remove_all(m_DataFolder);
        EXPECT_EQ(Log::ErrorCount(), m_ExpectedErrorCount) << "logged errors";
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Application::Step(kFrame);
    }
    static void StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrame)); }
    void ExpectErrors(int count) { m_ExpectedErrorCount += count; }

private:
    std::filesystem::path m_DataFolder =
        std::filesystem::temp_directory_path() / ("foil-and-till-test-" + std::to_string(getpid()));
    int m_ExpectedErrorCount = Log::ErrorCount();
};
