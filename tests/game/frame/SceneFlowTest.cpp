/*
 * Runs the real title and shop scenes through saving, loading, quitting and starting anew. Money
 * serves as the marker: a case saves a known amount to a slot, loads, and reads the amount back.
 * Loading spreads over many frames, so a case steps until the loading screens are gone before it
 * looks at the result, except where it wants to catch the load half way.
 */
#include "engine/scene/Scenes.h"
#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/GameInstance.h"
#include "game/frame/LoadingScreen.h"
#include "game/frame/TitleScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CSaveLoad.h"
#include "game/shop/ShelfManager.h"
#include "scenes/Scenes.h"
#include "tests/support/SceneTest.h"

namespace {

// The real scenes, beginning in a new shop.
class SceneFlowTest : public SceneTest {
protected:
    SceneFlowTest() {
        // Static state outlives a case, so the flag is cleared before the scenes start again.
        CGameManager::m_InitLoaded = false;
        scenes::Start(kShopScene);
        StepUntilShown();
    }

    static CGameManager& Game() { return *CGameManager::Instance(); }

    static void StepUntilShown() {
        // Either screen may still be up while the other is gone, so both have to be down. The
        // limit of 1000 frames turns a load that hangs into a failing test instead of an endless
        // one.
        for (int i = 0; i < 1000 && (LoadingScreen::IsBusy() || DoLoading::Instance->IsShown()); ++i) Step();
    }

    static void SaveWithMoney(int slot, float money) {
        CPlayerData::m_CoinAmount = money;
        ASSERT_TRUE(Game().SaveShop(slot));
    }

    static void BeginLoading(int slot) {
        // The slot travels through this field and has to be set before the load begins; the second
        // argument below is the same for every slot.
        Game().m_CurrentSaveLoadSlotSelectedIndex = slot;
        Game().LoadMainLevelAsync(kShopScene, 0);
    }

    static float MoneyAfterLoading(int slot) {
        BeginLoading(slot);
        StepUntilShown();
        EXPECT_TRUE(GameInstance::m_FinishedSavefileLoading);
        return CPlayerData::m_CoinAmount;
    }
};

TEST_F(SceneFlowTest, ASlotLoadsFromThePausedShop) {
    SaveWithMoney(2, 222);
    // Changes the money after saving, so 222 can only come from the saved slot.
    CPlayerData::m_CoinAmount = 5;
    // With time at a standstill, a load that waited for scaled time would never end. It must also
    // set the scale back to 1.
    Time::SetScale(0);
    EXPECT_EQ(MoneyAfterLoading(2), 222);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneFlowTest, ContinueLoadsTheAutoSaveWhicheverSlotWasUsedLast) {
    SaveWithMoney(0, 111);
    // Slot 2 is written last, yet continuing has to pick the auto save in slot 0.
    SaveWithMoney(2, 222);
    Game().LoadMainLevelAsync(kTitleScene, CGameManager::kNewGame);
    StepUntilShown();
    // There is no shop on the title screen, and saving there would replace the good auto save.
    EXPECT_FALSE(Game().SaveShop(0));
    FindComponent<TitleScreen>()->OnPressLoadGame();
    FindComponent<TitleScreen>()->OnPressConfirmOverwrite();
    StepUntilShown();
    EXPECT_EQ(CPlayerData::m_CoinAmount, 111);
}

TEST_F(SceneFlowTest, QuittingSavesTheLayoutAsItIsNow) {
    // With the list emptied first, any object found in the file must have been gathered from the
    // shop during the quit.
    CPlayerData::m_InteractableObjectSaveDataList.clear();
    Game().WhenQuitting();
    ASSERT_TRUE(CSaveLoad::Load(0));
    EXPECT_FALSE(CSaveLoad::m_SavedGame->m_InteractableObjectSaveDataList.value().empty());
}

TEST_F(SceneFlowTest, NothingIsSavedWhileASecondLoadIsUnderWay) {
    SaveWithMoney(0, 111);
    // The reference turns empty when the first shop is destroyed, so the loop below stops in the
    // middle of the load, with the old shop gone. A save at that point must be refused.
    const Ref<ShelfManager> firstShop = ShelfManager::Find();
    BeginLoading(0);
    for (int i = 0; i < 1000 && firstShop; ++i) Step();
    EXPECT_FALSE(Game().SaveShop(0));
    StepUntilShown();
    EXPECT_TRUE(Game().SaveShop(0));
}

TEST_F(SceneFlowTest, ALoadingErrorBlocksSavingUntilANewGame) {
    GameInstance::m_HasLoadingError = true;
    EXPECT_FALSE(Game().SaveShop(0));
    // A new game does not build on the data that failed to load, so it lifts the block.
    Game().LoadMainLevelAsync(kShopScene, CGameManager::kNewGame);
    StepUntilShown();
    EXPECT_TRUE(Game().SaveShop(0));
}

}  // namespace
