/*
 * Checks the texts and particles that pop up over the game in a scene holding a player rig and the
 * popups. Each test triggers a popup through static calls, steps the scene and reads the pooled
 * nodes back. The particle test fills the shared manager's lists itself, where one index ties a
 * particle to its delay.
 */
#include "scenes/screens/Popups.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/PricePopupSpawner.h"
#include "game/management/UIParticleManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "scenes/shop/PlayerRig.h"
#include "tests/support/SceneTest.h"

namespace {

class PopupsTest : public SceneTest {
protected:
    PopupsTest() {
        // Static player data outlives a single test, so the index is set before the scene is
        // built.
        CPlayerData::m_TutorialIndex = 0;
        const BuildScope scope;
        Node& root = Node::Create("Scene");
        scenes::BuildPlayerRig(root);
        scenes::BuildPopups(root);
    }

    static int RefusalsShown() {
        return int(std::ranges::count_if(NotEnoughResourceTextPopup::Find()->m_ShowTextGameObjectList,
                                         [](const Node* slot) { return slot->IsActive(); }));
    }
};

TEST_F(PopupsTest, ARefusalIsNotRepeatedUntilAnotherComesOrItHasGone) {
    using enum ENotEnoughResourceText;
    // Of the four calls the second is dropped because it repeats the one before. The last shows
    // again since HandFull came between, which makes 3.
    for (const auto refusal : {Money, Money, HandFull, Money}) NotEnoughResourceTextPopup::ShowText(refusal);
    EXPECT_EQ(RefusalsShown(), 3);
    StepSeconds(2.1f);
    EXPECT_EQ(RefusalsShown(), 0);
    NotEnoughResourceTextPopup::ShowText(Money);
    EXPECT_EQ(RefusalsShown(), 1);
}

TEST_F(PopupsTest, AWorldPopupFollowsItsNodeAndGoesWithIt) {
    const PricePopupUI& popup = *PricePopupSpawner::Find()->m_PricePopupList.front();
    Node& customer = Node::Create("Customer");
    PricePopupSpawner::ShowPricePopup(2.5f, 1.8f, &customer);
    // Moved after the popup was requested, so the position check proves following and not just
    // placement.
    customer.SetPosition({3, 0, 1});
    Step();
    EXPECT_EQ(popup.m_Text->Text(), "+2.50");
    EXPECT_EQ(popup.GetNode().Position(), Vec3(3, 1.8f, 1));

    customer.Destroy();
    Step(2);
    EXPECT_FALSE(popup.GetNode().IsActive());

    // The popup is free again by now, so only UI mode can keep it hidden.
    InteractionPlayerController::Find()->EnterUIMode();
    PricePopupSpawner::ShowTextPopup("Hello", 1.8f, &Node::Create("Another"));
    EXPECT_FALSE(popup.GetNode().IsActive());
}

TEST_F(PopupsTest, OnlyAParticleThatWasMovedIsPutBack) {
    Node& effect = Node::Create("Effect");
    effect.SetPosition({1, 2, 3});
    UIParticleManager& manager = *UIParticleManager::Instance();
    manager.m_Camera = Node::Create("Camera");
    manager.m_ParticleList = {effect.Add<ParticleEmitter>()};
    manager.m_DeactivateTimeList = {0.5f};

    UIParticleManager::SpawnParticle(0);
    StepSeconds(0.6f);
    EXPECT_FALSE(manager.m_Camera->IsActive());
    // The offset of 4 lifts the effect from y 2 to 6. Once the delay of 0.5 s has passed it must
    // be back at 2.
    UIParticleManager::SpawnParticleMove(0, {0, 4, 0}, 0);
    Step();
    EXPECT_EQ(effect.Position(), Vec3(1, 6, 3));
    StepSeconds(0.6f);
    EXPECT_EQ(effect.Position(), Vec3(1, 2, 3));
}

}  // namespace
