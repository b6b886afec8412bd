#pragma once

#include <chrono>
#include <functional>

#include "engine/render/Texture.h"

struct GpuTexture;

// Rations the time and the memory that textures take. A frame spends only a little time on those that can wait. Those
// that can be made again are released when they outgrow their memory; most are drawn just once, into a card's print or
// a thumbnail, so those that have served in the fewest frames go first.
namespace TextureBudget {

// What those that can be made again may hold at the end of a frame, beyond those used in the last few frames: about
// 32 MB with mipmaps. The card prints, which their owner bounds, come on top.
constexpr size_t kMostRemakeablePixels = 6'000'000;
// A picture drawn within this many frames and this time is kept over the cap: released, it would be made again at
// once, and what shows it would be left out of the view until it is back.
constexpr int kRecentFrames = 120;
constexpr auto kRecentTime = std::chrono::seconds(2);

// A frame that must be complete has all the time it needs.
void BeginFrame(bool mustBeComplete);
void EndFrame();

using Clock = std::chrono::steady_clock;

// Work that is spread over frames: each call does a little of it, and tells how far it has come.
using Steps = std::function<Progress()>;

// Does steps while this frame has time left, measuring after each, and tells whether the work is done. A step that
// waits ends the frame's share. Work that is not done goes on from where it stopped when it is run again.
bool Spend(const Steps& steps);
// Does the work if this frame has time left, and tells whether it did.
bool SpendTimeOn(const std::function<void()>& work);
// In a frame that must be complete, work that waits for other threads does better to wait than to step.
bool MustBeComplete();
// Runs work that cannot wait, such as a picture that is drawn before it is ready, as a frame that must be complete
// would; what it takes still counts against the frame's time.
void Complete(const std::function<void()>& work);
// Where the time comes from: the steady clock, or a test's.
void SetClock(std::function<Clock::time_point()> now);

// Releases every texture that can be made again, whenever it was last used.
void ReleaseAllRemakeable();
// Releases those that can be made again and have not been used in the last `frames` frames, so that none that is in
// view, or has just been, must be made again.
void ReleaseIdle(int frames);

void NoteUse(const Texture& texture, GpuTexture& uploaded, bool canBeMadeAgain);
// For a texture that has been copied into another picture: unless it is drawn again, it is not kept over the cap for
// having been used a moment ago.
void NoteServed(const Texture& texture);
bool IsUploaded(const Texture& texture);
void Forget(const Texture& texture);

}  // namespace TextureBudget
