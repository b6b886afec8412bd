#include "game/ads/Quietly.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace {

// A broken piece of the advert kit costs only its call, but the log says what it was; the game's own fatal errors
// still end the game.
TEST(Quietly, SkipsAFailedCallWithALineThatSaysWhy) {
    std::string heard;
    Log::SetObserver([&](Log::Level, std::string_view text) { heard += text; });
    Quietly([] { throw std::runtime_error("no banner network"); });
    Log::SetObserver({});
    EXPECT_THAT(heard, testing::HasSubstr("no banner network"));
    EXPECT_THROW(Quietly([] { throw FatalError("broken asset"); }), FatalError);
}

}  // namespace
