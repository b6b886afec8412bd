/*
 * Builds small scenes in front of a camera, renders them into an offscreen window and judges them
 * by captured pixels or by the counts of the last frame. Most checks go through Seen, which
 * projects a world point to a pixel and captures a picture for it; counts come from
 * Renderer::LastFrame() and so belong to the latest frame drawn. Quality, environment, window and
 * screen size are global, which is why the fixture sets them up before a test and puts them back
 * after it. Tests of pictures that take several frames to get ready drive TextureBudget and
 * Texture::Prepare themselves.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderView.h"
#include "engine/render/Studio.h"
#include "engine/render/gl/TextureBudget.h"
#include "tests/support/SceneTest.h"

#include <future>
#include <thread>

namespace {

constexpr Vec2i kSize{160, 120};
// Channels of 0 and 1 pass through eight bits unchanged, so unlit surfaces can be compared
// exactly.
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Submits the same list for each frame, placed by its node, so a test fills the list once and then
// just draws.
struct Sign : Drawable {
    void Submit(RenderView& view) override { view.Add(list, GetNode().WorldMatrix(), {.node = &GetNode()}); }

    DrawList list;
};

// Red above, blue below.
Bitmap FlagBitmap() {
    // Row 0 is the top: the red half covers rows 0 to 3, and rows 4 to 7 stay blue.
    Bitmap bitmap(8, 8, Pixel::From(kBlue));
    bitmap.Blit(Bitmap(8, 4, Pixel::From(kRed)), 0, 0);
    return bitmap;
}

// Without smoothing or smaller levels, red and blue do not mix where they meet, so a sample is
// exactly one or the other.
TexturePtr Flag() { return Texture::FromBitmap(FlagBitmap(), {.mipmaps = false, .smooth = false}); }

// A camera at the origin that looks along +z at a black background.
class RendererTest : public SceneTest {
protected:
    RendererTest() {
        Window::OpenOffscreen(kSize);
        Renderer::Quality() = {};
        Environment::Current() = {};
        // Black stands for "nothing was drawn here" in the checks below.
        m_Camera.background = kBlack;
    }

    // What is global outlives the fixture, so a setting left behind would change the pictures of
    // later tests.
    ~RendererTest() override {
        Renderer::Quality() = {};
        Environment::Current() = {};
        Window::Close();
        Screen::SetSize(m_ScreenBefore);
    }

    // The size is the edge lengths of the box, centred on the position. A box of size 1 at z 4 has
    // its front at z 3.5, which is why the tests sample points there.
    static MeshRenderer& Box(Vec3 position, Vec3 size, MaterialPtr material = Material::Default()) {
        Node& node = WorldRoot().AddChild("Box", position);
        node.SetLocalScale(size);
        return node.Add<MeshRenderer>(Mesh::Cube(), std::move(material));
    }

    // Returns the colour in front at that pixel, even if it belongs to something nearer than the
    // point. Screen points count y from the bottom and bitmap rows from the top, so y 0 is read
    // from row 119. The point must lie within the view. Each call captures anew, so changes made
    // since the last one show.
    Color Seen(Vec3 point) const {
        const Vec3 place = m_Camera.WorldToScreenPoint(point);
        return Renderer::Capture().At(int(place.x), kSize.y - 1 - int(place.y)).ToColor();
    }

    // Frame after frame, as the painter threads get on with it, until the picture is ready or a few seconds are gone.
    static bool PrepareAsFramesGoBy(Texture& texture) {
        // The sleep gives the painter threads time; the bound turns a picture that never gets
        // ready into a failed check instead of a hang.
        for (int frame = 0; frame < 5000; ++frame) {
            TextureBudget::BeginFrame(false);
            if (texture.Prepare()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Matches whole pixels including alpha, so blended edge pixels are not counted.
    static int CountPixels(Color color) {
        const Bitmap picture = Renderer::Capture();
        return int(std::ranges::count(picture.Pixels(), Pixel::From(color)));
    }

    // Members are initialised before the constructor's body opens the window, so this still holds
    // the earlier size for the destructor to restore.
    const Vec2i m_ScreenBefore = Screen::Size();
    Camera& m_Camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, ThingsShowWhereTheCameraSaysAndTheRightWayUp) {
    m_Camera.GetNode().SetPose({1, 2, 0}, Euler(10, 20, 0));
    Box({3, 2, 4}, Vec3(1), Material::Unlit(kWhite, Flag()));
    EXPECT_EQ(Seen({3, 2.3f, 3.5f}), kRed);
    EXPECT_EQ(Seen({3, 1.7f, 3.5f}), kBlue);
    // The box begins at x 2.5, so this point lies beside it.
    EXPECT_EQ(Seen({1.5f, 2, 4}), kBlack);

    const Ray ray = m_Camera.ScreenPointToRay(Vec2(m_Camera.WorldToScreenPoint({3, 2, 4})));
    EXPECT_LT(Angle(ray.direction, Vec3(3, 2, 4) - ray.origin), 0.1f);
}

TEST_F(RendererTest, OnlyFrontsShowAlsoInAMirroredNode) {
    Node& node = WorldRoot().AddChild("Quad", {0, 0, 2});
    node.Add<MeshRenderer>(Mesh::Quad(), Material::Unlit(kGreen));
    EXPECT_EQ(Seen({0, 0, 2}), kGreen);
    // A negative scale reverses the winding of the triangles on screen, so culling has to allow
    // for it or the front would vanish. The half turn below then shows the true back.
    node.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen({0, 0, 2}), kGreen);
    node.SetLocalRotation(Yaw(180));
    EXPECT_EQ(Seen({0, 0, 2}), kBlack);
}

TEST_F(RendererTest, EqualGoodsShareOneCallAndUnseenOnesCostNothing) {
    for (int i = 0; i < 100; ++i) Box({i % 10 * 0.2f - 1, i / 10 * 0.2f - 1, 4}, Vec3(0.15f));
    // Three boxes that must add nothing: one behind the camera, one 4 away with a limit of 3, and
    // one that is inactive.
    Box({0, 0, -4}, Vec3(0.15f));
    Box({0, 0, 4}, Vec3(0.15f)).maxDistance = 3;
    Box({0, 0, 4}, Vec3(0.15f)).GetNode().SetActive(false);
    Renderer::DrawFrame(kSize.x, kSize.y);
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    // Of each box, only the three faces that can face the eye.
    EXPECT_EQ(Renderer::LastFrame().triangles, 600);
}

// Enough of them that several threads share the work, and each change comes in the frame after it is made.
TEST_F(RendererTest, AmongManyThingsWhatMovedChangedOrHidShowsSoInTheNextFrame) {
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 300; ++i) {
        boxes.push_back(
            &Box({float(i % 20) * 0.2f - 2, float(i / 20) * 0.2f - 1.5f, 4}, Vec3(0.15f), Material::Unlit(kWhite)));
    }
    // The bottom row holds boxes 0 to 19 at x = i * 0.2 - 2, so box 10 is at 0, box 11 at 0.2 and
    // so on to box 15 at 1, which is left alone. The gap lies between columns and between rows, so
    // it is black until box 10 moves there.
    const Vec3 gap(0.1f, 0, 4), moved(0, -1.5f, 4), repainted(0.2f, -1.5f, 4), tinted(0.4f, -1.5f, 4),
        hidden(0.6f, -1.5f, 4), emptied(0.8f, -1.5f, 4), still(1, -1.5f, 4);
    EXPECT_EQ(Seen(gap), kBlack);
    EXPECT_EQ(Seen(moved), kWhite);

    boxes[10]->GetNode().SetLocalPosition(gap);
    boxes[11]->SetMaterial(Material::Unlit(kRed));
    boxes[12]->tint = kBlue;
    boxes[13]->GetNode().SetActive(false);
    boxes[14]->mesh = nullptr;
    EXPECT_EQ(Seen(gap), kWhite);
    EXPECT_EQ(Seen(moved), kBlack);
    EXPECT_EQ(Seen(repainted), kRed);
    EXPECT_EQ(Seen(tinted), kBlue);
    EXPECT_EQ(Seen(hidden), kBlack);
    EXPECT_EQ(Seen(emptied), kBlack);
    EXPECT_EQ(Seen(still), kWhite);

    // From a side that the boxes have not been seen from.
    m_Camera.GetNode().SetPosition({1.5f, -0.5f, 0.5f});
    // The eye has passed to the right of this box, so another of its sides faces it now. Faces
    // kept from the earlier view would leave a hole.
    EXPECT_EQ(Seen(still), kWhite);
    EXPECT_EQ(Seen(gap), kWhite);
}

TEST_F(RendererTest, LeavingOutTheFacesThatFaceAwayChangesNoPixel) {
    m_Camera.GetNode().SetPose({0.3f, 0.2f, 0}, Euler(5, 10, 0));
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 27; ++i) {
        const Vec3 place(float(i % 3) - 1, float(i / 3 % 3) - 1, float(i / 9) * 0.7f + 1.5f);
        // Varied heights and turns make the set of hidden faces differ from box to box.
        MeshRenderer& box = Box(place, {0.3f, 0.2f + 0.05f * float(i % 4), 0.25f}, Material::Unlit(kWhite, Flag()));
        box.GetNode().SetLocalRotation(Euler(float(i * 37 % 90), float(i * 53), float(i * 11 % 45)));
        boxes.push_back(&box);
    }
    // Its pictures are made on other threads; a capture waits for them, so both frames below draw the same things.
    Renderer::Capture();
    Renderer::DrawFrame(kSize.x, kSize.y);
    const int sent = Renderer::LastFrame().triangles;
    const Bitmap picture = Renderer::Capture();
    for (MeshRenderer* box : boxes) box->dropsHiddenFaces = false;
    Renderer::DrawFrame(kSize.x, kSize.y);
    // From outside, an eye sees at most three of the six sides of a box, 6 of its 12 triangles, so
    // three quarters is a loose bound.
    EXPECT_LT(sent, Renderer::LastFrame().triangles * 3 / 4);
    EXPECT_TRUE(std::ranges::equal(Renderer::Capture().Pixels(), picture.Pixels()));
}

TEST_F(RendererTest, AWallSparesWhatItHidesButGlassAndAnEdgeDoNot) {
    // It runs past the eye, as the walls of a room do.
    MeshRenderer& wall = Box({1, 0, 1}, {0.1f, 20, 8}, Material::Unlit(kRed));
    MeshRenderer& goods = Box({3, 0, 6}, Vec3(0.4f), Material::Unlit(kGreen));
    const auto triangles = [] {
        Renderer::DrawFrame(kSize.x, kSize.y);
        return Renderer::LastFrame().triangles;
    };
    // Six triangles are one box, so the goods were left out; twelve, once the wall is see-through,
    // are both.
    EXPECT_EQ(triangles(), 6);
    wall.GetMaterial()->blend = BlendMode::Transparent;
    EXPECT_EQ(triangles(), 12);

    wall.GetMaterial()->blend = BlendMode::Opaque;
    // Seen from the eye, the wall begins at x/z = 0.95/5 = 0.19, while the left side of the goods
    // runs from 1.09/6.2 = 0.176 to 1.09/5.8 = 0.188. A thin strip stays in view, so the goods
    // must still be drawn.
    goods.GetNode().SetPosition({1.29f, 0, 6});
    EXPECT_GT(CountPixels(kGreen), 0);
}

TEST_F(RendererTest, AnOutlineRingsOnlyTheObjectThatOwnsItsMaterial) {
    const Color outline = Environment::Current().outlineColor = kGreen;
    MeshRenderer& aimed = Box({-1, 0, 4}, Vec3(1));
    Box({1, 0, 4}, Vec3(1));
    // Both boxes start with the default material, so the value goes to a material of the box's
    // own; the other box must stay without a ring.
    aimed.OwnMaterial()->SetFloat("_Outline", 30);
    // The top edge is at y 0.5, so 0.55 is just outside the box, where the ring has to be.
    EXPECT_EQ(Seen({-1, 0.55f, 3.5f}), outline);
    EXPECT_NE(Seen({-1, 0, 3.5f}), outline);
    EXPECT_EQ(Seen({1, 0.55f, 3.5f}), kBlack);

    // A quad is flat and lies at z 4 itself, which is why the points move back from 3.5.
    aimed.mesh = Mesh::Quad();
    EXPECT_EQ(Seen({-1, 0.55f, 4}), outline);
    EXPECT_NE(Seen({-1, 0, 4}), outline);
    m_Camera.drawOutlines = false;
    EXPECT_EQ(CountPixels(outline), 0);
}

TEST_F(RendererTest, WhatIsHeldCoversAWallThatIsNearer) {
    Box({0, 0, 0.5f}, {3, 3, 0.1f}, Material::Unlit(kRed));
    Node& hand = Node::Create("Hand");
    // The box hangs below the hand, so the component added to the parent has to take effect on its
    // child.
    Box({0, 0, 1}, Vec3(0.3f), Material::Unlit(kGreen)).GetNode().SetParent(&hand);
    EXPECT_EQ(Seen({0, 0, 1}), kRed);
    hand.Add<DrawOnTop>();
    EXPECT_EQ(Seen({0, 0, 1}), kGreen);
}

TEST_F(RendererTest, LabelsShareCallsYetKeepTheirOrderInDepth) {
    const TexturePtr letters = Flag();
    const auto label = [&](Vec3 position, Color paper, float side) {
        DrawList& list = WorldRoot().AddChild("Label", position).Add<Sign>().list;
        list.AddRect(Vec2(-side), Vec2(side), paper);
        list.AddSprite(letters, Vec2(0), Vec2(side));
    };
    // Eight labels at slightly different depths, each with a paper and a picture: sixteen pieces,
    // for which two calls are expected below.
    for (int i = 0; i < 8; ++i) label({i * 0.5f - 2, 0, 4 + i * 0.01f}, kWhite, 0.1f);
    // The first frames also made the sheet of thumbnails and painted them, which counts apart.
    int pictureCalls = 0;
    for (int frame = 0; frame < 2; ++frame) {
        Renderer::DrawFrame(kSize.x, kSize.y);
        pictureCalls += Renderer::LastFrame().pictureDrawCalls;
    }
    EXPECT_GT(pictureCalls, 0);
    Renderer::Capture();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 2);
    EXPECT_EQ(Renderer::LastFrame().pictureDrawCalls, 0);

    label({0.25f, 0.25f, 2}, kGreen, 0.4f);
    // On the way to this point the line of sight passes z 2 at {0.025, 0.025}, which is 0.225 from
    // the new label's centre and so within its half side of 0.4. The nearer paper must cover the
    // label behind it although it was added last.
    EXPECT_EQ(Seen({0.05f, 0.05f, 4.04f}), kGreen);
}

TEST_F(RendererTest, TheSunCastsShadowsOnlyWhileTheyAreOn) {
    m_Camera.GetNode().SetPose({0, 6, 0}, Euler(90, 0, 0));
    Box({0, -0.5f, 0}, {20, 1, 20}, Material::Lit(Color{0.5f, 0.5f, 0.5f}));
    Box({-2, 2, 0}, {1, 0.1f, 1});
    // The light falls at 45 degrees towards +x, so the plate at x -2 and height 2 casts its shadow
    // at x 0. The point at x 2 stays in the sun.
    WorldRoot().AddChild("Sun", {}, Euler(45, 90, 0)).Add<Light>(LightType::Sun, kWhite, 1.0f);
    // Taken before a shadow mode is set, as the measure for both modes.
    const float sunny = Seen({0, 0, 0}).r;

    for (ShadowMode mode : {ShadowMode::Hard, ShadowMode::Soft}) {
        Renderer::Quality().shadows = mode;
        EXPECT_LT(Seen({0, 0, 0}).r, sunny - 0.1f);
        EXPECT_NEAR(Seen({2, 0, 0}).r, sunny, 0.01f);
    }
}

TEST_F(RendererTest, AKeptFrameIsSentAgainWholeAndAsItWas) {
    m_Camera.GetNode().SetPose({0, 6, 0}, Euler(90, 0, 0));
    Box({0, -0.5f, 0}, {20, 1, 20}, Material::Lit(Color{0.5f, 0.5f, 0.5f}));
    MeshRenderer& box = Box({-2, 2, 0}, {1, 0.1f, 1});
    // Each box has a colour of its own, so the frame holds several different materials.
    for (int i = 0; i < 6; ++i) Box({float(i) - 2.5f, 0.1f, 2}, Vec3(0.1f), Material::Unlit(Color{0.1f * float(i)}));
    WorldRoot().AddChild("Sun", {}, Euler(45, 90, 0)).Add<Light>(LightType::Sun, kWhite, 1.0f);
    Renderer::SetOverlay([](DrawList& list) { list.AddRect({10, 10}, {40, 20}, kRed); });

    // Must be on before the frame is drawn, or there would be nothing to send again.
    Renderer::KeepFrames(true);
    for (const auto& [shadows, samples] :
         {std::pair{ShadowMode::None, 1}, {ShadowMode::Hard, 1}, {ShadowMode::Soft, 4}}) {
        Renderer::Quality().shadows = shadows;
        Renderer::Quality().samples = samples;
        // The end of the previous round moved the plate away; each round has to start with it in
        // view.
        box.GetNode().SetLocalPosition({-2, 2, 0});
        Renderer::DrawFrame(kSize.x, kSize.y);
        const FrameStats sent = Renderer::LastFrame();
        // What has changed since is not seen.
        box.GetNode().SetLocalPosition({-2, 200, 0});
        Renderer::DrawKeptFrame();
        EXPECT_EQ(Renderer::LastFrame().drawCalls, sent.drawCalls) << int(shadows);
        EXPECT_EQ(Renderer::LastFrame().triangles, sent.triangles) << int(shadows);
    }
    // Switching it off also drops the frame that was kept, so drawing it sends nothing.
    Renderer::KeepFrames(false);
    Renderer::DrawKeptFrame();
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 0);
    // The overlay is global and the fixture does not reset it; left in place, it would be drawn
    // over later tests.
    Renderer::SetOverlay(nullptr);
}

TEST_F(RendererTest, ALampLightsItsRoomAndNotTheStreet) {
    m_Camera.GetNode().SetPose({0, 6, 0}, Euler(90, 0, 0));
    // With this alone a white surface shows about 0.2, so readings below 0.25 mean that no lamp
    // reaches the point.
    Environment::Current().ambient = {0.2f, 0.2f, 0.2f};
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({-1, 0, 1}, Vec3(0.4f));
    // Four wide around x -2, the room ends at x 0. The lamp and the first two points are inside;
    // the point at x 1 is outside, though little farther from the lamp.
    WorldRoot().AddChild("Room", {-2, 0, 0}).Add<IndoorArea>(Vec3(4, 3, 8));
    Light& lamp = WorldRoot().AddChild("Lamp", {-1, 3, 0}).Add<Light>();
    EXPECT_GT(Seen({-1, 0, 0}).r, 0.8f);
    EXPECT_GT(Seen({-1, 0.2f, 1}).r, 0.8f);
    EXPECT_LT(Seen({1, 0, 0}).r, 0.25f);
    lamp.SetEnabled(false);
    EXPECT_LT(Seen({-1, 0, 0}).r, 0.25f);
}

TEST_F(RendererTest, QualitySettingsChangeThePicture) {
    Bitmap stripes(16, 16, Pixel::From(kWhite));
    for (int y = 0; y < 16; y += 2) stripes.Blit(Bitmap(16, 1, Pixel::From(kBlack)), 0, y);
    MeshRenderer& box = Box({0, 0, 2}, Vec3(1), Material::Unlit(kWhite, Texture::FromBitmap(stripes)));
    // Half a row above the eighth boundary from the bottom: row 8 counted from there is row 7 from
    // the top, and odd rows are white.
    const Vec3 onWhiteStripe{0, -0.5f + 8.5f / 16, 1.5f};
    EXPECT_GT(Seen(onWhiteStripe).r, 0.8f);
    // Without the largest level, each remaining row averages a black and a white one, which gives
    // 0.5.
    Renderer::Quality().mipLimit = 1;
    EXPECT_NEAR(Seen(onWhiteStripe).r, 0.5f, 0.02f);
    Renderer::Quality().brightness = 1;
    EXPECT_GT(Seen(onWhiteStripe).r, 0.65f);

    box.SetMaterial(Material::Unlit());
    // Slanted edges cut through pixels. With one sample a pixel is still wholly white or wholly
    // black, so the two counts add up to all 19,200; with more samples the edge pixels take shades
    // in between.
    box.GetNode().SetLocalRotation(Euler(0, 0, 20));
    Renderer::Quality() = {};
    EXPECT_EQ(CountPixels(kWhite) + CountPixels(kBlack), kSize.x * kSize.y);
    Renderer::Quality().samples = 8;
    EXPECT_LT(CountPixels(kWhite) + CountPixels(kBlack), kSize.x * kSize.y - 50);
    // Guards against a picture that passes the check above because the box is missing.
    EXPECT_GT(CountPixels(kWhite), 1000);
}

TEST_F(RendererTest, ADrawingIsBakedOnceWhenFirstSeen) {
    int paintings = 0;
    const TexturePtr face = Texture::FromDrawing(16, 16, [&](DrawList& list) {
        ++paintings;
        // The clip keeps the left half, so x 12 stays clear below although the sprite covers the
        // full width.
        list.PushClip({0, 0}, {8, 16});
        list.AddSprite(Flag(), {0, 0}, {16, 16}, kWhite.WithAlpha(0.5f));
    });
    Box({0, 0, 2}, Vec3(1), Material::Unlit(kWhite, face));
    Step();
    // A step without a picture must not paint; the drawing waits until something shows it.
    EXPECT_EQ(paintings, 0);
    EXPECT_GT(Seen({-0.25f, 0.25f, 1.5f}).r, 0.4f);

    const Bitmap baked = face->ToBitmap();
    // The colour is kept at full strength beside its alpha, not multiplied by it; 0.5 * 255 =
    // 127.5 is rounded up to 128.
    EXPECT_EQ(baked.At(2, 2), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(baked.At(2, 13), (Pixel{0, 0, 255, 128}));
    EXPECT_EQ(baked.At(12, 2).a, 0);
    // Reading the texture back used what was baked and did not paint again.
    EXPECT_EQ(paintings, 1);
}

TEST_F(RendererTest, ADrawingThatWasLetGoIsBakedAgainWhenNextSeen) {
    int paintings = 0;
    const TexturePtr face = Texture::FromDrawing(16, 16, [&](DrawList& list) {
        ++paintings;
        list.AddSprite(Flag(), {0, 0}, {16, 16}, kWhite);
    });
    Box({0, 0, 2}, Vec3(1), Material::Unlit(kWhite, face));
    EXPECT_GT(Seen({-0.25f, 0.25f, 1.5f}).r, 0.9f);
    EXPECT_GT(Seen({-0.25f, 0.25f, 1.5f}).r, 0.9f);
    EXPECT_EQ(paintings, 1);

    // Drops the baked picture but not the way to make it. The two looks that follow share one new
    // painting, hence 2 and not 3.
    Renderer::ReleaseRemakeableTextures();
    EXPECT_GT(Seen({-0.25f, 0.25f, 1.5f}).r, 0.9f);
    EXPECT_GT(Seen({0.25f, -0.25f, 1.5f}).b, 0.9f);
    EXPECT_EQ(paintings, 2);
}

TEST_F(RendererTest, APatchReachesATextureThatIsAlreadyInUse) {
    const TexturePtr atlas = Flag();
    Box({0, 0, 2}, Vec3(1), Material::Unlit(kWhite, atlas));
    // Besides counting, this draws the texture, so the patch below meets one that is in use.
    EXPECT_EQ(CountPixels(kGreen), 0);
    // Four by four from {4, 4} is the lower right quarter; the lower left must keep its blue.
    atlas->SetRegion(Bitmap(4, 4, Pixel::From(kGreen)), 4, 4);
    EXPECT_EQ(Seen({0.25f, -0.25f, 1.5f}), kGreen);
    EXPECT_EQ(Seen({-0.25f, -0.25f, 1.5f}), kBlue);
}

TEST_F(RendererTest, APatchReachesAPictureThatItsOwnerMakesAndOutlivesTheContext) {
    const auto owner = std::make_shared<Bitmap>(FlagBitmap());
    const TexturePtr page =
        Texture::Lazy(8, 8, [owner] { return *owner; }, {.mipmaps = false, .smooth = false, .isKeptByOwner = true});
    Box({0, 0, 2}, Vec3(1), Material::Unlit(kWhite, page));
    EXPECT_EQ(CountPixels(kGreen), 0);
    const Bitmap patch(4, 4, Pixel::From(kGreen));
    // Both steps are needed: the owner's bitmap is what a later remake reads, and Amend brings the
    // same patch to the texture already in use.
    owner->Blit(patch, 4, 4);
    page->Amend(patch, 4, 4);
    EXPECT_EQ(Seen({0.25f, -0.25f, 1.5f}), kGreen);
    EXPECT_EQ(Seen({-0.25f, -0.25f, 1.5f}), kBlue);
    // Made again from its owner in the new context.
    Renderer::Shutdown();
    EXPECT_EQ(Seen({0.25f, -0.25f, 1.5f}), kGreen);
    EXPECT_EQ(Seen({-0.25f, 0.25f, 1.5f}), kRed);
}

TEST_F(RendererTest, SmallThingsShareACallAndKeepTheirOwnPictures) {
    const auto tile = [](int i) { return Vec3(float(i % 6) - 2.5f, float(i / 6) - 1.5f, 8); };
    // The red channel differs for each tile, so a picture swapped with a neighbour's would be
    // noticed.
    const auto shade = [](int i) { return Pixel{uint8_t(10 * i), 100, 0, 255}; };
    std::vector<TexturePtr> pictures;
    for (int i = 0; i < 24; ++i) {
        pictures.push_back(Texture::FromBitmap(Bitmap(100, 100, shade(i))));
        Box(tile(i), {0.8f, 0.8f, 0.01f}, Material::Unlit(kWhite, pictures.back()));
    }
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Pixel::From(Seen(tile(i))), shade(i));
    // 24 materials with 24 textures, and still a single call.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);

    // The new picture is 8 by 8 in place of 100 by 100, so the shared call must cope with a change
    // of size as well as of content.
    pictures[7]->SetBitmap(Flag()->ToBitmap());
    EXPECT_EQ(Seen(tile(7) + kUp * 0.25f), kRed);
    EXPECT_EQ(Seen(tile(7) - kUp * 0.25f), kBlue);
}

TEST_F(RendererTest, SmallThingsThatChangeShowTheChangeInTheirSharedCall) {
    const auto tile = [](int i) { return Vec3(float(i % 6) - 2.5f, float(i / 6) - 1.5f, 8); };
    std::vector<MeshRenderer*> tiles;
    for (int i = 0; i < 24; ++i) tiles.push_back(&Box(tile(i), {0.8f, 0.8f, 0.01f}, Material::Unlit(kWhite)));
    EXPECT_EQ(Seen(tile(3)), kWhite);
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);

    tiles[3]->GetNode().SetLocalPosition(tile(3) + Vec3(0, 0.5f, 0));
    // The tile reached from -0.4 to 0.4 around its old centre and now from 0.1 to 0.9, so a stale
    // copy would still show here.
    EXPECT_EQ(Seen(tile(3) - Vec3(0, 0.3f, 0)), kBlack);
    EXPECT_EQ(Seen(tile(3) + Vec3(0, 0.6f, 0)), kWhite);
    tiles[5]->tint = kRed;
    EXPECT_EQ(Seen(tile(5)), kRed);
    tiles[7]->OwnMaterial()->color = kBlue;
    EXPECT_EQ(Seen(tile(7)), kBlue);

    // Only the colours change, so nothing but the mesh tells.
    std::vector<Vertex> painted = tiles[9]->mesh->Vertices();
    for (Vertex& vertex : painted) vertex.color = Pixel::From(kRed);
    // The tile first gets a mesh of its own. Reshape changes a mesh in place and would recolour
    // whatever else uses it.
    tiles[9]->mesh = Mesh::Create(tiles[9]->mesh->Vertices(), tiles[9]->mesh->Indices());
    EXPECT_EQ(Seen(tile(9)), kWhite);
    tiles[9]->mesh->Reshape(painted);
    EXPECT_EQ(Seen(tile(9)), kRed);
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

// Drawn from their thumbnails, small things need their own pictures no more, and let go of, they are not made again.
TEST_F(RendererTest, SmallThingsDrawnFromThumbnailsDoNotMakeTheirPicturesAgain) {
    const auto tile = [](int i) { return Vec3(float(i % 6) - 2.5f, float(i / 6) - 1.5f, 8); };
    const auto shade = [](int i) { return Pixel{uint8_t(10 * i), 100, 0, 255}; };
    int made = 0;
    for (int i = 0; i < 24; ++i) {
        const TexturePtr picture = Texture::Lazy(100, 100, [&made, shade, i] {
            ++made;
            return Bitmap(100, 100, shade(i));
        });
        // The material alone keeps the texture from here on; the test holds the counter, not the
        // picture.
        Box(tile(i), {0.8f, 0.8f, 0.01f}, Material::Unlit(kWhite, picture));
    }
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Pixel::From(Seen(tile(i))), shade(i));
    EXPECT_EQ(made, 24);

    // Many frames pass so that pictures no longer drawn from count as idle when they are released.
    for (int frame = 0; frame < 200; ++frame) Renderer::DrawFrame(kSize.x, kSize.y);
    Renderer::ReleaseIdleTextures();
    for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame(kSize.x, kSize.y);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Pixel::From(Seen(tile(i))), shade(i));
    // The colours above are still right, yet no picture was made a second time.
    EXPECT_EQ(made, 24);
}

TEST_F(RendererTest, ASharedCallRemadeWhereSomethingMovedShowsTheRestAsBefore) {
    const auto tile = [](int i) { return Vec3(float(i % 6) - 2.5f, float(i / 6) - 1.5f, 8); };
    std::vector<MeshRenderer*> tiles;
    for (int i = 0; i < 24; ++i) tiles.push_back(&Box(tile(i), {0.8f, 0.8f, 0.01f}, Material::Unlit(kWhite)));
    tiles[20]->tint = kRed;
    const Bitmap picture = Renderer::Capture();
    // The last lift is 0, so both tiles end where they began and the final picture can be compared
    // with the first.
    for (const float lift : {0.5f, -0.4f, 0.f}) {
        tiles[3]->GetNode().SetLocalPosition(tile(3) + Vec3(0, lift, 0));
        tiles[17]->GetNode().SetLocalPosition(tile(17) - Vec3(0, lift, 0));
        // Captures a frame in each round, so the shared call is remade for each move and not just
        // for the final places.
        EXPECT_EQ(Seen(tile(20)), kRed);
    }
    EXPECT_TRUE(std::ranges::equal(Renderer::Capture().Pixels(), picture.Pixels()));
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

TEST_F(RendererTest, AnIconFillsItsPictureOnAClearBackground) {
    // With yaw and pitch at 0 the cube is seen straight from the front, so the flag appears
    // upright, with a clear margin around it.
    const Bitmap icon =
        Studio::Picture(Mesh::Cube(), {Material::Unlit(kWhite, Flag())}, {.yaw = 0, .pitch = 0})->ToBitmap();
    EXPECT_EQ(icon.At(3, 3).a, 0);
    EXPECT_EQ(icon.At(12, 12).ToColor(), kRed);
    EXPECT_EQ(icon.At(115, 115).ToColor(), kBlue);
}

TEST_F(RendererTest, AnIconWaitsForAPictureMadeAsideInsteadOfStallingTheFrame) {
    std::promise<void> mayPaint;
    // The painter waits for the promise, so the picture cannot be ready before the test allows it.
    // A shared future can be copied along with the function that holds it.
    const std::shared_future<void> painting = mayPaint.get_future().share();
    const TexturePtr flag = Texture::MadeAside(8, 8, [painting] {
        painting.wait();
        return FlagBitmap();
    });
    const TexturePtr icon = Studio::Picture(Mesh::Cube(), {Material::Unlit(kWhite, flag)}, {.yaw = 0, .pitch = 0});

    TextureBudget::BeginFrame(false);
    // If Prepare waited for the painter, the test would hang here, as the promise is fulfilled
    // further down.
    EXPECT_FALSE(icon->Prepare());
    EXPECT_FALSE(icon->Prepare());
    mayPaint.set_value();
    ASSERT_TRUE(PrepareAsFramesGoBy(*icon));
    EXPECT_EQ(icon->ToBitmap().At(12, 12).ToColor(), kRed);
}

// A large picture goes to the graphics card a few bands of rows a frame, within the frame's time.
TEST_F(RendererTest, ALargePictureIsUploadedInBandsOverFrames) {
    TextureBudget::Clock::time_point now{};
    // Each reading of the clock finds two milliseconds gone.
    TextureBudget::SetClock([&] { return now += std::chrono::milliseconds(2); });
    const TexturePtr large = Texture::FromBitmap(Bitmap(1024, 1024, Pixel::From(kGreen)));
    Box({0, 0, 3}, Vec3(1), Material::Unlit(kWhite, large));
    int frames = 0;
    for (bool isReady = false; !isReady && frames < 100; ++frames) {
        TextureBudget::BeginFrame(false);
        isReady = large->Prepare();
        TextureBudget::EndFrame();
    }
    // The clock refers to a local variable, so it has to be replaced before the test returns.
    TextureBudget::SetClock({});
    // More than one frame shows that the upload was split; fewer than 100 that it came to an end.
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(Seen({0, 0, 2.5f}), kGreen);
}

// Letting go of idle pictures spares those in view; letting go of all makes them again.
TEST_F(RendererTest, ReleasingIdlePicturesSparesThoseInView) {
    int made = 0;
    const auto counted = [&made] {
        ++made;
        return FlagBitmap();
    };
    const TexturePtr shown = Texture::Lazy(8, 8, counted, {.mipmaps = false, .smooth = false});
    Box({0, 0, 3}, Vec3(1), Material::Unlit(kWhite, shown));
    EXPECT_EQ(Seen({0, 0.2f, 2.5f}), kRed);
    Renderer::DrawFrame(kSize.x, kSize.y);
    EXPECT_EQ(made, 1);

    // The picture was drawn just before, so it does not count as idle and is not made again.
    Renderer::ReleaseIdleTextures();
    for (int frame = 0; frame < 3; ++frame) Renderer::DrawFrame(kSize.x, kSize.y);
    EXPECT_EQ(made, 1);
    Renderer::ReleaseRemakeableTextures();
    EXPECT_EQ(Seen({0, 0.2f, 2.5f}), kRed);
    EXPECT_EQ(made, 2);
}

TEST_F(RendererTest, LinesAndParticlesShowAndParticlesDieOut) {
    LineRenderer& line = Node::Create("Line").Add<LineRenderer>();
    line.points = {{-1, 1, 3}, {1, 1, 3}};
    line.width = 0.2f;
    line.dashLength = line.gapLength = 0.5f;
    EXPECT_EQ(Seen({-0.5f, 1, 3}), kWhite);
    EXPECT_EQ(Seen({0, 1, 3}), kBlack);

    ParticleEmitter& puff = WorldRoot().AddChild("Puff", {0, 0, 2}).Add<ParticleEmitter>();
    puff.burst = 20;
    puff.size = {0.5f, 0.5f};
    puff.Play();
    // No step lies between Play and this look, so the burst must show at once.
    EXPECT_EQ(Seen({0, 0, 2}), kWhite);
    StepSeconds(1.1f);
    EXPECT_FALSE(puff.IsPlaying());
}

// The smaller levels of a picture made aside, made with it, look as those the graphics card makes: odd sides too.
TEST_F(RendererTest, SmallerLevelsMadeWithThePictureMatchThoseOfTheGraphicsCard) {
    // Sides that do not halve evenly, 75 to 37 and 47 to 23, are where two ways of shrinking are
    // most likely to differ.
    Bitmap picture(75, 47);
    uint32_t seed = 7;
    for (Pixel& pixel : picture.Pixels()) {
        seed = seed * 1664525 + 1013904223;
        // About half the pixels are opaque and the rest have a random alpha, so the weighting of
        // colours by alpha matters too.
        pixel = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed & 8 ? 255 : seed >> 11)};
    }
    const TexturePtr madeWith = Texture::MadeAside(picture.Width(), picture.Height(), [picture] { return picture; });
    const TexturePtr patched = Texture::FromBitmap(picture);
    ASSERT_TRUE(PrepareAsFramesGoBy(*madeWith));
    patched->Upload();
    // Patching the whole picture over itself after the upload changes no pixel, but has the
    // smaller levels made anew from it.
    patched->SetRegion(picture, 0, 0);
    // At this distance the box covers few pixels, so the smaller levels are what is drawn.
    MeshRenderer& box = Box({0, 0, 12}, Vec3(1), Material::Unlit(kWhite, madeWith));
    const Bitmap seen = Renderer::Capture();
    // The same box in the same place, so any difference between the captures comes from the
    // textures.
    box.materials[0] = Material::Unlit(kWhite, patched);
    const Bitmap expected = Renderer::Capture();
    int worst = 0, lit = 0;
    for (size_t i = 0; i < seen.Pixels().size(); ++i) {
        const Pixel p = seen.Pixels()[i], q = expected.Pixels()[i];
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        lit += q.r + q.g + q.b > 0;
    }
    // Two black pictures would match as well; this makes sure that the box was in view.
    EXPECT_GT(lit, 40);
    EXPECT_LE(worst, 2);
}

}  // namespace
