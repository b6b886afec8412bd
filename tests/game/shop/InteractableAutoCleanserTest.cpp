/*
 * Loads an auto cleanser from a save record and checks how it uses up its cans, limits them and
 * gives them back. Load takes the fills and the can count separately, so that a test can make them
 * disagree. Fills reads the cans back in sorted order, so the order of storage does not matter.
 * Spray is called directly except in the last test, where passing time must not bring one about.
 */
#include "game/shop/InteractableAutoCleanser.h"

#include "engine/ui/Image.h"
#include "game/shop/AutoCleanserStatusUI.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"
#include "scenes/screens/CleanserStatus.h"
#include "tests/support/ShopFloorTest.h"

namespace {

class CleanserTest : public ShopFloorTest {
protected:
    /// Switched on, and with room for two cans.
    static InteractableAutoCleanser& Load(std::vector<float> fills, int count) {
        auto& cleanser = Place<InteractableAutoCleanser>(EObjectType::AutoCleanser1);
        cleanser.LoadData({{}, false, true, count, std::move(fills)});
        return cleanser;
    }

    static std::vector<float> Fills(const InteractableAutoCleanser& cleanser) {
        std::vector<float> fills;
        for (const Item* can : cleanser.GetStoredItemList()) fills.push_back(can->GetContentFill());
        std::ranges::sort(fills);
        return fills;
    }
};

TEST_F(CleanserTest, ItUsesUpTheEmptiestCanFirstAndAFreshOneLastsTwentySprays) {
    // Twenty sprays to a can make 0.05 each, so 0.08 goes to 0.03 and then to nothing. What the
    // second spray lacks must not be taken from the full can, which is expected at exactly 1.
    InteractableAutoCleanser& cleanser = Load({1, 0.08f}, 2);
    for (int i = 0; i < 2; ++i) cleanser.Spray();
    EXPECT_EQ(Fills(cleanser), std::vector{1.f});
    // Tests both sides of the limit: something must be left after 19 sprays, and the twentieth
    // must remove the can, whatever rounding the subtractions have gathered.
    for (int i = 0; i < 19; ++i) cleanser.Spray();
    EXPECT_FALSE(cleanser.IsNeedRefill());
    cleanser.Spray();
    EXPECT_TRUE(cleanser.IsNeedRefill());
    EXPECT_EQ(cleanser.GetItemCount(), 0);
}

TEST_F(CleanserTest, ARecordIsHeldToWhatTheCleanserHasRoomFor) {
    struct Case {
        std::vector<float> saved;
        int count;
        std::vector<float> loaded;
    };
    // Two cans at most are loaded, and a fill of 7 is cut to 1. A count above the list adds no
    // cans and a negative one loads none, while fills that are zero, negative or not a number are
    // dropped.
    const Case cases[] = {{{0.5f, 7, 1, 1}, 4, {0.5f, 1}},
                          {{0.5f}, 900, {0.5f}},
                          {{1}, -3, {}},
                          {{0, -1}, 2, {}},
                          {{NAN, 0.25f}, 2, {0.25f}}};
    for (const Case& c : cases) {
        const InteractableAutoCleanser& cleanser = Load(c.saved, c.count);
        EXPECT_EQ(Fills(cleanser), c.loaded) << c.count;
        EXPECT_EQ(cleanser.IsNeedRefill(), c.loaded.empty());
    }
}

TEST_F(CleanserTest, EmptyCansCannotBlockIt) {
    InteractableAutoCleanser& cleanser = Load({}, 0);
    for (int i = 0; i < 2; ++i) {
        Item* can = ItemSpawnManager::GetItem(&cleanser.GetNode(), EItemType::Deodorant);
        // Emptied before it is added, so the two cans take both places without holding anything to
        // spray.
        can->SetContentFill(0);
        cleanser.AddItem(can, true);
    }
    EXPECT_TRUE(cleanser.HasEnoughSlot());
}

TEST_F(CleanserTest, ItsCansOutliveItInThePool) {
    InteractableAutoCleanser& cleanser = Load({1}, 1);
    // The reference is kept to tell whether the can still exists once its cleanser is gone. It
    // must, but switched off.
    const Ref<Item> can = cleanser.GetFirstItem();
    cleanser.OnDestroyed();
    Step();
    ASSERT_TRUE(can);
    EXPECT_FALSE(can->GetNode().IsActive());
}

TEST_F(CleanserTest, WithoutACooldownItNeverSpraysAndItsRingIsEmpty) {
    {
        const BuildScope scope;
        scenes::BuildCleanserStatus(Node::Create("Panels"));
    }
    Step();
    InteractableAutoCleanser& cleanser = Load({1}, 1);
    // A cooldown of 0 must not mean a spray in each frame, and the ring, which shows a share of
    // that time, has to stay at 0 instead of dividing by it.
    cleanser.m_CooldownTime = 0;
    cleanser.OnRaycasted();
    StepSeconds(1);
    EXPECT_EQ(Fills(cleanser), std::vector{1.f});
    EXPECT_TRUE(AutoCleanserStatusUI::Find()->m_TurnOnText->IsActiveInHierarchy());
    EXPECT_EQ(AutoCleanserStatusUI::Find()->m_TimerFillBar->FillAmount(), 0);
}

}  // namespace
