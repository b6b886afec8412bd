#include "art/figures/Figure.h"

#include "art/figures/FigureMotion.h"
#include "engine/anim/Animator.h"
#include "engine/render/JointedRenderer.h"
#include "tests/support/SceneTest.h"

namespace {

class FigureTest : public SceneTest {
protected:
    art::Figure Dressed(bool isFemale = false) {
        const art::Look look = art::RandomLook(m_Random, isFemale);
        const art::Figure figure = art::BuildFigure(Node::Create("Person"), look.body);
        art::Dress(figure, look);
        return figure;
    }

    static const Mesh& Posed(const art::Figure& figure) {
        figure.renderer->Pose();
        return *figure.renderer->mesh;
    }

    RandomSource m_Random;
};

TEST_F(FigureTest, AnyoneStandsOnTheFloorAsOneSmallMesh) {
    for (int i = 0; i < 60; ++i) {
        const Mesh& mesh = Posed(Dressed(i % 2));
        EXPECT_LE(mesh.TriangleCount(), 1000);
        EXPECT_EQ(mesh.SubMeshes().size(), 1u);
        EXPECT_NEAR(mesh.Bounds().min.y, 0, 0.02f);
        EXPECT_NEAR(mesh.Bounds().max.y, 1.75f, 0.1f);
    }
}

TEST_F(FigureTest, TheMeshFollowsTheJointsAndThePartsThatAreShown) {
    const art::Figure figure = Dressed();
    const int plain = Posed(figure).TriangleCount();
    Node& apron = art::AddApron(figure, art::kTeal);
    EXPECT_GT(Posed(figure).TriangleCount(), plain);
    apron.SetActive(false);
    EXPECT_EQ(Posed(figure).TriangleCount(), plain);

    figure.animator->SetBool("HandingOverCash", true);
    StepSeconds(1);
    EXPECT_LT(Distance(figure.handR->ToWorld({0, -0.08f, 0}), art::kPaymentGrip), 0.05f);
    EXPECT_NEAR(Posed(figure).Bounds().max.z, art::kPaymentGrip.z, 0.06f);
}

TEST_F(FigureTest, EveryParameterStartsItsMotionAndLetsGoAgain) {
    Animator& animator = *Dressed().animator;
    const std::pair<const char*, const char*> kCases[] = {
        {"MoveSpeed", "Walk"},         {"HoldingBag", "CarryBag"}, {"HandingOverCash", "HoldOutPayment"},
        {"IsHoldingBox", "CarryBox"},  {"IsSitting", "Sit"},       {"IsPlaying", "PlayCards"},
        {"IsBeingSprayed", "Flinch"},  {"GrabItem", "GrabItem"},   {"ScanItem", "ScanItem"},
        {"PlayGameEmote", "SlamCard"}, {"ShakeHead", "ShakeHead"}};
    animator.SetInteger("RandomPlayIndex", 3);
    for (const auto& [parameter, state] : kCases) {
        animator.SetFloat(parameter, 1);
        Step(2);
        EXPECT_TRUE(animator.IsInState(state)) << parameter;
        animator.SetFloat(parameter, 0);
        StepSeconds(2);
        EXPECT_FALSE(animator.IsInState(state)) << parameter;
    }
}

}  // namespace
