/*
 * Builds the two panels used at the counter: one for counting out change and one for keying in a
 * card payment. Both report to a single CurrenyManager, which sits on the canvas and gets
 * references to the panels and to the labels it has to update. The panels start hidden while the
 * canvas stays active, so the manager can run and show either one. Key names such as "Give20" or
 * "Key7" belong to the nodes and are not what the player reads.
 */
#include "scenes/screens/CounterPanels.h"

#include "art/Money.h"
#include "engine/ui/Kit.h"
#include "game/shop/CurrenyManager.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

constexpr float kKeyHeight = 46;
constexpr float kKeyGap = 6;

// Down the left edge, between the clock and the hints, where it leaves the customer and the till in view.
Image& AddPanel(Node& canvas, std::string name) {
    return kit::Panel(canvas)
        .At(Anchor::TopLeft, {16, -80})
        .Width(226)
        .AsColumn(kKeyGap, 12)
        .Named(std::move(name))
        .Hidden();
}

// The key starts without a caption, and the caller gives it a term, a text or an icon. Keys in a
// row share its width evenly through Flex.
Button& AddKey(Node& parent, std::string name, Color color) {
    return kit::PrimaryButton(parent, {}).SetColor(color).Height(kKeyHeight).Flex().Named(std::move(name));
}

void AddChangePanel(CurrenyManager& manager, Node& canvas) {
    Image& panel = AddPanel(canvas, "ChangePanel");
    manager.CurrencyChangePanel = panel;
    kit::Text(panel, "Count out change", kit::kStrong).Centered();

    // Sized beforehand because the keys are not made in slot order: the first row fills slots 0
    // and kNoteSlots, the second 1 and kNoteSlots + 1. Appending would mix up the labels.
    manager.m_ChangeGuideTextList.resize(kDenominations.size());
    for (int line = 0; line < art::kNoteSlots; ++line) {
        Widget& row = kit::Row(panel, kKeyGap);
        // Each row pairs a note on the left with a coin on the right, so kDenominations has to
        // list all the notes first and then as many coins.
        for (const int slot : {line, line + art::kNoteSlots}) {
            const bool isCoin = slot >= art::kNoteSlots;
            // The format drops trailing zeros, so an amount of 20 gives "Give20" and one of 0.25
            // gives "Give0.25".
            Button& key = AddKey(row, fmt::format("Give{:g}", kDenominations[slot]), art::MoneyColor(slot));
            // A radius of half the height, 23, rounds the ends of a coin's key fully, while a note
            // keeps nearly square corners.
            key.Rounded(isCoin ? kKeyHeight / 2 : 8).SetInk(Theme::kInk);
            key.OnClick(manager, &CurrenyManager::AddCurrency, kDenominations[slot]);
            manager.m_ChangeGuideTextList[slot] = key.GetLabel();
        }
    }
    Widget& corrections = kit::Row(panel, kKeyGap);
    // Undo takes back the last piece only, and Clear all that has been given.
    AddKey(corrections, "UndoChange", Theme::kCard)
        .SetTerm("Undo")
        .OnClick(manager, &CurrenyManager::RemoveLastCurrency);
    AddKey(corrections, "ResetChange", Theme::kCard)
        .SetTerm("Clear")
        .OnClick(manager, &CurrenyManager::ResetAllGivenAmount);
    kit::PrimaryButton(panel, "Hand over", "check").Named("GiveChange").OnClick(manager, &CurrenyManager::GiveChange);
    // The pad's stick reaches the pieces here; leaving the counter stays the world's.
    NavigateWhileShown(panel, nullptr).m_LeavesCancelToWorld = true;
}

void AddCardPanel(CurrenyManager& manager, Node& canvas) {
    constexpr Color kKey = art::kSlate;
    Image& panel = AddPanel(canvas, "CardPanel");
    manager.CreditcardPanel = panel;
    kit::Text(panel, "Key in the total", kit::kStrong).Centered();
    Image& display = kit::Box(panel, Theme::kInk, 10).Height(50).AsRow(0, {12, 0});
    manager.m_TotalPriceText =
        kit::Value(display, "", kit::kTitle).RightAligned().TabularFigures().Flex().Named("KeyedAmount");
    manager.StartColor = art::kSteel;

    // Captures by reference because it is used only inside this function. The click itself is
    // given the digit as an argument.
    const auto addDigit = [&](Node& row, int digit) {
        AddKey(row, fmt::format("Key{}", digit), kKey)
            .SetText(std::to_string(digit))
            .OnClick(manager, &CurrenyManager::CreditCard_OnPressNumber, digit);
    };
    // Each number starts a row of three, which gives 1 2 3 at the top and 7 8 9 at the bottom, as
    // on a card terminal.
    for (const int first : {1, 4, 7}) {
        Widget& row = kit::Row(panel, kKeyGap);
        for (int digit = first; digit < first + 3; ++digit) addDigit(row, digit);
    }
    Widget& last = kit::Row(panel, kKeyGap);
    // OnClick returns the button, so the end of the chain can be stored. The manager needs the
    // point's key itself, not just its click.
    manager.DecimalBtnImg =
        AddKey(last, "KeyPoint", kKey).SetText(".").OnClick(manager, &CurrenyManager::CreditCard_OnPressDecimalBtn);
    addDigit(last, 0);
    AddKey(last, "KeyBack", Theme::kGold)
        .SetIcon("backspace")
        .OnClick(manager, &CurrenyManager::CreditCard_OnPressBackBtn);

    // Clear stands apart from the backspace key, which has its own handler, and starts the amount
    // over.
    kit::SecondaryButton(panel, "Clear").Named("KeyClear").OnClick(manager, &CurrenyManager::CreditCard_ResetCounter);
    kit::PrimaryButton(panel, "Charge card", "credit_card")
        .Named("KeyConfirm")
        .OnClick(manager, &CurrenyManager::CreditCard_OnPressConfirmBtn);
}

}  // namespace

void BuildCounterPanels(Node& root) {
    Canvas& canvas = kit::Screen(root, "CounterPanels", kit::Layer::Hud, 10);
    // The manager has to exist before the panels, as their buttons are bound to it while they are
    // built.
    auto& manager = canvas.GetNode().Add<CurrenyManager>();
    AddChangePanel(manager, canvas);
    AddCardPanel(manager, canvas);
}

}  // namespace scenes
