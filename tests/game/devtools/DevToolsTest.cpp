/*
 * Exercises the developer helpers one by one: an object pool, a path follower, picture export,
 * login data and the arena table. The pool and the follower need frames to pass and are stepped
 * through a scene. The others are called directly and judged by what they return, write or throw.
 */
#include "engine/nav/Seeker.h"
#include "engine/render/Texture.h"
#include "game/devtools/Logins.h"
#include "game/devtools/PoolingManager.h"
#include "game/devtools/ProgressionData.h"
#include "game/devtools/Screenshot.h"
#include "game/devtools/SeekerTest.h"
#include "tests/support/SceneTest.h"

using DevToolsTest = SceneTest;

TEST_F(DevToolsTest, AnExhaustedPoolHandsOutOnlyAReturnedCopyWhichForgetsItsTarget) {
    // The template hands back the node it is given, so the pooled copies are bare nodes and need
    // no effect assets.
    Node::Create("Pool").Add<PoolingManager>().m_PoolFXDataAsset.m_ExplosionFXTemplate = [](Node& node) -> Node& {
        return node;
    };
    StepSeconds(0.2f);
    const auto take = [](Node* target = nullptr) {
        return PoolingManager::ActivateObject(PoolObjectType::explosionFX, {1, 2, 3}, Yaw(0), target);
    };
    EXPECT_FALSE(PoolingManager::ActivateObject(PoolObjectType::none, {}, Yaw(0)));
    // Nine copies here and one with a target below make ten, which uses up the pool; the eleventh
    // request gets nothing.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(take());
    // The copy is asked for at (1, 2, 3) but follows its target, so one frame later it stands at
    // (7, 0, 0).
    Node* last = take(&WorldRoot().AddChild("Target", {7, 0, 0}));
    ASSERT_TRUE(last);
    EXPECT_FALSE(take());
    Step();
    EXPECT_EQ(last->Position(), Vec3(7, 0, 0));

    // A returned copy is parked far away. As the other nine are still out, the next request must
    // yield this same node, and its staying at (1, 2, 3) after a frame shows that the old target
    // was dropped.
    PoolingManager::DeactivateObject(*last);
    EXPECT_EQ(last->Position(), Vec3(9999, 9999, 0));
    EXPECT_EQ(take(), last);
    Step();
    EXPECT_EQ(last->Position(), Vec3(1, 2, 3));
}

TEST_F(DevToolsTest, TheMoverKeepsItsPathWhenANewOneFails) {
    Node& node = Node::Create("Mover");
    node.Add<Seeker>();
    auto& mover = node.Add<SeekerTest>();
    mover.targetPosition = Node::Create("Target");
    // The path is handed in directly, 10 units along x. Two frames cover 4 units of it, and the
    // failed requests made meanwhile must neither stop the mover nor clear this path.
    mover.OnPathComplete({{{0, 0, 0}, {10, 0, 0}}});
    Step(2);  // there is no ground, so its own requests fail
    EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
    StepSeconds(1);
    EXPECT_EQ(node.Position(), Vec3(10, 0, 0));
    EXPECT_TRUE(mover.reachedEndOfPath);
}

TEST_F(DevToolsTest, TheGalleryKeepsOlderPicturesAndPassesFailuresOn) {
    const TexturePtr picture = Texture::FromBitmap(Bitmap(3, 2));
    const std::string first = Screenshot::SaveImageToGallery(*picture, "Name", "");
    // The same name must lead to a second path. The first file is decoded afterwards to show that
    // it still holds the picture of width 3.
    EXPECT_NE(Screenshot::SaveImageToGallery(*picture, "Name", ""), first);
    EXPECT_EQ(Bitmap::Decode(Files::Read(first).value()).value().Width(), 3);
    // Here "Name.png" is used as a folder; the failure has to reach the caller as an exception.
    EXPECT_THROW(Screenshot::SaveImageToGallery(*picture, "Name.png/Inside", ""), std::runtime_error);
}

TEST_F(DevToolsTest, TheLoginComesFromTheDeploymentAndShipsEmpty) {
    const Files::Path file = Files::DataFolder() / "deployment.json";
    Files::Write(file, R"({"login": {"username": "name", "password": "word"}})");
    Deployment::Load(file);
    // The values are taken when the object is made: it still holds them after the next line has
    // loaded the shipped deployment.
    const Credentails::Logins set;
    Deployment::Load();
    const Credentails::Logins shipped;
    EXPECT_EQ(set.Username + "," + set.Password, "name,word");
    EXPECT_EQ(shipped.Username + shipped.Password, "");
}

TEST_F(DevToolsTest, ArenasGoByRankOnceTheTutorialIsOver) {
    ProgressionDataAsset table;
    table.m_TutorialArenaData.m_UnlockMMR = 1;
    table.m_ProgressionArenaDataList.emplace_back().m_UnlockMMR = 2;
    // Rank 0 means the tutorial arena until the tutorial is over, and the first list entry from
    // then on. With one entry in the list, ranks -1 and 1 both fall outside it and give data that
    // unlocks at 0.
    EXPECT_EQ(table.GetProgressionData(0, false).m_UnlockMMR, 1);
    EXPECT_EQ(table.GetProgressionData(0, true).m_UnlockMMR, 2);
    for (int rank : {-1, 1}) EXPECT_EQ(table.GetProgressionData(rank, true).m_UnlockMMR, 0);
    // The number shown is the rank plus one, and -1 stands for the beginner arena.
    EXPECT_EQ(table.m_EmptyData.GetArenaNumberText(-1), "Beginner Arena");
    EXPECT_EQ(table.m_EmptyData.GetArenaNumberText(0), "Arena 1");
}
