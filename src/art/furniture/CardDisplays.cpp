/*
 * Builds the meshes of five kinds of card display from boxes, panels, rods and lathed parts, and
 * records where each card goes while the boards are laid. Each design fills a Cabinetmaker with
 * the furniture's body, then with boards that add their places as a by-product, and ends with
 * Finish, which shades the mesh, sorts the places and hands both over. Materials apply to whatever
 * is added after them, so glass and lamps come after the painted parts. CardDisplayDesign picks a
 * design by type and keeps it; CardPlaceGlow is a separate frame that fits the same pockets.
 */
#include "art/furniture/CardDisplays.h"

#include "art/Props.h"

#include <algorithm>
#include <map>

namespace art {
namespace {

// Smaller than a place of 0.19 by 0.26: 0.025 stays free on either side. Raised by kCardRise, the
// pocket reaches from 0.067 below the place's centre to 0.123 above it, which leaves the lower
// 0.063 to the ticket.
constexpr Vec2 kPocket{0.14f, 0.19f};
constexpr Color kCream = Rgb(0xF7EBD3);
constexpr Color kBaize = Rgb(0x2F7D57);

// Rows of places on one flat board.
struct Board {
    int columns;
    int rows;
    Color cloth;
    Color frame;

    // The cloth alone, without the frame: 4 columns and 1 row give 0.76 by 0.26.
    Vec2 Inside() const { return kCardPlaceSize * Vec2(columns, rows); }
};

// Builds a display's mesh and notes its places as the boards go in.
class Cabinetmaker : public MeshBuilder {
public:
    // `foot` is the middle of the cloth's lower edge.
    void AddBoard(const Board& board, Vec3 foot, float lean) {
        constexpr float kBar = 0.025f;
        const Vec2 inside = board.Inside();
        // The transform holds for as long as `plane` lives, so everything below is given in the
        // board's own flat coordinates, with y up along the cloth and -z towards the viewer.
        const auto plane = At(foot, {lean, 0, 0});
        Box({0, inside.y / 2, 0.014f}, {inside.x + 2 * kBar, inside.y + 2 * kBar, 0.024f}, board.frame, 0.006f);
        Panel({0, inside.y / 2, 0}, inside, board.cloth);
        for (int row = 0; row < board.rows; ++row) {
            const float y = kCardPlaceSize.y * (float(row) + 0.5f);
            // A ledge under the row's pockets. Its top is at y - 0.065 and the pocket's lower edge
            // at y - 0.067, so the two overlap and no gap shows.
            Box({0, y + kCardRise - kPocket.y / 2 - 0.002f, -0.005f}, {inside.x, 0.008f, 0.01f}, board.frame);
            for (int column = 0; column < board.columns; ++column) {
                // Columns are centred on x = 0: with four of them the centres are -0.285, -0.095,
                // 0.095 and 0.285.
                const Vec3 centre{kCardPlaceSize.x * (float(column) + 0.5f) - inside.x / 2, y, 0};
                AddPocket(centre + Vec3(0, kCardRise, 0), board.cloth);
                // The transform above moves only the mesh, so the same lean and foot are applied
                // here by hand. The place is noted at its own centre, not at the raised pocket.
                m_Places.push_back({foot + Euler(lean, 0, 0) * centre, lean});
            }
        }
    }

    // The wedges on which a leaning board rests.
    void AddRests(const Board& board, Vec3 foot, float lean, float tableTop) {
        // The middle of the board's top edge, 0.02 behind the cloth. It is right only if `foot`
        // and `lean` are those that were given to AddBoard.
        const Vec3 head = foot + Euler(lean, 0, 0) * Vec3(0, board.Inside().y, 0.02f);
        for (const float side : {-1.f, 1.f}) {
            // Turned sideways, so that the outline below can be written as pairs of depth and
            // height.
            const auto end = At({side * (board.Inside().x / 2 - 0.02f), 0, 0}, {0, -90, 0});
            Extrude(
                {},
                {{foot.z + 0.02f, tableTop}, {head.z, tableTop}, {head.z, head.y}, {foot.z + 0.02f, foot.y - 0.01f}},
                0.03f, board.frame);
        }
    }

