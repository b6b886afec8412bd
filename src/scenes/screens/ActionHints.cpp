/*
 * Builds the key and pad hints in the lower left corner, and the touch buttons for placing and for
 * the album. BuildActionHints puts an InputTooltipListDisplay on the canvas and fills its fields
 * with a pool of blank hints, two standing hints and two hidden button groups. Each of these is an
 * InputTooltipUI with a TouchButton on the same node, so what names a key can also be pressed. The
 * touch layer is added last, because its look area is then linked to the buttons that exist by
 * that time.
 */
#include "scenes/screens/ActionHints.h"

#include "art/PadGlyphs.h"
#include "engine/ui/Kit.h"
#include "engine/ui/TouchControls.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InputTooltipUI.h"
#include "game/player/InteractionPlayerController.h"
#include "scenes/screens/TouchLayer.h"

namespace scenes {
namespace {

// Hints are built up front, so this is the number of hints that the pool can offer at once.
constexpr int kPoolSize = 10;
constexpr float kMargin = 16;
constexpr float kHintHeight = 44;
constexpr float kHintGap = 6;
constexpr float kCapSize = 30;
constexpr TextStyle kHintText{.size = 18, .bold = true, .align = TextAlign::Left};

// Fills the four key fields of a hint. The mouse picture and the key's text share the cap, while
// m_KeyImage stands beside it in the row and starts without a sprite.
void AddKeyAndPicture(InputTooltipUI& hint, Node& row) {
    Image& cap =
        kit::Box(row, Theme::kPaper, 7).Height(kCapSize).AsRow(0, {8, 0}).Justify(Align::Center).Named("KeyCap");
    cap.box.bottomTint = Color::Hex(0xE6DCC8);
    hint.m_KeyCap = cap.GetNode();
    hint.m_MouseImage = kit::Icon(cap, "mouse_left", 22);
    hint.m_KeycodeText = kit::Value(cap, "", kit::kCaption).SetColor(Theme::kInk).Centered();
    hint.m_KeyImage = kit::Picture(row, {}, {28, 28});
}

/// In the album the hints stand in a row along the lower edge, below the album's frame, which a column would overlap.
class AlbumHintRow : public Component {
public:
    // The list to lay out anew. It has to be set right after the component is added, since Update
    // uses it without a check.
    Ref<Widget> list;

private:
    void Update() override {
        const auto* player = InteractionPlayerController::Find();
        // Without a player the hints stay in a column, as in any state but the album's.
        const bool isRow = player && player->m_CurrentGameState == EGameState::ViewAlbumState;
        // std::exchange stores the new value and returns the old one, so the list is laid out
        // again only on a change. The list is built as a column and m_IsRow starts false, so the
        // two agree before the first update.
        if (std::exchange(m_IsRow, isRow) == isRow) return;
        if (isRow) {
            list->AsRow(kHintGap);
        } else {
            list->AsColumn(kHintGap);
        }
        list->AlignItems(Align::Start);
    }

    bool m_IsRow = false;
};

// Returns the hint it was given, so that the call can be wrapped around AddHint. Call it once for
// a hint, as each call adds another TouchButton.
InputTooltipUI& Touchable(InputTooltipUI& hint) {
    hint.touchBtn = hint.GetNode().Add<TouchButton>();
    return hint;
}

// Returns the cell and not the plate, so that a caller who keeps the node holds the button
// together with its padding.
Node& AddGroupButton(InputTooltipListDisplay& display, Node& group, EGameAction action) {
    // The padding keeps the buttons apart when the group's own spacing is 0.
    Widget& cell = kit::Row(group, 0).Pad({4, 0}).Named(std::string(EnumName(action)) + "Cell");
    Image& plate = kit::Chip(cell).AsColumn(4, {14, 9}).AlignItems(Align::Center).Named(std::string(EnumName(action)));
    plate.Rounded(16);
    auto& button = plate.GetNode().Add<InputTooltipUI>();
    // The action is fixed here, whereas AddHint leaves it unset.
    button.m_CurrentGameAction = action;
    AddKeyAndPicture(button, kit::Row(plate, 8));
    button.m_ActionText = kit::Value(plate, "", kHintText).FontSize(16).Centered();
    display.m_GroupButtonList.push_back(Touchable(button));
    return cell;
}

void AddTouchGroups(InputTooltipListDisplay& display, Node& canvas) {
    using enum EGameAction;
    // The order of the actions is the order in the row: the two rotations stand on either side of
    // PlaceMoveObject, and BoxUpShelf follows at the end. That last cell is also kept as BoxUpBtn,
    // so it can be switched apart from the rest.
    Widget& placing = kit::Row(canvas, 0).At(Anchor::Bottom, {0, kMargin}).Named("PlacingButtons").Hidden();
    for (const EGameAction action : {RotateB, PlaceMoveObject, Rotate}) AddGroupButton(display, placing, action);
    display.BoxUpBtn = AddGroupButton(display, placing, BoxUpShelf);
    display.PlaecmentControls = placing;

    Widget& album = kit::Row(canvas, 0).At(Anchor::BottomRight, {-kMargin, kMargin}).Named("AlbumButtons").Hidden();
    for (const EGameAction action : {FlipPreviousPage10, FlipPreviousPage, FlipNextPage, FlipNextPage10}) {
        AddGroupButton(display, album, action);
    }
    display.CardBookScrollControls = album.GetNode();
}

}  // namespace

void RegisterPadGlyphs() {
    auto& pictures = InventoryBase::Texts().m_PadCtrlBtnSpriteList;
    // The enum's value is the index, so the list needs one place more than the value of Home.
    pictures.resize(int(EGamepadControlBtn::Home) + 1);
    // Each entry is a function that makes the glyph when called. It has to capture i by value,
    // because the loop's variable is gone by then.
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i] = [i] { return art::PadGlyph(EGamepadControlBtn(i)); };
    InventoryBase::Texts().m_PadPointerSprite = [] { return art::PadStickGlyph(true); };
}

