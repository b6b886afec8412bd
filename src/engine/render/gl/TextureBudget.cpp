/*
 * Tracks which textures are uploaded and how much time a frame may still spend on them. BeginFrame
 * sets the allowance, Spend and Complete draw on it, and EndFrame releases remakeable textures
 * over the cap before it advances the frame. NoteUse and Forget keep g_ReleasablePixels equal to
 * the sum over the table, so entries must change through them. The table owns neither textures nor
 * uploads, so an entry must be forgotten before they go. Nothing is locked: all calls belong on
 * one thread.
 */
#include "engine/render/gl/TextureBudget.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/Gpu.h"

namespace TextureBudget {
namespace {

constexpr auto kTimeAFrame = std::chrono::milliseconds(6);

struct Use {
    GpuTexture* uploaded = nullptr;
    size_t releasablePixels = 0;
    int frameCount = 0;
    // No frame has this number, so a first use in frame 0 is counted too.
    int lastFrame = -1;
    Clock::time_point lastTime;
};

int g_Frame = 0;
size_t g_ReleasablePixels = 0;
Clock::duration g_TimeLeft{};
// All that work has taken since the start, so that work within work is counted once.
Clock::duration g_Charged{};
bool g_MustBeComplete = false;
std::function<Clock::time_point()> g_Now = Clock::now;

// Never destroyed, because textures may outlive any static.
std::unordered_map<const Texture*, Use>& Uses() {
    static auto& uses = *new std::unordered_map<const Texture*, Use>;
    return uses;
}

// Returns copies, because callers release while they go through the list and Release erases from
// the table.
std::vector<std::pair<const Texture*, Use>> Releasable(bool isUsedRecentlyToo) {
    std::vector<std::pair<const Texture*, Use>> releasable;
    const Clock::time_point now = g_Now();
    for (const auto& [texture, use] : Uses()) {
        // Both limits must hold: a texture last used 50 frames but 3 seconds ago is not recent.
        const bool isRecent = g_Frame - use.lastFrame < kRecentFrames && now - use.lastTime < kRecentTime;
        if (use.releasablePixels > 0 && (isUsedRecentlyToo || !isRecent)) {
            releasable.emplace_back(texture, use);
        }
    }
    return releasable;
}

void Release(const Texture& texture, const Use& use) {
    use.uploaded->framebuffer.Release();
    use.uploaded->name.Release();
    Forget(texture);
}

void ReleaseLeastUsed() {
    std::vector<std::pair<const Texture*, Use>> idle = Releasable(false);
    // Fewest frames first, then the longest unused: (1, 900) goes before (2, 100).
    std::ranges::sort(idle, {}, [](auto& entry) { return std::pair(entry.second.frameCount, entry.second.lastFrame); });
    for (const auto& [texture, use] : idle) {
        if (g_ReleasablePixels <= kMostRemakeablePixels) return;
        Release(*texture, use);
    }
}

// What work took, less what work within it has counted already.
void Charge(Clock::time_point start, Clock::duration chargedBefore) {
    // If the work took 5 ms and work within it has already charged 2, only 3 are added, and the
    // total still rises by 5.
    const Clock::duration taken = g_Now() - start - (g_Charged - chargedBefore);
    g_Charged += taken;
    // In a complete frame the allowance is the largest duration and stays untouched.
    if (!g_MustBeComplete) g_TimeLeft -= taken;
}

}  // namespace

void BeginFrame(bool mustBeComplete) {
    g_MustBeComplete = mustBeComplete;
    g_TimeLeft = mustBeComplete ? Clock::duration::max() : kTimeAFrame;
}

void EndFrame() {
    if (g_ReleasablePixels > kMostRemakeablePixels) ReleaseLeastUsed();
    ++g_Frame;
}

bool Spend(const Steps& steps) {
    Progress progress = Progress::More;
    // Time is checked only between steps, so one long step can overrun. The allowance then goes
    // negative, and later calls this frame do no step and return false.
    while (progress == Progress::More && g_TimeLeft > Clock::duration::zero()) {
        const Clock::time_point start = g_Now();
        const Clock::duration chargedBefore = g_Charged;
        progress = steps();
        Charge(start, chargedBefore);
    }
    return progress == Progress::Done;
}

bool SpendTimeOn(const std::function<void()>& work) {
    return Spend([&] {
        work();
        return Progress::Done;
    });
}

bool MustBeComplete() { return g_MustBeComplete; }

// With 6 ms left, work that takes 4 runs under an unlimited allowance, and 2 ms remain afterwards.
void Complete(const std::function<void()>& work) {
    const Clock::time_point start = g_Now();
    const Clock::duration chargedBefore = g_Charged;
    const bool mustBeComplete = std::exchange(g_MustBeComplete, true);
    const Clock::duration timeLeft = std::exchange(g_TimeLeft, Clock::duration::max());
    work();
    g_MustBeComplete = mustBeComplete;
    // Work within it was counted, but not taken from the frame's time.
    const Clock::duration taken = g_Now() - start;
    // Set, not added to, since nested work has already raised it: from 10, with 3 nested in a
    // total of 4, it ends at 14 and not 17. An enclosing Spend then subtracts those 4.
    g_Charged = chargedBefore + taken;
    g_TimeLeft = mustBeComplete ? timeLeft : timeLeft - taken;
}

void SetClock(std::function<Clock::time_point()> now) { g_Now = now ? std::move(now) : Clock::now; }

void ReleaseAllRemakeable() {
    for (const auto& [texture, use] : Releasable(true)) Release(*texture, use);
}

void ReleaseIdle(int frames) {
    for (const auto& [texture, use] : Releasable(true)) {
        // In frame 100 with `frames` at 10, those last used before frame 90 go.
        if (use.lastFrame < g_Frame - frames) Release(*texture, use);
    }
}

void NoteUse(const Texture& texture, GpuTexture& uploaded, bool canBeMadeAgain) {
    // What cannot be made again counts as 0 pixels, which keeps it in the table but out of
    // Releasable.
    const size_t pixels = canBeMadeAgain ? size_t(texture.Width()) * size_t(texture.Height()) : 0;
    Use& use = Uses()[&texture];
    use.uploaded = &uploaded;
    // The difference may wrap below zero, but unsigned addition wraps back: 1000 with 400 replaced
    // by 100 gives 700.
    g_ReleasablePixels += pixels - std::exchange(use.releasablePixels, pixels);
    use.lastTime = g_Now();
    // Several uses in one frame count once.
    if (std::exchange(use.lastFrame, g_Frame) != g_Frame) ++use.frameCount;
}

void NoteServed(const Texture& texture) {
    const auto entry = Uses().find(&texture);
    if (entry == Uses().end()) return;
    // Puts the gap at exactly kRecentFrames, which no longer counts as recent.
    entry->second.lastFrame = g_Frame - kRecentFrames;
    entry->second.lastTime = {};
}

bool IsUploaded(const Texture& texture) { return Uses().contains(&texture); }

void Forget(const Texture& texture) {
    // A texture that is not in the table yields an empty node, so forgetting it twice changes
    // nothing.
    if (const auto entry = Uses().extract(&texture)) g_ReleasablePixels -= entry.mapped().releasablePixels;
}

}  // namespace TextureBudget
