/*
 * Builds what closes off the parts of the shop and the warehouse that are not yet bought, and
 * hands it to the UnlockRoomManager. Each section gets a blocker from BuildBlocker: a screen that
 * can sink into the ground, and a closure that keeps people and furniture out. The shop and
 * warehouse variants then hang boards or a shutter on that screen. BuildLockedSections fills the
 * manager's lists in the floor plan's order, so a place in a list is also a section's index.
 */
#include "art/Prints.h"
#include "art/Props.h"
#include "art/Surfaces.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "game/shop/LockedRoomBlocker.h"
#include "game/shop/UnlockRoomManager.h"
#include "scenes/shop/Premises.h"

namespace scenes {
namespace {

using namespace art;

constexpr Color kBoards = Rgb(0xFFE2B8);
constexpr Color kBattens = Rgb(0xE0A866);
constexpr float kSinkSeconds = 0.9f;

// One side of a section, boarded up. Every third one says why; the others carry posters.
void AddHoarding(MeshBuilder& b, const Wall& wall, float height, int variant) {
    const auto frame = wall.Frame(b);
    CoverWall(b, Boards(), {0, 0}, {wall.length, height}, 0, kBoards, Darker(kBoards, 0.06f));
    AddWallShade(b, 0, wall.length, height);
    for (float y : {0.07f, 1.f, height - 0.5f})
        b.Box({wall.length / 2, y, -0.01f}, {wall.length, 0.14f, 0.02f}, kBattens);
    for (float x : {0.05f, wall.length - 0.05f}) b.Box({x, height / 2, -0.015f}, {0.1f, height, 0.03f}, kBattens);
    for (float side : {-1.f, 1.f}) {
        // Each brace is centred between the two lower battens; at 24 degrees its 2.05 m rise by
        // about 0.83 m, enough to reach from one to the other.
        const auto brace = b.At({wall.length / 2 + side * 0.95f, 0.53f, -0.008f}, {0, 0, side * 24});
        b.Panel({}, {2.05f, 0.12f}, kBattens);
    }
    const auto pasted = [&](float x, float tilt, Vec2 size, const MaterialPtr& print) {
        const auto sheet = b.At({x, 1.95f, -0.008f}, {0, 0, tilt});
        b.Picture({}, size, print);
    };
    // The places of the prints are set for a wall 4 m long, the size of a section: this one hangs
    // in the middle.
    if (variant % 3 == 0) return pasted(2, 1.5f, {1.5f, 1}, RoomToGrowPrint());
    // Successive variants ask for different posters: variant 1 for 4 and 5, variant 2 for 6 and 7.
    pasted(1.3f, 2, {0.8f, 1.2f}, PosterPrint(2 * variant + 2));
    pasted(2.7f, -2.5f, {0.8f, 1.2f}, PosterPrint(2 * variant + 3));
}

void AddShutter(MeshBuilder& b) {
    constexpr float kHalfWidth = plan::kSectionSize / 2 - 0.2f;
    // This is -0.18, so the shutter sits within the wall's thickness, 0.02 m behind its street
    // face.
    constexpr float kShutterZ = 0.02f - plan::kWallThickness;
    CoverWall(b, Slats(), {-kHalfWidth, 0}, {kHalfWidth, 2.9f}, kShutterZ, Rgb(0xD9DEDF), Rgb(0xB4BCC2));
    b.Picture({0, 1.75f, kShutterZ - 0.01f}, {1.2f, 0.6f}, ToLetPrint());
}

// Sections open in order, so each is only ever seen from the street side and from `openSide`.
Node& BuildHoardings(Node& parent, const plan::Area& area, float height, Side openSide, int variant) {
    MeshBuilder b;
    AddHoarding(b, OuterWall(area, openSide), height, variant);
    // Sections on z = 0 border the street and get no boards there.
    if (area.minZ > 0) AddHoarding(b, OuterWall(area, Side::Front), height, variant + 2);
    return AddModel(parent, "Hoardings", b.Build());
}

LockedRoomBlocker& BuildBlocker(Node& parent, const plan::Area& area, float height) {
    Node& node = parent.AddChild("LockedSection");
    Node& screen = node.AddChild("Screen");
    auto& blocker = node.Add<LockedRoomBlocker>();
    blocker.m_Wall = screen.AddChild("Wall");
    blocker.m_Building = screen.AddChild("Building");
    // The closure hangs on the node and not on the screen, so it stays in place while the boards
    // sink.
    AddClosure(node, area, height);

    // The screen goes down by its own height and 0.1 m more, so its top ends below the floor: at
    // 3.4 m high it moves by 3.5 m. The clip finds it by the name "Screen".
    const Vec3 underground(0, -height - 0.1f, 0);
    blocker.m_Anim = node.Add<ClipPlayer>().Add(
        Clip("Open", kSinkSeconds).Position("Screen", {{0, {}}, {kSinkSeconds, underground, Ease::InCubic}}));
    return blocker;
}

LockedRoomBlocker& BuildShopBlocker(Node& parent, int index) {
    const plan::Area section = plan::ShopSection(index);
    const bool isFrontRow = index % plan::kSectionsPerColumn == 0;
    plan::Area closed = section;
    // The front row also closes the depth of the street wall, where the section's entrance is.
    if (isFrontRow) closed.minZ -= plan::kWallThickness;

    LockedRoomBlocker& blocker = BuildBlocker(parent, closed, plan::kCeilingHeight);
    blocker.m_IsFrontRow = isFrontRow;
    Node& shown = isFrontRow ? *blocker.m_Building : *blocker.m_Wall;
    // The left side comes into view once the section one column to the left is open: for section 5
    // that is section 1. The first column gets a negative number, which any unlock count exceeds,
    // so its boards show from the start.
    HideUntilSectionOpens(BuildHoardings(shown, section, plan::kCeilingHeight, Side::Left, index),
                          index - plan::kSectionsPerColumn);
    // The shutter is the same for each column, so one cached mesh serves them; AddShutter must
    // therefore not depend on the section. It is left out of the hiding above because it is seen
    // from the street.
    if (isFrontRow) AddModel(shown, "Shutter", Cached("Shutter", AddShutter), {section.Centre().x, 0, 0});
    return blocker;
}

LockedRoomBlocker& BuildWarehouseBlocker(Node& parent, int index) {
    const plan::Area& section = plan::kWarehouseSections[index];
    LockedRoomBlocker& blocker = BuildBlocker(parent, section, plan::kWarehouseHeight);
    HideUntilWarehouseOpens(BuildHoardings(*blocker.m_Wall, section, plan::kWarehouseHeight, Side::Right, index + 1));
    return blocker;
}

}  // namespace

UnlockRoomManager& BuildLockedSections(Node& root) {
    Node& node = root.AddChild("UnlockRoomManager");
    auto& manager = node.Add<UnlockRoomManager>();
    for (int i = 0; i < plan::kShopSectionCount; ++i)
        manager.m_LockedRoomBlockerList.push_back(BuildShopBlocker(node, i));
    for (int i = 0; i < std::ssize(plan::kWarehouseSections); ++i)
        manager.m_LockedWarehouseRoomBlockerList.push_back(BuildWarehouseBlocker(node, i));
    for (int group = 0; group < plan::kGlassDoorCount; ++group) {
        Node& doors = BuildGlassDoors(node, group);
        // The doors wait unseen behind the shutter of their column. The two lists below run in
        // parallel, with the door group as the index.
        doors.SetActive(false);
        manager.m_GlassDoorGrpList.push_back(doors);
        manager.m_GlassDoorAnimList.push_back(doors.Get<ClipPlayer>());
    }
    manager.m_WarehouseRoomUnlockHideList.push_back(BuildWarehouseShutter(node));
    Node& sign = BuildWarehouseSign(node);
    sign.SetActive(false);
    manager.m_WarehouseRoomUnlockShowList.push_back(sign);
    return manager;
}

}  // namespace scenes