InputTooltipUI& AddHint(Node& parent) {
    Image& plate = kit::Chip(parent).Height(kHintHeight).AsRow(8, {7, 0, 14, 0}).Named("Hint");
    plate.Rounded(12);
    auto& hint = plate.GetNode().Add<InputTooltipUI>();
    AddKeyAndPicture(hint, plate);
    hint.m_ActionText = kit::Value(plate, "", kHintText);
    Image& hold = kit::Box(plate, Theme::kGold, 7).Height(kCapSize).AsRow(4, {6, 0}).Named("HoldMark");
    kit::Icon(hold, "clock", 20, Theme::kInk);
    kit::Text(hold, "Hold", kit::kCaption).SetColor(Theme::kInk);
    hint.m_HoldMark = hold.GetNode();
    // The mark starts hidden, so a hint reads as a plain press until m_HoldMark is switched on.
    hold.GetNode().SetActive(false);
    return hint;
}

InputTooltipListDisplay& BuildActionHints(Node& root) {
    RegisterPadGlyphs();
    // Above the phone, whose hint is how a finger closes it.
    Canvas& canvas = kit::Screen(root, "ActionHints", kit::Layer::Phone, 50);
    auto& display = canvas.GetNode().Add<InputTooltipListDisplay>();

    // The player's touch controls get a canvas and a layer of their own, apart from the hints.
    Widget& controls = kit::Group(kit::Screen(root, "TouchControls", kit::Layer::TouchControls), "PlayerControls");
    display.PlayerControls = controls.GetNode().Add<WidgetGroup>();

    Widget& corner = kit::Column(canvas, kHintGap).At(Anchor::BottomLeft, {kMargin, kMargin}).AlignItems(Align::Start);
    display.m_HintCorner = corner.GetNode();
    Widget& list = kit::Column(corner, kHintGap).AlignItems(Align::Start).Named("ActiveHints");
    display.m_ActiveLayoutParent = list.GetNode();
    // The component sits on the very list that it lays out.
    list.GetNode().Add<AlbumHintRow>().list = list;
    for (int i = 0; i < kPoolSize; ++i) display.m_InputTooltipUIPool.push_back(Touchable(AddHint(list)));

    // Each has a holder of its own, so that the tutorial can withhold it whatever the state shows.
    Widget& standing = kit::Row(corner, kHintGap).Named("StandingHints");
    display.m_PhoneTooltipUI = Touchable(AddHint(kit::Row(standing).Named("LaptopButton")));
    display.m_AlbumTooltipUI = Touchable(AddHint(kit::Row(standing).Named("AlbumButton")));
    // Only the hint is switched off here and its holder stays active. Both have to be active for
    // the hint to show.
    display.m_PhoneTooltipUI->SetActive(false);
    display.m_AlbumTooltipUI->SetActive(false);

    AddTouchGroups(display, canvas);
    // A drag that begins on a hint turns the view as one anywhere else.
    TouchLookArea& look = AddTouchLayer(controls, corner);
    // This has to come after the hints and the groups, as the search finds only buttons that have
    // already been added.
    for (TouchButton* button : canvas.GetNode().GetAllInChildren<TouchButton>()) button->LookThrough(look);
    return display;
}

}  // namespace scenes
