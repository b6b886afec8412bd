/*
 * Builds the picture behind the title menu from the same street, shop front and interior builders
 * that serve daylight, then changes it to dusk. The WorldLights made by BuildDaylight run through
 * most of the builders and end in TurnToDusk, which overwrites their sky and sun. The sign, the
 * stock and a slowly drifting camera are added here. Models in the foreground are hidden only
 * after the street and the shop have been built.
 */
#include "scenes/TitleBackdrop.h"

#include "art/Prints.h"
#include "art/Props.h"
#include "art/Svg.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "scenes/shop/Premises.h"

namespace scenes {
namespace {

using namespace art;

void TurnToDusk(const WorldLights& lights) {
    const Sky dusk{Rgb(0x2E2F6E), Rgb(0xF59A78), Rgb(0xE58FA0, 0.7f), Rgb(0xFFB070, 0), 0.6f};
    // A list of one sky leaves nothing to blend or change to. The same sky also goes straight into
    // the current environment below.
    lights.sky->skies = {dusk};
    lights.sky->rotationSpeed = 0.3f;
    Environment::Current().sky = dusk;
    Environment::Current().ambient = Rgb(0x7773B4);
    // A pitch of 10 degrees puts the sun just above the horizon.
    lights.sun->GetNode().SetLocalRotation(Euler(10, -70, 0));
    lights.sun->color = Rgb(0xFF9A70);
    lights.sun->intensity = 0.3f;
    lights.sun->shadows = ShadowMode::None;
    lights.nightGroup->SetActive(true);
}

void BuildNameSign(Node& root) {
    // The texture has 180 pixels for each unit of the sign, so a sign 2 units wide would get 360.
    // The font size is in these pixels and has to be adjusted if the scale changes.
    const Vec2 size = plan::kNameSignSize * 180.f;
    Svg svg(size.x, size.y);
    svg.Text(size.x / 2, size.y / 2, "Cards & Games", 124, svg.Linear(Rgb(0xFFF3C2), kGold));
    const MaterialPtr lettering = Material::Unlit(kWhite, svg.ToTexture());
    // The texture holds nothing but the lettering, so blending lets the wall show between the
    // letters.
    lettering->blend = BlendMode::Transparent;
    MeshBuilder b;
    b.Picture(plan::kNameSign.position, plan::kNameSignSize, lettering);
    AddModel(root, "NameSign", b.Build());
}

// Seen only through the windows, so its goods are no more than their fronts.
void AddDisplay(MeshBuilder& b, Vec3 position, float yaw, int rows) {
    constexpr float kWidth = 1.8f, kRowHeight = 0.42f;
    const auto place = b.At(position, {0, yaw, 0});
    // Two rows give 0.3 + 2 * 0.42 = 1.14 units, four rows 1.98.
    const float height = 0.3f + rows * kRowHeight;
    b.Box({0, height / 2, 0.18f}, {kWidth, height, 0.04f}, kWalnut);
    for (float x : {-kWidth / 2, kWidth / 2}) b.Box({x, height / 2, 0}, {0.05f, height, 0.4f}, kOak);
    // There is one more board than there are rows: two rows put boards at 0.28, 0.70 and 1.12, and
    // the top one stays empty.
    for (int row = 0; row <= rows; ++row) {
        const float y = 0.28f + row * kRowHeight;
        b.Box({0, y, 0}, {kWidth, 0.04f, 0.4f}, kOak);
        // Six cards stand 0.28 apart from -0.7 to 0.7. The integer division splits them into two
        // groups of three: in row 1, slots 0 to 2 show print 1 and slots 3 to 5 show print 3.
        for (int slot = 0; slot < 6 && row < rows; ++slot)
            b.Picture({0.28f * slot - 0.7f, y + 0.18f, -0.1f}, {0.23f, 0.32f}, MascotCardPrint(row + slot / 3 * 2));
    }
}

void BuildStock(Node& root) {
    MeshBuilder b;
    for (float x : {-2.7f, 2.7f}) AddDisplay(b, {x, 0, 0.9f}, 0, 2);
    // The shelves stand 2 units apart and are 1.8 wide, which leaves gaps of 0.2.
    for (float x : {-1.4f, 0.6f, 2.6f, 4.6f, 6.6f, 8.6f, 10.6f, 12.6f, 14.6f, 16.6f}) AddDisplay(b, {x, 0, 3.6f}, 0, 4);
    AddModel(root, "Stock", b.Build());
}

// A lamp post and a tree would stand right behind the menu. The lamp's light stays.
void ClearForeground(Node& backdrop) {
    constexpr plan::Area kForeground{-10, plan::kPavement.minZ, -5, -5};
    for (MeshRenderer* model : backdrop.GetAllInChildren<MeshRenderer>()) {
        // Only the renderer is switched off, so the node and whatever else hangs on it stay
        // active. The test looks at the node's position, not at how far its model reaches.
        if (kForeground.Contains(model->GetNode().Position())) model->SetEnabled(false);
    }
}

void BuildCamera(Node& root) {
    constexpr float kDriftSeconds = 36;
    Node& node = root.AddChild("TitleCamera", {-3.9f, 1.5f, -12.6f}, Euler(-11, 6, 0));
    node.Add<Camera>().fieldOfView = 46;
    Clip drift("Drift", kDriftSeconds);
    // The offset peaks at 18 seconds and is back at zero at 36, so the loop restarts without a
    // jump.
    drift.Loop().Offset("", {{0, {}}, {kDriftSeconds / 2, {0.5f, 0.1f, 0.1f}}, {kDriftSeconds, {}}});
    node.Add<ClipPlayer>().Add(drift).m_PlayOnEnable = true;
}

}  // namespace

void BuildTitleBackdrop(Node& root) {
    Node& backdrop = root.AddChild("TitleBackdrop");
    const WorldLights lights = BuildDaylight(backdrop);
    BuildStreet(backdrop, lights);
    BuildShopFront(backdrop, lights);
    BuildShopInterior(backdrop, lights);
    BuildWarehouse(backdrop, lights);
    BuildWarehouseShutter(backdrop);
    for (int group = 0; group < plan::kGlassDoorCount; ++group) BuildGlassDoors(backdrop, group);
    BuildNameSign(backdrop);
    BuildStock(backdrop);
    ClearForeground(backdrop);
    BuildCamera(backdrop);
    // Comes after every builder that takes the lights, so that its values are the ones that stand.
    TurnToDusk(lights);
}

}  // namespace scenes