    void AddStar(Vec3 centre, float radius, Color color = kGold) {
        Extrude(centre, StarOutline(radius, radius * 0.46f), 0.016f, color);
    }

    // Three cards fanned out from `pivot`: the sign of the trade.
    void AddFan(Vec3 pivot, float height) {
        const Color colors[] = {kCoral, kGold, kTeal};
        for (int card = 0; card < 3; ++card) {
            // The cards turn by 24, 0 and -24 degrees round the shared pivot.
            const auto turned = At(pivot, {0, 0, 24 * float(1 - card)});
            // The middle card comes 0.012 nearer to the viewer, so that it lies over its two
            // neighbours instead of cutting through them.
            const Vec3 centre{0, height * 0.6f, card == 1 ? -0.012f : 0};
            Box(centre, {height * 0.68f, height, 0.01f}, kPaper);
            Panel(centre - Vec3(0, 0, 0.0065f), {height * 0.56f, height * 0.88f}, colors[card]);
            if (card == 1) AddStar(centre - Vec3(0, 0, 0.003f), height * 0.24f, kPaper);
        }
    }

    // Ends the work: the places are moved out, so nothing can be added to this display afterwards.
    CardDisplay Finish(Vec3 size) {
        ShadeByHeight(0, 0.5f, 0.2f);
        // The sort must be stable. Places of one row have equal heights and keep the order in
        // which they were added, from left to right. With three boards side by side, as in
        // GrandDisplay, the lowest rows of all three come first, then the next rows.
        std::ranges::stable_sort(m_Places, {}, [](const CardPlace& place) { return place.centre.y; });
        return {Build(), size, std::move(m_Places)};
    }

private:
    // Works within AddBoard's transform. The layers lie 0.001 and 0.002 in front of the cloth, so
    // that they don't flicker against it or each other.
    void AddPocket(Vec3 centre, Color cloth) {
        Panel(centre - Vec3(0, 0, 0.001f), kPocket, Darker(cloth, 0.3f));
        // The stretch is outside and the turn inside: the square is first set on its corner and
        // then made 1.4 times as tall. The other way round it would be a tilted rectangle.
        const auto diamond = At(centre - Vec3(0, 0, 0.002f), {}, {1, 1.4f, 1});
        const auto turned = At({}, {0, 0, 45});
        Panel({}, Vec2(0.035f), cloth);
    }

