/*
 * Checks the jointed figures: their size and cost, how the mesh follows joints and shown parts,
 * the plainer mesh for distance, and the animator's states. The fixture dresses a random figure,
 * steps the scene so that its animator moves the joints, and then reads the mesh in one of two
 * ways. Posed asks the renderer for its mesh directly, while EyeAt stands in for a camera and
 * keeps what Submit sends it.
 */
#include "art/figures/Figure.h"

#include "art/figures/FigureMotion.h"
#include "engine/anim/Animator.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/RenderView.h"
#include "tests/support/SceneTest.h"

namespace {

// Keeps the mesh that a figure sends, as a camera at that place would get it.
class EyeAt final : public RenderView {
public:
    explicit EyeAt(Vec3 place) : m_Place(place) {}

    // Nothing is culled, so a missing mesh can't be put down to the direction of view.
    bool Sees(Vec3, float) const override { return true; }
    Vec3 Eye() const override { return m_Place; }
    Quat EyeRotation() const override { return {1, 0, 0, 0}; }
    void Add(const DrawList&, const Mat4&, const WorldDrawOptions&) override {}
    // Keeps the address of the latest mesh without owning it. It stays null if the figure submits
    // none.
    void Add(Mesh& mesh, std::span<const MaterialPtr>, const Mat4&, const MeshDrawOptions&) override { sent = &mesh; }

    const Mesh* sent = nullptr;

private:
    Vec3 m_Place;
};

class FigureTest : public SceneTest {
protected:
    // The body goes into the build and the rest of the look is put on afterwards, so both calls
    // must get the same look.
    art::Figure Dressed(bool isFemale = false) {
        const art::Look look = art::RandomLook(m_Random, isFemale);
        const art::Figure figure = art::BuildFigure(Node::Create("Person"), look.body);
        art::Dress(figure, look);
        return figure;
    }

    static const Mesh& Posed(const art::Figure& figure) {
        // Pose comes first because the mesh would otherwise still show the joints as they were at
        // the last pose.
        figure.renderer->Pose();
        return *figure.renderer->mesh;
    }

    RandomSource m_Random;
};

TEST_F(FigureTest, AnyoneStandsOnTheFloorAsOneSmallMesh) {
    // The parity of i switches between the two kinds of body, which gives 30 of each. Soles may be
    // 2 cm off the floor, and the top must lie between 1.65 and 1.85.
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
    // Hiding the apron must bring back exactly the earlier count, so hidden parts may leave no
    // triangles in the mesh.
    apron.SetActive(false);
    EXPECT_EQ(Posed(figure).TriangleCount(), plain);

    figure.animator->SetBool("HandingOverCash", true);
    StepSeconds(1);
    // The grip is measured 8 cm below the hand's joint. The next check wants the foremost point of
    // the whole mesh near the same depth, which shows that the mesh moved with the joint.
    EXPECT_LT(Distance(figure.handR->ToWorld({0, -0.08f, 0}), art::kPaymentGrip), 0.05f);
    EXPECT_NEAR(Posed(figure).Bounds().max.z, art::kPaymentGrip.z, 0.06f);
}

TEST_F(FigureTest, AFarFigureIsPlainerInTheSameShapeAndPose) {
    const art::Figure figure = Dressed();
    figure.animator->SetBool("HandingOverCash", true);
    StepSeconds(1);
    const auto seenFrom = [&](float metres) {
        EyeAt eye({0, 1.6f, metres});
        figure.renderer->Submit(eye);
        return eye.sent;
    };
    const Mesh* near = seenFrom(2);
    const Mesh* far = seenFrom(20);
    ASSERT_TRUE(near && far);
    // Multiplying first keeps the integer division exact enough: 990 triangles allow fewer than
    // 940. The strict comparison also fails if both distances get the same mesh.
    EXPECT_LT(far->TriangleCount(), near->TriangleCount() * 19 / 20);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far->Bounds().min[axis], near->Bounds().min[axis], 0.03f);
        EXPECT_NEAR(far->Bounds().max[axis], near->Bounds().max[axis], 0.03f);
    }
    // Compares addresses: on coming close again the figure must send the same mesh object as
    // before.
    EXPECT_EQ(seenFrom(2), near);
}

TEST_F(FigureTest, EveryParameterStartsItsMotionAndLetsGoAgain) {
    Animator& animator = *Dressed().animator;
    const std::pair<const char*, const char*> kCases[] = {
        {"MoveSpeed", "Walk"},         {"HoldingBag", "CarryBag"}, {"HandingOverCash", "HoldOutPayment"},
        {"IsHoldingBox", "CarryBox"},  {"IsSitting", "Sit"},       {"IsPlaying", "PlayCards"},
        {"IsBeingSprayed", "Flinch"},  {"GrabItem", "GrabItem"},   {"ScanItem", "ScanItem"},
        {"PlayGameEmote", "SlamCard"}, {"ShakeHead", "ShakeHead"}};
    animator.SetInteger("RandomPlayIndex", 3);
    // One animator goes through the whole table, so each state has to end before the next case
    // starts. SetFloat with 1 and 0 drives switches and one-shot motions alike, and the two
    // seconds leave time for a one-shot to finish and blend out.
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
