/*
 * Builds three windows that ask before something is lost: binning a box with goods, selling
 * furniture and ending the day with customers in the queue. LayOut gives each screen the same
 * window and buttons and returns the label for the question. The finished screens are then handed
 * to the player's controller, if there is one.
 */
#include "scenes/screens/ConfirmScreens.h"

#include "engine/ui/Kit.h"
#include "game/management/ConfirmGoNextDayScreen.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ConfirmSellShelfScreen.h"
#include "game/shop/ConfirmTrashScreen.h"
#include "scenes/screens/PadMenus.h"

namespace scenes {
namespace {

// What differs between the windows. The icon and the accent are used twice, for the window and for
// the confirming button. The icon is only a view, so its text has to outlive the call, as a
// literal does.
struct Question {
    std::string title;
    std::string answer;
    std::string_view icon;
    Color accent;
};

// Returns the label for the question itself.
template <class Screen>
Label& LayOut(Screen& screen, const Question& question) {
    Canvas& canvas = kit::Screen(screen.GetNode(), "Canvas", kit::Layer::Dialog);
    const kit::WindowParts window = kit::Window(canvas, question.title, {540, 0}, question.icon, question.accent);
    // The window's close button does the same as "Cancel", so closing the window counts as a no.
    window.close.OnClick(screen, &Screen::OnPressCancelBtn);
    screen.m_ScreenGroup = window.root;

    // The window fits its body, so the fixed height of the text keeps the buttons in place however
    // long the question is.
    Label& text = kit::Value(window.body, "", kit::kParagraph).FontSize(21).Height(84);
    Widget& answers = kit::Row(window.body);
    kit::SecondaryButton(answers, "Cancel").Flex().OnClick(screen, &Screen::OnPressCancelBtn);
    kit::PrimaryButton(answers, question.answer, question.icon)
        .SetColor(question.accent)
        .Flex()
        .OnClick(screen, &Screen::OnPressConfirmBtn);
    // Comes after both answers are in place, and names the close button as the one that goes with
    // leaving.
    Navigate(screen, &window.close);
    return text;
}

}  // namespace

void BuildConfirmScreens(Node& root) {
    auto& trash = root.AddChild("ConfirmTrashScreen").Add<ConfirmTrashScreen>();
    LayOut(trash, {"This box is not empty", "Throw away", "trash", Theme::kBad})
        .SetTerm("The goods inside will be lost. Bin it all the same?");

    auto& sell = root.AddChild("ConfirmSellShelfScreen").Add<ConfirmSellShelfScreen>();
    // This label is kept and gets no text here, as the screen itself has to fill it in. The other
    // two questions never change, so their labels are set once and not stored.
    sell.m_DisplayText = LayOut(sell, {"Part with this furniture?", "Sell", "coin", Theme::kAccent});

    auto& nextDay = root.AddChild("ConfirmGoNextDayScreen").Add<ConfirmGoNextDayScreen>();
    LayOut(nextDay, {"Customers are still queuing", "End the day", "moon", Theme::kPlum})
        .SetTerm("They will leave without paying. Close up all the same?");

    // The screens are built even without a player, but a player added later does not receive them
    // from here.
    if (auto* player = FindComponent<InteractionPlayerController>()) {
        player->m_ConfirmTrashScreen = trash;
        player->m_ConfirmSellShelfScreen = sell;
        player->m_ConfirmGoNextDayScreen = nextDay;
    }
}

}  // namespace scenes
