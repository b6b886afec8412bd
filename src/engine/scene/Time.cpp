/*
 * Advances both clocks once per frame and counts the frames since the scene began.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace Time {
namespace {

float delta = 0, realDelta = 0, timeScale = 1;
double now = 0, realNow = 0;
int64_t frame = 0;

constexpr int kFramesInARow = 3;
constexpr int kFramesAtAnyPace = 20;
int framesInARow = 0, framesAtAnyPace = 0;

}  // namespace

float Delta() { return delta; }
float RealDelta() { return realDelta; }
double Now() { return now; }
double RealNow() { return realNow; }
int64_t Frame() { return frame; }
float Scale() { return timeScale; }
void SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

bool IsSceneShown() { return framesInARow >= kFramesInARow || framesAtAnyPace >= kFramesAtAnyPace; }

void BeginScene() { framesInARow = framesAtAnyPace = 0; }

void BeginFrame(float realSeconds) {
    // One overlong frame restarts this count but not the other.
    framesInARow = realSeconds <= kLongestFrame ? framesInARow + 1 : 0;
    ++framesAtAnyPace;
    // A stall moves the clocks by a third of a second at most: after 2 s at scale 0.5, real time
    // gains 1/3 s and game time 1/6 s.
    realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = realDelta * timeScale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

}  // namespace Time
