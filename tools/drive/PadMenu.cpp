/*
 * Moves the pad's highlight to a named control by pushing the stick, as a player would, and lets
 * frames pass so that the game can respond. Select waits for a menu, finds the button by its label
 * or node name, and pushes until it is selected. When the selection is an open dropdown, it goes
 * through the list's options instead. It only selects; nothing is pressed here.
 */
#include "tools/drive/PadMenu.h"

#include "engine/core/Lists.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/MenuLayout.h"
#include "tools/drive/Devices.h"
#include "tools/drive/Frames.h"

namespace padMenu {
namespace {

// A push takes 4 frames, so giving up comes after about 1200 frames, or 20 s of game time.
constexpr int kMostPushes = 300;

void Push(const std::string& axis, int direction) {
    // Full tilt and then back to the centre, with two frames for each, so the stick is at rest
    // when the next push begins. Only the sign of `direction` counts: 5 is still one push.
    for (const int deflection : {direction < 0 ? -1 : 1, 0}) {
        devices::PadAxis(axis, float(deflection));
        frames::Step(2);
    }
}

ControllerScreenUIExtension& Menu() {
    const auto hasSelection = [] {
        const ControllerScreenUIExtension* menu = ControllerScreenUIExtManager::Current();
        return menu && menu->Selected() && menu->Selected()->IsActive();
    };
    // A menu may need a few frames to open and select something, so it gets up to 1 s, or 60
    // frames.
    if (!frames::Until(1, hasSelection)) throw Failure("no menu has the pad");
    return *ControllerScreenUIExtManager::Current();
}

bool Shows(const Node& node, const std::string& name) {
    Label* label = node.Get<Label>();
    // An inactive node hides all that is below it, so texts on closed pages do not match.
    if (!node.IsActive()) return false;
    if (node.Name() == name || (label && label->PlainText() == name)) return true;
    return std::ranges::any_of(node.Children(), [&](const Node* child) { return Shows(*child, name); });
}

/// How many steps up the tree it is to a node that shows the name.
int StepsTo(const Node& control, const std::string& name) {
    int steps = 0;
    // 0 if the control shows the name itself, and 1 if its parent or a neighbour under that parent
    // does. The fewer the steps, the closer the two are in the tree.
    for (const Node* node = &control; node && !Shows(*node, name); node = node->Parent()) ++steps;
    return steps;
}

std::vector<ControllerButton*> ButtonsNamed(const ControllerScreenUIExtension& menu, const std::string& name) {
    std::vector<ControllerButton*> buttons;
    // The lines are either read from the present layout or taken from the menu's own list, as the
    // menu itself is set up.
    for (const auto& line : menu.m_FollowsLayout ? ReadMenuLayout(menu.GetNode()) : menu.m_ControllerBtnColumnList) {
        for (ControllerButton* button : line.rowList) {
            if (button->IsActive() && Shows(button->GetNode(), name)) buttons.push_back(button);
        }
    }
    return buttons;
}

ControllerButton& Find(const ControllerScreenUIExtension& menu, const std::string& target) {
    const size_t slash = target.rfind('/');
    // A slash divides anchor and control only if the menu shows the part before it. Otherwise the
    // whole target is one name, so labels with a slash still work.
    const bool hasAnchor = slash != std::string::npos && Shows(menu.GetNode(), target.substr(0, slash));
    const std::vector<ControllerButton*> buttons = ButtonsNamed(menu, hasAnchor ? target.substr(slash + 1) : target);
    if (buttons.empty()) throw Failure("the pad cannot reach '" + target + "'");
    if (!hasAnchor) return *buttons.front();
    // Of several "Buy" buttons this takes the one fewest steps from the anchor, and the first of
    // them if they are equal.
    return *std::ranges::min(buttons, {}, [&](auto* b) { return StepsTo(b->GetNode(), target.substr(0, slash)); });
}

void SelectChoice(const ControllerButton& button, const Dropdown& dropdown, const std::string& target) {
    const int wanted = IndexOf(dropdown.Options(), target);
    if (wanted < 0) throw Failure("the list has no '" + target + "'");
    // The sibling index of the framed row is taken as its place among the options: from row 1 to
    // option 4 makes 3 pushes, and a negative number goes the other way.
    const int steps = wanted - button.Framed()->GetNode().SiblingIndex();
    for (int i = 0; i < std::abs(steps); ++i) Push("lefty", steps);
}

}  // namespace

void Select(const std::string& target) {
    const ControllerScreenUIExtension& menu = Menu();
    if (const Dropdown* dropdown = menu.Selected()->GetNode().Get<Dropdown>(); dropdown && dropdown->IsOpen()) {
        return SelectChoice(*menu.Selected(), *dropdown, target);
    }
    const Ref<ControllerButton> wanted = Find(menu, target);
    for (int pushes = 0; menu.Selected() != wanted; ++pushes) {
        if (pushes > kMostPushes) throw Failure("the highlight does not get to '" + target + "'");
        // The way is worked out again after each push, as the highlight may not land where a count
        // would put it. Rows go first: a way of (2, -1) pushes "lefty" until y is 0, and only then
        // "leftx".
        const Vec2i way = menu.GetControllerButtonIndex(wanted) - menu.GetControllerButtonIndex(menu.Selected());
        Push(way.y != 0 ? "lefty" : "leftx", way.y != 0 ? way.y : way.x);
    }
}

}  // namespace padMenu