    std::vector<CardPlace> m_Places;
};

// A market table on crossed legs, with a cloth and two steps of cards.
CardDisplay CardTable() {
    constexpr Vec3 size{1, 0.8f, 0.66f};
    constexpr Board board{4, 1, Lighter(kTeal, 0.15f), kBirch};
    constexpr float kLean = 40;
    Cabinetmaker c;
    for (const float x : {-0.4f, 0.4f}) {
        // Each rod runs from z to -z, so the two at either end cross in the middle of their
        // height.
        for (const float z : {-0.28f, 0.28f}) c.Rod({x, 0, z}, {x, size.y - 0.04f, -z}, 0.024f, kOak, 4);
    }
    // The legs are 0.76 high and cross at 0.38, which is where this bar joins them.
    c.Rod({-0.4f, 0.38f, 0}, {0.4f, 0.38f, 0}, 0.018f, kOak, 4);
    c.Box({0, size.y - 0.025f, 0}, {size.x, 0.05f, size.z}, kPaper, 0.01f);
    // Seven flags, each 0.14 wide and 0.14 apart, form an unbroken string from -0.49 to 0.49. Both
    // ends are coral.
    for (int flag = 0; flag < 7; ++flag) {
        c.Extrude({0.14f * float(flag - 3), size.y - 0.04f, -size.z / 2 + 0.002f},
                  {{-0.07f, 0}, {0.07f, 0}, {0, -0.13f}}, 0.006f, flag % 2 ? kGold : kCoral);
    }
    // A board of 0.26 leaning by 40 degrees rises by 0.2, so the front step ends about 0.24 above
    // the table, just below the foot of the rear one at 0.25.
    for (const Vec3& foot : {Vec3(0, size.y + 0.04f, -0.27f), Vec3(0, size.y + 0.25f, 0.02f)}) {
        c.AddBoard(board, foot, kLean);
        c.AddRests(board, foot, kLean, size.y);
    }
    return c.Finish(size);
}

// A writing slope on turned legs, with drawers and a crest.
CardDisplay VintageTable() {
    constexpr Vec3 size{1.34f, 0.84f, 0.62f};
    constexpr Board board{6, 2, kBaize, kWalnut};
    constexpr Vec3 foot{0, size.y + 0.04f, -0.25f};
    constexpr float kLean = 48;
    // Pairs of radius and height. The top at 0.66 reaches just into the body, whose underside is
    // at 0.655.
    const std::vector<Vec2> leg{{0.03f, 0},      {0.016f, 0.07f}, {0.032f, 0.42f},
                                {0.055f, 0.53f}, {0.024f, 0.6f},  {0.045f, 0.66f}};
    Cabinetmaker c;
    for (const float x : {-0.58f, 0.58f}) {
        for (const float z : {-0.23f, 0.23f}) c.Lathe({x, 0, z}, leg, kWalnut, 6);
    }
    c.Box({0, 0.73f, 0}, {1.26f, 0.15f, 0.55f}, kWalnut);
    c.Box({0, size.y - 0.02f, 0}, {size.x, 0.04f, size.z}, Lighter(kWalnut, 0.12f), 0.012f);
    for (const float x : {-0.4f, 0.f, 0.4f}) {
        c.Panel({x, 0.73f, -0.277f}, {0.35f, 0.1f}, Lighter(kWalnut, 0.2f));
        c.Box({x, 0.73f, -0.285f}, {0.07f, 0.018f, 0.02f}, kGold);
    }
    c.AddBoard(board, foot, kLean);
    c.AddRests(board, foot, kLean, size.y);
    // The board's top edge comes to about z = 0.14 and 0.39 above the table, so the crest stands
    // behind it and shows above it along its whole width.
    c.Extrude({0, size.y, 0.19f},
              {{-0.6f, 0},
               {0.6f, 0},
               {0.6f, 0.5f},
               {0.45f, 0.46f},
               {0.26f, 0.49f},
               {0.14f, 0.6f},
               {0, 0.64f},
               {-0.14f, 0.6f},
               {-0.26f, 0.49f},
               {-0.45f, 0.46f},
               {-0.6f, 0.5f}},
              0.04f, kWalnut);
    c.AddStar({0, size.y + 0.52f, 0.168f}, 0.065f);
    for (const float x : {-0.58f, 0.58f}) c.Sphere({x, size.y + 0.525f, 0.19f}, 0.032f, kGold, 6);
    return c.Finish(size);
}

// A jeweller's counter: velvet under a glass hood.
CardDisplay Showcase() {
    constexpr Vec3 size{1.72f, 0.82f, 0.66f};
    constexpr Board board{8, 2, Darker(kPlum, 0.05f), kGold};
    constexpr Vec3 foot{0, size.y + 0.04f, -0.24f};
    constexpr float kLean = 52;
    constexpr float kHalf = size.x / 2 - 0.02f;
    // The hood's profile at x = 0: the top of the upright front pane, the front edge of the roof
    // and its back edge. The slope from brow to ridge has to stay clear of the board, whose top
    // edge is about 0.36 above the counter at z = 0.17.
    constexpr Vec3 kBrow{0, size.y + 0.14f, -0.31f}, kRidge{0, size.y + 0.5f, 0.14f}, kNape{0, size.y + 0.5f, 0.31f};
    Cabinetmaker c;
    c.Box({0, 0.05f, 0}, {size.x - 0.12f, 0.1f, size.z - 0.12f}, kInk);
    c.Box({0, 0.46f, 0}, {size.x, 0.72f, size.z}, kCream, 0.02f);
    c.Panel({0, 0.46f, -size.z / 2 - 0.002f}, {size.x - 0.18f, 0.5f}, kPlum);
    c.AddFan({0, 0.28f, -size.z / 2 - 0.008f}, 0.3f);
    for (const float x : {-0.52f, 0.52f}) c.AddStar({x, 0.46f, -size.z / 2}, 0.08f);
    c.AddBoard(board, foot, kLean);
    c.AddRests(board, foot, kLean, size.y);
    c.BoxBetween({-kHalf, size.y, 0.29f}, {kHalf, kNape.y, 0.32f}, kCream);
    c.BoxBetween({-kHalf, kRidge.y - 0.015f, kRidge.z}, {kHalf, kRidge.y + 0.015f, 0.32f}, kCream);

    const Vec3 across{kHalf, 0, 0}, sill{0, size.y, kBrow.z};
    for (const Vec3& side : {-across, across}) {
        c.Rod(sill + side, kBrow + side, 0.012f, kGold, 4);
        c.Rod(kBrow + side, kRidge + side, 0.012f, kGold, 4);
    }
    c.Rod(kRidge - across, kRidge + across, 0.017f, kGold, 4);
    // From here on everything is glass, so the solid parts have to be in already.
    c.Use(GlassMaterial());
    const Color glass = Rgb(0xD9F3F5, 0.1f);
    c.Quad(kRidge - across, kRidge + across, kBrow + across, kBrow - across, glass);
    c.Quad(kBrow - across, kBrow + across, sill + across, sill - across, Alpha(glass, 0.16f));
    for (const Vec3& side : {-across, across}) {
        // As in AddRests, the turn lets the end pane be outlined in depth and height.
        const auto end = c.At(side, {0, -90, 0});
        c.Extrude({},
                  {{sill.z, sill.y}, {kNape.z, sill.y}, {kNape.z, kNape.y}, {kRidge.z, kRidge.y}, {kBrow.z, kBrow.y}},
                  0.004f, Alpha(glass, 0.25f));
    }
    return c.Finish(size);
}

// A standing board on splayed feet, under a fan of cards.
CardDisplay StandingDisplay() {
    constexpr Vec3 size{1.12f, 1.86f, 0.36f};
    constexpr Board board{5, 4, kSlate, kCream};
    constexpr float kFront = -size.z / 2;
    Cabinetmaker c;
    for (const float x : {-0.53f, 0.53f}) {
        const auto side = c.At({x, 0, 0}, {0, -90, 0});
        // The side as seen in depth and height: 0.36 deep on the floor, 0.1 at a height of 0.7 and
        // 0.08 at the top.
        c.Extrude({},
                  {{kFront, 0},
                   {-kFront, 0},
                   {-kFront, 0.06f},
                   {kFront + 0.1f, 0.7f},
                   {kFront + 0.08f, size.y},
                   {kFront, size.y}},
                  0.06f, kCoral);
    }
    c.Box({0, 0.3f, kFront + 0.05f}, {1, 0.06f, 0.03f}, kCream);
    c.Box({0, 1.26f, kFront + 0.055f}, {1, 1.2f, 0.03f}, Darker(kCoral, 0.15f));
    // Five columns of 0.19 and two bars of 0.025 make 1.0, the width of the back panel. Four rows
    // reach from 0.74 to 1.78, below the top bar.
    c.AddBoard(board, {0, 0.74f, kFront + 0.015f}, 0);
    c.Box({0, size.y, kFront + 0.04f}, {size.x, 0.07f, 0.11f}, kCoral, 0.015f);
    c.AddFan({0, size.y - 0.01f, kFront + 0.05f}, 0.28f);
    return c.Finish(size);
}

// Three lit bays between gilded columns, on a sideboard.
CardDisplay GrandDisplay() {
    constexpr Vec3 size{2.3f, 2, 0.4f};
    constexpr Board board{3, 4, Darker(kBad, 0.3f), kGold};
    constexpr float kFront = -size.z / 2;
    // From bay to bay. A framed board is 0.62 wide, which leaves 0.12 between two boards for a
    // column of at most 0.084.
    constexpr float kBay = 0.74f;
    Cabinetmaker c;
    c.Box({0, 0.35f, 0}, {size.x, 0.7f, size.z}, kSlate, 0.015f);
    c.BoxBetween({-1.12f, 0.7f, kFront + 0.04f}, {1.12f, 1.88f, -kFront}, Darker(kSlate, 0.3f));
    c.Box({0, 1.94f, 0}, {size.x, 0.12f, size.z}, kSlate, 0.015f);
    for (const float bay : {-1.f, 0.f, 1.f}) {
        c.AddBoard(board, {bay * kBay, 0.75f, kFront + 0.015f}, 0);
        AddFrame(c, {bay * kBay - 0.3f, 0.12f}, {bay * kBay + 0.3f, 0.6f}, kFront, 0.016f, 0.01f, kGold);
        c.AddStar({bay * kBay, 0.36f, kFront}, 0.1f);
    }
    // Counted in bays, so the columns stand halfway between the boards and outside the outer two.
    for (const float x : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        c.Lathe({x * kBay, 0.7f, kFront + 0.04f}, {{0.042f, 0}, {0.028f, 0.06f}, {0.028f, 1.12f}, {0.042f, 1.18f}},
                kGold, 6);
    }
    // The crown reaches 0.44 above `size.y`, as `size` covers just the solid body.
    c.Extrude({0, size.y, kFront + 0.05f},
              {{-0.42f, 0}, {0.42f, 0}, {0.54f, 0.32f}, {0.24f, 0.17f}, {0, 0.44f}, {-0.24f, 0.17f}, {-0.54f, 0.32f}},
              0.05f, kGold);
    c.AddStar({0, size.y + 0.16f, kFront + 0.022f}, 0.1f, kBad);
    c.Use(GlowMaterial());
    for (const float bay : {-1.f, 0.f, 1.f}) c.Box({bay * kBay, 1.86f, kFront + 0.02f}, {0.56f, 0.03f, 0.03f}, kPaper);
    return c.Finish(size);
}

// Any type that isn't named here gets the market table.
CardDisplay Design(EObjectType type) {
    switch (type) {
        case EObjectType::VintageCardTable: return VintageTable();
        case EObjectType::DisplayCardTableA: return Showcase();
        case EObjectType::DisplayCardShelfA: return StandingDisplay();
        case EObjectType::DisplayCardShelfB: return GrandDisplay();
        default: return CardTable();
    }
}

}  // namespace

// Built on the first request for a type and kept from then on. The reference stays good while
// other types are added, since a std::map doesn't move its elements.
const CardDisplay& CardDisplayDesign(EObjectType type) {
    static std::map<EObjectType, CardDisplay> designs;
    if (!designs.contains(type)) designs[type] = Design(type);
    return designs[type];
}

const Model& CardPlaceGlow() {
    return Cached("CardPlaceGlow", [](MeshBuilder& b) {
        // The frame is drawn round the middle of a pocket, so it belongs kCardRise above a place's
        // centre, along the lean of the board. Its half size is 0.078 by 0.103.
        const Vec2 half = kPocket / 2.f + 0.008f;
        b.Use(GlowMaterial());
        AddFrame(b, -half, half, -0.008f, 0.009f, 0.008f, Lighter(kGold, 0.35f));
    });
}

}  // namespace art
