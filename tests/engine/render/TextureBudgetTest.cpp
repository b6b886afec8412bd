#include "engine/render/gl/TextureBudget.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Background.h"
#include "engine/render/gl/Gpu.h"

namespace {

using namespace std::chrono_literals;
using TextureBudget::Clock;

// Each step of the work takes as long as the test says, on a clock of its own.
class TextureBudgetTest : public testing::Test {
protected:
    void SetUp() override {
        TextureBudget::SetClock([this] { return m_Now; });
    }
    void TearDown() override {
        TextureBudget::SetClock({});
        TextureBudget::BeginFrame(false);
        TextureBudget::EndFrame();
    }

    // Gives the frames that it took.
    int FramesFor(TextureBudget::Steps steps, bool mustBeComplete = false) {
        for (int frame = 1; frame <= 100; ++frame) {
            TextureBudget::BeginFrame(mustBeComplete);
            const bool isDone = TextureBudget::Spend(steps);
            TextureBudget::EndFrame();
            if (isDone) return frame;
        }
        return 0;
    }

    TextureBudget::Steps Work(int count, Clock::duration each, std::vector<int>& done) {
        return [this, count, each, &done] {
            m_Now += each;
            done.push_back(int(done.size()));
            return int(done.size()) < count ? Progress::More : Progress::Done;
        };
    }

