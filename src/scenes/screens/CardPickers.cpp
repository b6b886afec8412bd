/*
 * Builds the two pickers for a card set and for a rarity, along with the menu entries that the
 * album's menu uses too. Each picker gets a hidden window from AddPickerWindow, then its entries
 * one by one. Enlist ties an entry to the picker: a click reports a value, and the entry's label
 * and tick go into the picker's lists.
 */
#include "scenes/screens/CardPickers.h"

#include "art/Palette.h"
#include "art/cards/CardArt.h"
#include "engine/ui/Kit.h"
#include "game/cards/CardExpansionSelectScreen.h"
#include "game/cards/CardRaritySelectScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

// Works for any picker that has OnPressBackButton, m_ScreenGrp and m_ControllerScreenUIExtension.
// Returns the window's body, which the caller fills with entries.
template <class Picker>
Widget& AddPickerWindow(Picker& picker, const std::string& titleTerm, std::string_view icon) {
    Canvas& canvas = kit::Screen(picker.GetNode(), "Picker", kit::Layer::Dialog);
    const kit::WindowParts window = kit::Window(canvas, titleTerm, {440, 0}, icon, Theme::kPlum);
    window.close.OnClick(picker, &Picker::OnPressBackButton);
    picker.m_ScreenGrp = window.root.Hidden();
    picker.m_ControllerScreenUIExtension = Navigate(window.root, &window.close);
    return window.body;
}

// Both lists grow by one in each call, so a label and its tick share an index, which is the order
// of the calls. The reported value is separate from it: "Any Rarity" is at index 0 whatever the
// number of ERarity::None.
template <class Picker>
void Enlist(Picker& picker, const MenuEntry& entry, int value) {
    entry.button.OnClick(picker, &Picker::OnPressButton, value);
    picker.m_BtnHighlightList.push_back(entry.label);
    picker.m_TickList.push_back(kit::Icon(entry.button, "check", 26, kWhite));
}

// The entry already has its label, so the picture is moved to index 0 to stand before it.
void PutPictureFirst(const MenuEntry& entry, Sprite picture) {
    kit::Picture(entry.button, std::move(picture), {30, 40}).GetNode().SetSiblingIndex(0);
}

}  // namespace

MenuEntry AddMenuEntry(Node& parent, const std::string& term) {
    Button& button = kit::CardButton(parent, term).SetColor(art::kSlate).Height(54);
    button.AsRow(Theme::kGap, Insets(16, 4));
    // The label takes the free width, which pushes a tick added later to the right end of the
    // button.
    return {button, kit::Text(button, term, kit::kStrong).SetColor(kWhite).Flex()};
}

// The index serves twice, as a place in the list of names and as an ECardExpansionType. It has to
// be valid for both, and at() rejects one beyond the names.
MenuEntry AddExpansionEntry(Node& parent, int expansionIndex) {
    const MenuEntry entry = AddMenuEntry(parent, InventoryBase::Texts().m_CardExpansionNameList.at(expansionIndex));
    PutPictureFirst(entry, art::CardBack(ECardExpansionType(expansionIndex)));
    return entry;
}

void BuildCardPickers(Node& root) {
    auto& sets = root.AddChild("CardExpansionSelectScreen").Add<CardExpansionSelectScreen>();
    Widget& setList = AddPickerWindow(sets, "Choose a set", "cards");
    // The loop's index is both the set shown and the value that a click reports.
    for (int i = 0; i < CPlayerData::kSortedExpansionCount; ++i) Enlist(sets, AddExpansionEntry(setList, i), i);

    auto& rarities = root.AddChild("CardRaritySelectScreen").Add<CardRaritySelectScreen>();
    Widget& rarityList = AddPickerWindow(rarities, "Choose a rarity", "star");
    const MenuEntry any = AddMenuEntry(rarityList, "Any Rarity");
    // As wide as the gems below, so that the names line up.
    kit::Icon(any.button, "sparkle", 30, Theme::kGold).GetNode().SetSiblingIndex(0);
    // No filter is a choice like the others and reports None, so it needs its own entry ahead of
    // the loop.
    Enlist(rarities, any, int(ERarity::None));
    for (const ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary}) {
        // The name of the enum value is the term on the button, so renaming a value changes what
        // the player reads.
        const MenuEntry entry = AddMenuEntry(rarityList, std::string(EnumName(rarity)));
        PutPictureFirst(entry, art::RarityGem(rarity));
        Enlist(rarities, entry, int(rarity));
    }
}

}  // namespace scenes
