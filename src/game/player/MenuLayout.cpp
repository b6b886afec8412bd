/*
 * Turns the active controls under a node into lines of buttons, and picks the button to start on.
 * Reading settles the canvas first, because everything after it works on screen rectangles.
 * Controls are then gathered recursively, stripped of backdrops, sorted by height and cut into
 * lines, and the cutting relies on that sort.
 */
#include "game/player/MenuLayout.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollList.h"
#include "game/player/ControllerButton.h"

namespace {

// Larger controls are backdrops that catch a click anywhere.
constexpr float kLargestShareOfScreen = 0.8f;

struct Entry {
    ControllerButton* button;
    Rect rect;
    const ScrollList* list;
    /// The height that it is sorted by: its own, or its list's.
    float level;
};

bool IsBackdrop(const Rect& rect) {
    // Share of the area: 0.9 of the width by 0.9 of the height gives 0.81, a backdrop.
    const Vec2 share = rect.Size() / Vec2(Screen::Size());
    return share.x * share.y > kLargestShareOfScreen;
}

void Gather(Node& node, const ScrollList* list, std::vector<Entry>& entries) {
    if (const ScrollList* own = node.Get<ScrollList>()) list = own;
    if (Control* control = node.Get<Control>()) {
        ControllerButton& button = ControllerButton::Of(*control);
        const Rect rect = control->ScreenRect();
        // Entries of one list all take the list's centre, so scrolling cannot mix them with
        // controls outside it.
        const float level = (list ? list->ScreenRect() : rect).Center().y;
        if (button.IsActive() && !rect.IsEmpty()) entries.push_back({&button, rect, list, level});
    }
    for (Node* child : node.Children()) {
        // Only children are tested for the extension, so the root may carry one itself.
        if (child->IsActive() && !child->Get<ControllerScreenUIExtension>()) Gather(*child, list, entries);
    }
}

bool ShareLine(const Entry& a, const Entry& b) {
    // Heights of 40 and 60 give a reach of 20: centres 15 apart share a line, 20 apart do not.
    const float reach = std::min(a.rect.Size().y, b.rect.Size().y) / 2;
    return a.list == b.list && std::abs(a.rect.Center().y - b.rect.Center().y) < reach;
}

void SettleLayout(Node& root) {
    const Widget* widget = root.Get<Widget>();
    if (Canvas* canvas = widget ? widget->GetCanvas() : root.GetInChildren<Canvas>()) canvas->LayOutNow();
}

}  // namespace

std::vector<ControllerBtnList> ReadMenuLayout(Node& root) {
    SettleLayout(root);
    std::vector<Entry> entries;
    Gather(root, nullptr, entries);
    // A lone control stays, however large, or the layout would be empty.
    if (entries.size() > 1) std::erase_if(entries, [](const Entry& entry) { return IsBackdrop(entry.rect); });
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
        // Negated so that larger y comes first; the node id keeps two lists at the same level
        // apart.
        return std::tuple(-entry.level, entry.list ? entry.list->GetNode().Id() : 0, -entry.rect.Center().y);
    });

    std::vector<ControllerBtnList> lines;
    for (auto first = entries.begin(); first != entries.end();) {
        // Compared with the line's first entry, not the previous one, so a staircase of controls
        // does not chain into one line.
        const auto end =
            std::find_if_not(first + 1, entries.end(), [&](const Entry& e) { return ShareLine(*first, e); });
        std::ranges::stable_sort(first, end, {}, [](const Entry& entry) { return entry.rect.Center().x; });
        ControllerBtnList& line = lines.emplace_back();
        for (; first != end; ++first) line.rowList.push_back(first->button);
    }
    return lines;
}

ControllerButton* FirstUsefulButton(const std::vector<ControllerBtnList>& lines, const Control* close) {
    ControllerButton* firstShown = nullptr;
    for (const ControllerBtnList& line : lines) {
        for (ControllerButton* button : line.rowList) {
            if (!button || !button->IsActive()) continue;
            if (button->m_Button != close && button->m_Button->IsInteractable()) return button;
            if (!firstShown) firstShown = button;
        }
    }
    return firstShown;
}
