/*
 * Test videos are written to a data folder and read back in two ways: VideoFile hands out pictures
 * on request, and VideoPlayer shows them in an Image while the scene is stepped. The tests share
 * one path, so each write there replaces the file that was checked before.
 */
#include "engine/ui/Image.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TestVideo.h"

#include <thread>

namespace {

class VideoTest : public SceneTest {
protected:
    VideoTest() { std::filesystem::create_directories(Files::DataFolder()); }

    // Gives up after 20000 steps with a sleep of 1 ms after each, so a condition that stays false
    // fails instead of hanging. The condition runs many times and once more at the end.
    static void StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 20000 && !condition(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(condition());
    }

    const Files::Path m_File = Files::DataFolder() / "video.mp4";
};

TEST_F(VideoTest, EveryPictureIsDecodedInOrder) {
    for (const char* container : {"mp4", "matroska"}) {
        SCOPED_TRACE(container);
        ASSERT_TRUE(TestVideo{.container = container}.Write(m_File));
        const auto video = VideoFile::Open(m_File);
        ASSERT_TRUE(video);
        EXPECT_NEAR(video->Seconds(), 2, 0.01);
        for (int i = 0; i < 20; ++i) {
            const std::optional<Bitmap> picture = video->NextFrame(80);
            ASSERT_TRUE(picture);
            ASSERT_EQ(picture->Width(), 80);
            // The bar moves 4 pixels per picture: for i = 19 it is sought at x = 78 and the ground
            // at (76 + 40) % 80 = 36. A skipped or repeated picture would shift it.
            EXPECT_GT(picture->At(i * 4 + 2, 20).g, 200) << "the bar";
            const Pixel ground = picture->At((i * 4 + 40) % 80, 20);
            EXPECT_GT(ground.b, ground.r + 80);
        }
        EXPECT_FALSE(video->NextFrame(80));
    }
}

TEST_F(VideoTest, OtherFilesAreRefused) {
    EXPECT_FALSE(VideoFile::IsPlayable(m_File)) << "missing";
    ASSERT_TRUE(TestVideo({.width = 2560, .height = 64, .frames = 1}).Write(m_File));
    EXPECT_FALSE(VideoFile::IsPlayable(m_File)) << "too wide";
    ASSERT_TRUE(TestVideo{.container = "avi"}.Write(m_File));
    EXPECT_FALSE(VideoFile::IsPlayable(m_File)) << "another container";
    ASSERT_TRUE(TestVideo().Write(Files::DataFolder() / "other.mp4"));
    Files::Write(m_File, "ffconcat version 1.0\nfile other.mp4\n");
    EXPECT_FALSE(VideoFile::IsPlayable(m_File)) << "a list that names another file";
}

TEST_F(VideoTest, ThePlayerLoopsIntoItsImageAndReportsAFileThatItCannotPlay) {
    ASSERT_TRUE(TestVideo().Write(m_File));
    Node& node = Node::Create("Video");
    const Image& image = node.Add<Image>();
    VideoPlayer& player = node.Add<VideoPlayer>();
    std::vector<float> lengths;
    const auto note = [&](float seconds) { lengths.push_back(seconds); };

    player.Play(m_File, note);
    // The video has 20 pictures, so more than 25 shown means that it started over.
    StepUntil([&] { return player.FramesShown() > 25; });
    EXPECT_EQ(image.GetSprite().Size(), Vec2(160, 90));

    player.Play(Files::DataFolder() / "missing.mp4", note);
    StepUntil([&] { return !player.IsPlaying(); });
    // Each Play reports once: 2 seconds however often the video looped, and 0 for the missing
    // file.
    EXPECT_EQ(lengths, std::vector<float>({2, 0}));
}

}  // namespace
