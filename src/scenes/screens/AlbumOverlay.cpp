/*
 * Builds the counters, the card's name and the sorting menu that go with the card album.
 * BuildAlbumOverlay creates the CollectionBinderUI first, because the helpers write their widgets
 * straight into its fields. Counters and names share one Hud canvas, while the menu has a Screen
 * canvas of its own. A click on a menu entry goes back to the overlay with the entry's index.
 */
#include "scenes/screens/AlbumOverlay.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Kit.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/CollectionBinderUI.h"
#include "game/persistence/CPlayerData.h"
#include "scenes/screens/CardPickers.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

// By ECollectionSortingType.
constexpr const char* kSortTerms[] = {"Card number", "Copies owned", "Price",      "Edition",
                                      "Rarity",      "Spare copies", "Total value"};

// An empty term leaves out the caption, as for the set's name, which needs none. The returned
// label is the value, which starts blank.
Label& AddCounter(Widget& bar, std::string_view icon, const std::string& term) {
    Image& chip = kit::Chip(bar);
    kit::Icon(chip, icon, 24, Theme::kGold);
    if (!term.empty()) kit::Text(chip, term, kit::kCaption).SetColor(Theme::kLine);
    return kit::Value(chip).SetColor(kWhite);
}

void AddCounters(CollectionBinderUI& overlay, Canvas& canvas) {
    Widget& bar = kit::Row(canvas).At(Anchor::Top, {0, -18}).Named("AlbumCounters");
    overlay.m_ScreenGrp = bar;
    overlay.m_ExpansionNameText = AddCounter(bar, "album", {});
    overlay.m_PageText = AddCounter(bar, "list", "Page");
    overlay.m_CardCollectedText = AddCounter(bar, "cards", "Collected");
    overlay.m_TotalValueText = AddCounter(bar, "coin", "Total value");
}

// A foil's name runs through the rainbow.
ClipPlayer& AddFoilClips(Label& label) {
    // A hue below 0 stands for white, which no real hue could give at this saturation. The label
    // is looked up on the node at each call, so the same function serves both clips.
    const auto paint = [](Node& node, float hue) {
        node.Get<Label>()->SetColor(hue < 0 ? kWhite : Color::Hsv(hue, 0.5f, 1));
    };
    // "NoFoilText" holds the hue at -1, and so turns the label white again after a foil.
    // "FoilText" moves it evenly from 0 to 1 in 3 seconds: after 1.5 seconds the hue is 0.5, a
    // pale cyan. Hues 0 and 1 are the same red, so the loop has no visible jump.
    return label.GetNode()
        .Add<ClipPlayer>()
        .Add(Clip("NoFoilText").Value("", "hue", {{0, -1}}, paint))
        .Add(Clip("FoilText", 3).Loop().Value("", "hue", {{0, 0}, {3, 1, Ease::Linear}}, paint));
}

void AddCardName(CollectionBinderUI& overlay, Canvas& canvas) {
    overlay.m_CardNameText = kit::Value(canvas, {}, kit::kOverlay).FontSize(38).At(Anchor::Top, {0, -20});
    overlay.m_CardFullRarityNameText = kit::Value(canvas, {}, kit::kOverlay).FontSize(22).At(Anchor::Top, {0, -70});
    // Each label has a player of its own, so both have to be told which clip to play.
    overlay.m_CardNameFoilAnim = AddFoilClips(*overlay.m_CardNameText);
    overlay.m_CardFullRarityNameFoilAnim = AddFoilClips(*overlay.m_CardFullRarityNameText);
}

// Hands back the gold frame through `frame` and returns the column, to which the caller adds the
// entries.
Widget& AddMenuColumn(Widget& row, const std::string& term, Ref<Node>& frame) {
    Widget& column = kit::Column(row, 8).Flex();
    kit::Text(column, term, kit::kHeading);
    frame = kit::Box(column, kClear, Theme::kControlRadius).Border(4, Theme::kGold).Fill().Named("Current");
    return column;
}

void AddMenu(CollectionBinderUI& overlay) {
    Canvas& canvas = kit::Screen(overlay.GetNode(), "AlbumMenu", kit::Layer::Screen);
    const kit::WindowParts window = kit::Window(canvas, "Sort album", {660, 0}, "sort", Theme::kPlum);
    window.close.OnClick(overlay, &CollectionBinderUI::CloseSortAlbumScreen);
    // One window holds both choices, so both fields refer to it, and hiding it through either
    // field hides the other choice too.
    overlay.m_SortAlbumScreen = overlay.m_ExpansionSelectScreen = window.root;
    overlay.m_SortAlbumScreenUIExtension = Navigate(window.root, &window.close);
    Widget& row = kit::Row(window.body, Theme::kPadding).AlignItems(Align::Start);

    Widget& orders = AddMenuColumn(row, "Sort by", overlay.m_SortAlbumHighlightBtn);
    for (int i = 0; const char* term : kSortTerms) {
        const MenuEntry entry = AddMenuEntry(orders, term);
        // The index counts along kSortTerms: "Card number" reports 0 and "Total value" 6. Moving a
        // term without its enum value would make a button sort by something else.
        entry.button.OnClick(overlay, &CollectionBinderUI::OnPressSwitchSortingMethod, i++);
        overlay.m_SortAlbumBtnList.push_back(entry.label);
    }
    Widget& sets = AddMenuColumn(row, "Choose a set", overlay.m_ExpansionSelectHighlightBtn);
    // The same index picks the entry's name and picture, is reported by the click and is the
    // label's place in m_ExpansionBtnList.
    for (int i = 0; i < CPlayerData::kSortedExpansionCount; ++i) {
        const MenuEntry entry = AddExpansionEntry(sets, i);
        entry.button.OnClick(overlay, &CollectionBinderUI::OnPressSwitchExpansion, i);
        overlay.m_ExpansionBtnList.push_back(entry.label);
    }
}

}  // namespace

CollectionBinderUI& BuildAlbumOverlay(Node& root, CollectionBinderFlipAnimCtrl& album) {
    auto& overlay = root.AddChild("CollectionBinderUI").Add<CollectionBinderUI>();
    // The album is handed over before any widget is built, so the overlay knows it from the start.
    overlay.m_CollectionAlbum = album;
    Canvas& canvas = kit::Screen(overlay.GetNode(), "AlbumOverlay", kit::Layer::Hud, 10);
    AddCounters(overlay, canvas);
    AddCardName(overlay, canvas);
    AddMenu(overlay);
    return overlay;
}

}  // namespace scenes
