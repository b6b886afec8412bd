/*
 * Builds a warning window whose close button and refusing answer share one handler, so that both
 * ways out do the same. The pad's navigation is put on the root before it is returned hidden, and
 * callers fetch it from there.
 */
#include "scenes/screens/Question.h"

#include "scenes/screens/PadMenus.h"

namespace scenes {

Node& AddQuestion(Node& parent, std::string titleTerm, std::string textTerm, const Answer& no, const Answer& yes) {
    const kit::WindowParts window = kit::Window(parent, std::move(titleTerm), {600, 0}, "warning", Theme::kCoral);
    window.close.OnClick(no.handler);
    kit::Text(window.body, std::move(textTerm), kit::kParagraph);
    Widget& buttons = kit::Row(window.body);
    kit::SecondaryButton(buttons, no.term, no.icon).Flex().OnClick(no.handler);
    kit::PrimaryButton(buttons, yes.term, yes.icon).Flex().OnClick(yes.handler);
    Navigate(window.root, &window.close);
    return window.root.Hidden();
}

}  // namespace scenes
