/*
 * Draws each monster at 24 pixels and checks that it fills enough of the picture, matches no other
 * and logs no errors.
 */
#include "art/monsters/MonsterArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "game/persistence/InventoryBase.h"

TEST(MonsterArtTest, EveryMonsterIsDrawnWithoutMistakesAndUnlikeAnyOther) {
    constexpr int kPixels = 24;
    // The error count is shared by the whole process, so only its growth during this test matters.
    const auto errorsBefore = Log::ErrorCount();
    std::map<std::string, std::string> owners;
    for (const MonsterData* monster : art::EveryMonster()) {
        const Bitmap picture = art::MonsterPicture(monster->MonsterType, kPixels).texture->ToBitmap();
        const auto covered = std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.a > 200; });
        // 24 * 24 / 12 asks for more than 48 nearly opaque pixels.
        EXPECT_GT(covered, kPixels * kPixels / 12) << monster->Name;
        // The encoded bytes serve as the key, so a failed insert means an identical picture and
        // hands back the monster that had it first.
        const auto [owner, isNew] = owners.emplace(picture.EncodePng(), monster->Name);
        EXPECT_TRUE(isNew) << monster->Name << " looks like " << owner->second;
    }
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}
