/*
 * Builds the rooms of the developer scenes and some pieces their screens share. `BuildStage` sets
 * a floor and four decorated walls around a rectangle, and `BuildFittingRoom` puts a platform in a
 * small one. The rest are a photograph of part of a figure, a tile with a hidden tick, and a
 * heading row.
 */
#include "scenes/developer/Stage.h"

#include "art/MeshBuilder.h"
#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/Studio.h"
#include "engine/ui/Kit.h"

namespace scenes {
namespace {

using namespace art;

constexpr float kWallHeight = 7;
constexpr float kDadoHeight = 1;

// In the wall's frame: it faces -z, and the origin is the middle of its foot.
void AddWall(MeshBuilder& b, float length, Color color, int firstPoster) {
    const float half = length / 2;
    CoverWall(b, Panelling(), {-half, 0}, {half, kDadoHeight}, 0, Darker(color, 0.3f));
    CoverWall(b, Wallpaper(), {-half, kDadoHeight}, {half, kWallHeight}, 0, color);
    // Ends the wallpaper, so that the two rails are plain colour.
    b.UsePaint();
    b.Box({0, 0.06f, -0.02f}, {length, 0.12f, 0.04f}, kPaper);
    b.Box({0, kDadoHeight, -0.02f}, {length, 0.06f, 0.04f}, kPaper);
    for (float side : {-1.f, 1.f}) {
        // Two posters a wall, counted up from the first. The caller passes twice the side's
        // number, so the four walls use 0 to 7.
        AddFramed(b, {side * length * 0.28f, 1.85f}, {0.7f, 1.05f}, PosterPrint(firstPoster++));
        AddBunting(b, {0, 3, -0.1f}, {side * half, 3, -0.1f}, 0.35f);
        // Moves what follows until the end of the loop body, so the poster and the bunting have to
        // come before it.
        const auto corner = b.At({side * length * 0.33f, 0, -0.6f});
        AddPottedPlant(b, kCoral);
    }
}

}  // namespace

void BuildStage(Node& root, Vec2 min, Vec2 max, Color wall, float sunYaw) {
    Environment::Current() = {};
    root.AddChild("Sun", {}, Euler(42, sunYaw, 0)).Add<Light>(LightType::Sun, Rgb(0xFFF3DC), 1.f).shadows =
        ShadowMode::None;

    MeshBuilder b;
    CoverFloor(b, Planks(), min, max, 0);
    const Vec2 centre = (min + max) / 2.0f, size = max - min;
    for (int side = 0; side < 4; ++side) {
        // Both transforms nest and last for the pass: turn about the centre, then step out to the
        // wall. In a room of 16 by 14.5, side 0 is 16 long and 7.25 away, and side 1 is 14.5 long
        // and 8 away.
        const auto turned = b.At({centre.x, 0, centre.y}, {0, 90.0f * float(side), 0});
        const auto foot = b.At({0, 0, size[1 - side % 2] / 2});
        AddWall(b, size[side % 2], wall, side * 2);
    }
    AddModel(root, "Stage", b.Build());
}

void BuildFittingRoom(Node& root, Color wall) {
    constexpr float kPlatformHeight = 0.1f, kHalfRoom = 3.6f;
    // Sunk by the height of the platform, so that its top is at zero and a figure placed at the
    // origin stands on it.
    Node& room = root.AddChild("FittingRoom", {0, -kPlatformHeight, 0});
    BuildStage(room, Vec2(-kHalfRoom), Vec2(kHalfRoom), wall, 150);
    AddRoundShadow(room, 0.75f);
    MeshBuilder b;
    b.Cylinder({}, 0.58f, kPlatformHeight * 0.6f, kGold, 32);
    b.Cylinder({}, 0.53f, kPlatformHeight, kPaper, 32);
    AddModel(room, "Platform", b.Build());
}

Sprite PartIcon(const Look& look, Framing framing) {
    // The lowest and highest point in view, in metres, indexed by `Framing`. Keep one row for each
    // of its values, in the same order.
    constexpr Vec2 kHeights[] = {{1.26f, 1.8f}, {0.68f, 1.38f}, {0.05f, 0.9f}, {-0.04f, 0.32f}};
    const Vec2 heights = kHeights[int(framing)];
    const MeshBounds focus{{-0.1f, heights.x, -0.05f}, {0.1f, heights.y, 0.05f}};
    return Photograph(look, {.width = 160, .height = 160, .yaw = 205, .pitch = 6, .margin = 0, .focus = focus});
}

PictureTile MakePictureTile(Node& node) {
    Button& button = node.Add<Button>().SetLook(Button::Look::Flat).SetColor(Theme::kCard);
    Image& picture = kit::Picture(button, {}, {}).Fill(3);
    // The tick is made after the picture, so it lies over it, and stays hidden until the owner
    // shows it.
    return {button, picture, kit::IconTile(button, "check", Theme::kTeal, 26).At(Anchor::TopRight, {-5, -5}).Hidden()};
}

Widget& AddHeading(Node& parent, std::string term, std::string_view icon) {
    Widget& row = kit::Row(parent).AlignItems(Align::Center);
    kit::IconTile(row, icon, Theme::kPlum, 40);
    kit::Text(row, std::move(term), kit::kHeading).Flex();
    return row;
}

}  // namespace scenes