    Clock::time_point m_Now{};
};

TEST_F(TextureBudgetTest, WorkStopsAtTheFramesBudgetAndGoesOnWhereItStopped) {
    struct Case {
        int steps;
        Clock::duration each;
        int frames;
    };
    // Six milliseconds a frame: a step that ends past them is the frame's last.
    for (const auto& [steps, each, frames] : {Case{10, 2ms, 4}, Case{10, 1ms, 2}, Case{3, 40ms, 3}, Case{1, 1s, 1}}) {
        std::vector<int> done;
        EXPECT_EQ(FramesFor(Work(steps, each, done), false), frames) << steps << " steps";
        std::vector<int> inOrder(size_t(steps), 0);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        EXPECT_EQ(done, inOrder) << "each step once, in order";
    }

    // A frame that must be complete takes all the time that the work needs.
    std::vector<int> done;
    EXPECT_EQ(FramesFor(Work(50, 10ms, done), true), 1);

    // What has spent the frame's time leaves nothing for the next piece of work.
    TextureBudget::BeginFrame(false);
    EXPECT_TRUE(TextureBudget::Spend(Work(1, 7ms, done)));
    EXPECT_FALSE(TextureBudget::SpendTimeOn([] {}));
    TextureBudget::EndFrame();
}

// Work within work, such as a picture that waits for the pictures on it, takes from the frame's time only once; work
// that cannot wait is done whole, and what it took counts too.
TEST_F(TextureBudgetTest, WorkWithinWorkIsCountedOnceAndWorkThatCannotWaitStillCounts) {
    std::vector<int> inner, outer;
    TextureBudget::BeginFrame(false);
    EXPECT_TRUE(TextureBudget::Spend([&] {
        m_Now += 1ms;
        return TextureBudget::Spend(Work(2, 1ms, inner)) ? Progress::Done : Progress::More;
    }));
    // Three of the six milliseconds are gone.
    EXPECT_FALSE(TextureBudget::Spend(Work(10, 1ms, outer)));
    EXPECT_EQ(outer.size(), 3u);
    TextureBudget::EndFrame();

    std::vector<int> whole;
    TextureBudget::BeginFrame(false);
    TextureBudget::Complete([&] { EXPECT_TRUE(TextureBudget::Spend(Work(20, 1ms, whole))); });
    EXPECT_EQ(whole.size(), 20u);
    EXPECT_FALSE(TextureBudget::MustBeComplete());
    EXPECT_FALSE(TextureBudget::SpendTimeOn([] {}));
    TextureBudget::EndFrame();
}

TEST_F(TextureBudgetTest, WaitingWorkGivesUpTheFrameWithoutSpinning) {
    int asked = 0;
    std::promise<void> ready;
    const std::future<void> done = ready.get_future();
    const TextureBudget::Steps steps = [&] {
        ++asked;
        return Background::IsDone(done) ? Progress::Done : Progress::Waiting;
    };
    TextureBudget::BeginFrame(false);
    EXPECT_FALSE(TextureBudget::Spend(steps));
    EXPECT_EQ(asked, 1);
    TextureBudget::EndFrame();
    ready.set_value();
    EXPECT_EQ(FramesFor(steps), 1);
}

// A picture that is made aside comes from another thread, and is there at once for a frame that must be complete.
TEST_F(TextureBudgetTest, APictureMadeAsideIsReadyOnceItsThreadIsDone) {
    std::promise<void> go;
    std::shared_future<void> mayGo = go.get_future().share();
    const TexturePtr picture = Texture::MadeAside(2, 2, [mayGo] {
        mayGo.wait();
        return Bitmap(2, 2, Pixel{1, 2, 3, 255});
    });
    TextureBudget::BeginFrame(false);
    EXPECT_FALSE(picture->Prepare());
    TextureBudget::EndFrame();
    go.set_value();
    TextureBudget::BeginFrame(true);
    EXPECT_TRUE(picture->Prepare());
    TextureBudget::EndFrame();
    EXPECT_EQ(picture->ToBitmap().At(1, 1), (Pixel{1, 2, 3, 255}));
}

// Pictures that can be made again are let go at the end of a frame once they hold more than their cap: first those
// shown in the fewest frames, then those seen longest ago, and never one that the frame used.
TEST_F(TextureBudgetTest, RemakeablePicturesAreKeptWithinTheirCapLeastUsedFirst) {
    // The cap holds `kFit` of them.
    constexpr int kSide = 1000, kFit = int(TextureBudget::kMostRemakeablePixels / (kSide * kSide)), kCount = kFit + 2;
    static_assert(size_t(kSide * kSide * kFit) == TextureBudget::kMostRemakeablePixels && kFit > 3);
    std::vector<TexturePtr> pictures;
    std::vector<GpuTexture> uploaded(kCount);
    for (int i = 0; i < kCount; ++i) pictures.push_back(Texture::Lazy(kSide, kSide, [] { return Bitmap(); }));
    const auto frame = [&](const std::vector<int>& used) {
        TextureBudget::BeginFrame(false);
        for (const int i : used) TextureBudget::NoteUse(*pictures[size_t(i)], uploaded[size_t(i)], true);
        TextureBudget::EndFrame();
    };
    const auto kept = [&] {
        std::vector<int> kept;
        for (int i = 0; i < kCount; ++i) {
            if (TextureBudget::IsUploaded(*pictures[size_t(i)])) kept.push_back(i);
        }
        return kept;
    };

    const auto upTo = [](int end, std::vector<int> more = {}) {
        std::vector<int> used(static_cast<size_t>(end));
        std::iota(used.begin(), used.end(), 0);
        used.insert(used.end(), more.begin(), more.end());
        return used;
    };
    const auto frames = [&](int count, const std::vector<int>& used) {
        for (int i = 0; i < count; ++i) frame(used);
    };
    const int last = kFit - 1, first = kFit, second = kFit + 1;
    frame(upTo(kFit));
    frames(TextureBudget::kRecentFrames, upTo(last));
    frame(upTo(last, {first}));
    EXPECT_EQ(kept(), upTo(last, {first})) << "shown in fewer frames than any other, the last goes";
    frame(upTo(last - 2, {second}));
    EXPECT_EQ(kept(), upTo(last, {first, second})) << "over the cap, none drawn a moment ago";
    m_Now += TextureBudget::kRecentTime;
    frame(upTo(last - 2, {second}));
    EXPECT_EQ(kept(), upTo(last, {second})) << "not drawn for a while, however few frames: the first beyond goes, seen "
                                               "later but in fewer frames than the rest";
    frame(upTo(kCount));
    EXPECT_EQ(kept(), upTo(kCount)) << "none that the frame used";
    // One that was copied into another picture goes at the end of the frame, unless it is drawn again after.
    TextureBudget::BeginFrame(false);
    for (int i = 0; i < kCount; ++i) TextureBudget::NoteUse(*pictures[size_t(i)], uploaded[size_t(i)], true);
    for (const int served : {first, second}) TextureBudget::NoteServed(*pictures[size_t(served)]);
    TextureBudget::NoteUse(*pictures[size_t(second)], uploaded[size_t(second)], true);
    TextureBudget::EndFrame();
    EXPECT_EQ(kept(), upTo(kFit, {second})) << "a copied one that was not drawn again";

    // A picture that its owner bounds does not count.
    frames(TextureBudget::kRecentFrames + 1, upTo(kFit));
    const TexturePtr print = Texture::Target(kSide, kSide);
    GpuTexture printUploaded;
    TextureBudget::BeginFrame(false);
    TextureBudget::NoteUse(*print, printUploaded, false);
    TextureBudget::EndFrame();
    EXPECT_EQ(kept(), upTo(kFit));
    EXPECT_TRUE(TextureBudget::IsUploaded(*print));
}

}  // namespace
