#pragma once

#include "engine/ui/Kit.h"
#include "game/player/InputManager.h"

/// The controls that the screens for a price and for a fee share.
namespace scenes {

/// A large field for an amount, with the screen's two labels on it.
template <class Screen>
TextField& AddMoneyField(Screen& screen, Node& parent) {
    constexpr float kAmountSize = 44;
    TextField& field = kit::Field(parent).Named("Price").Height(80).Accept(TextField::Content::Decimal).Limit(12);
    field.GetLabel().FontSize(kAmountSize).Centered();
    kit::Icon(field, "edit", 26, Theme::kMutedInk).At(Anchor::Left, {18, 0});
    screen.m_SetPrice = kit::Value(field).FontSize(kAmountSize).Centered().Fill(8);
    screen.m_SetPriceInputDisplay =
        kit::Value(field, "", kit::kCaption).RightAligned().Size(110, 22).At(Anchor::BottomRight, {-12, 6});
    screen.m_SetPriceInput = field;

    field.onFocus.Add(&screen, [&] { screen.OnInputTextSelected(field.Text()); });
    field.onChanged.Add(&screen, [&](const std::string& text) { screen.OnInputChanged(text); });
    field.onEndEdit.Add(&screen, [&](const std::string& text) { screen.OnInputTextUpdated(text); });
    return field;
}

/// A plus or minus that acts for as long as it is held.
template <class Screen>
Button& AddNudge(Screen& screen, Node& parent, bool isUp, void (Screen::*press)(bool), void (Screen::*release)()) {
    Button& button = kit::IconButton(parent, isUp ? "plus" : "minus").Named(isUp ? "Raise" : "Lower");
    button.Events().down.Add(&screen, [=, &screen](const PointerEvent&) { (screen.*press)(isUp); });
    button.Events().up.Add(&screen, [=, &screen](const PointerEvent&) { (screen.*release)(); });
    // A gamepad only clicks.
    return button.OnClick([=, &screen] {
        if (InputManager::GetHands() != EHands::Pad) return;
        (screen.*press)(isUp);
        (screen.*release)();
    });
}

}  // namespace scenes
