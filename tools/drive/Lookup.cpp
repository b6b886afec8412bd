/*
 * Turns the names in commands into nodes and into points to press. Nodes are searched for in the
 * tree under WorldRoot, where NodeNamed goes down one path step at a time through NodeWithin and
 * ActiveNodes. Controls are searched for among Ui::VisibleItems, where ClickPoint goes from a
 * matching label to the control under it and then to a window pixel. In both, Target splits a name
 * from its number, and a name that leads nowhere throws Failure.
 */
#include "tools/drive/Lookup.h"

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "tools/drive/Devices.h"

#include <cxxabi.h>

#include <typeindex>

namespace lookup {
namespace {

// The class name arrives as text at run time, so dynamic_cast to it is impossible. This climbs the
// base classes in the type information of the Itanium C++ ABI instead: one kind of record holds a
// single plain base, another a list of several or virtual bases, and a class without bases has
// neither and ends the climb.
bool IsOrDerivesFrom(const std::type_info& type, const std::string& className) {
    if (TypeName(type) == className) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, className);
    }
    const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    if (!multiple) return false;
    return std::ranges::any_of(std::span(multiple->__base_info, multiple->__base_count),
                               [&](const auto& base) { return IsOrDerivesFrom(*base.__base_type, className); });
}

bool HasComponent(const Node& node, const std::string& className) {
    // The answer for a class and a component type cannot change, so it is kept between calls.
    // `known` may be held by reference because a std::map does not move its entries.
    static std::map<std::string, std::map<std::type_index, bool>> answers;
    return std::ranges::any_of(node.Components(), [&, &known = answers[className]](const auto& owned) {
        const Component& component = *owned;
        // typeid of a reference gives the component's real type, not Component. A new entry starts
        // as false and is filled in at once.
        const auto [entry, isNew] = known.try_emplace(typeid(component));
        if (isNew) entry->second = IsOrDerivesFrom(typeid(component), className);
        return entry->second;
    });
}

std::vector<Node*> ActiveNodes(Node& top, const std::function<bool(const Node&)>& isWanted) {
    std::vector<Node*> found;
    for (std::vector<Node*> open = top.Children(); !open.empty();) {
        Node* node = open.back();
        open.pop_back();
        // Leaves out everything below an inactive node as well, since its children are never put
        // on the stack. `top` itself is neither tested nor found.
        if (!node->IsActive()) continue;
        if (isWanted(*node)) found.push_back(node);
        open.insert(open.end(), node->Children().begin(), node->Children().end());
    }
    // The stack visits nodes in an order that depends on the tree's shape. Sorting by id gives a
    // numbered target such as "Shelf#2" a steady meaning.
    std::ranges::sort(found, {}, &Node::Id);
    return found;
}

Node* NodeWithin(Node& top, const Target& target) {
    const std::optional<int> id = ParseInt(target.name);
    std::vector<Node*> found =
        ActiveNodes(top, [&](const Node& node) { return id ? node.Id() == id : HasComponent(node, target.name); });
    // The node's name is tried only when no id or class fits, so a class in use wins over a node
    // of the same name.
    if (found.empty()) found = ActiveNodes(top, [&](const Node& node) { return node.Name() == target.name; });
    return IsIndexOf(found, target.index) ? found[target.index] : nullptr;
}

using Items = std::vector<Ui::VisibleItem>;

Items Named(Items items, const std::string& name) {
    // An exact match of the label's text or of the node's name; part of a text is not enough.
    std::erase_if(items, [&](const Ui::VisibleItem& item) { return item.text != name && item.name != name; });
    return items;
}

/// The controls among the items, and those that the labels among them lie on.
Items ControlsOf(const Items& items, const Items& all) {
    Items controls;
    for (const Ui::VisibleItem& item : items) {
        // Climbs from the item's own node to the first control: a control finds itself, and a
        // label finds the button it lies on.
        for (const Node* node = &item.widget->GetNode(); node; node = node->Parent()) {
            const auto isHere = [&](const Ui::VisibleItem& c) { return c.isControl && &c.widget->GetNode() == node; };
            const auto control = std::ranges::find_if(all, isHere);
            if (control == all.end()) continue;
            // A button and its label may both match the name. Taking the button once keeps the
            // numbering right.
            if (std::ranges::none_of(controls, isHere)) controls.push_back(*control);
            break;
        }
    }
    return controls;
}

Items NearestTo(const Items& anchors, const Items& controls) {
    // Climbs from the last anchor until the branch holds at least one of the controls. For
    // "Milk/Buy" that is the row around the label "Milk", so the buttons of other rows stay out.
    for (const Node* node = anchors.empty() ? nullptr : &anchors.back().widget->GetNode(); node;
         node = node->Parent()) {
        Items near = controls;
        std::erase_if(near, [&](const Ui::VisibleItem& item) { return !item.widget->GetNode().IsWithin(*node); });
        if (!near.empty()) return near;
    }
    return {};
}

}  // namespace

std::vector<Node*> NodesWith(const std::string& className) {
    return ActiveNodes(WorldRoot(), [&](const Node& node) { return HasComponent(node, className); });
}

Node& NodeNamed(const std::string& text) {
    Node* node = &WorldRoot();
    for (const std::string_view step : Split(text, '/')) {
        // Each step searches at any depth below the node before it, not just among its children.
        node = NodeWithin(*node, Target(std::string(step)));
        if (!node) throw Failure("there is no active node '" + text + "'");
    }
    return *node;
}

Json VisibleItems() {
    Json items = Json::array();
    for (const Ui::VisibleItem& item : Ui::VisibleItems()) {
        const Vec2 topLeft = devices::FlipY({item.rect.min.x, item.rect.max.y}), size = item.rect.Size();
        items.push_back(
            {{"name", item.name},
             {"text", item.text},
             {"rect", {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)}},
             {"clickable", item.isClickable}});
        // In canvas units, for the screen's own labels: what the player reads at 1280x720.
        auto* label = dynamic_cast<Label*>(item.widget);
        if (label && label->GetCanvas() && label->GetCanvas()->GetMode() == Canvas::Mode::Screen) {
            items.back()["textSize"] = label->ShownSize();
        }
    }
    return items;
}

bool IsTextVisible(const std::string& text) {
    return std::ranges::any_of(Ui::VisibleItems(),
                               [&](const Ui::VisibleItem& item) { return item.text.find(text) != std::string::npos; });
}

Vec2 ClickPoint(const std::string& text) {
    const Target target(text);
    const Items all = Ui::VisibleItems();
    Items controls = ControlsOf(Named(all, target.name), all);
    // The whole name is tried first, so a label that itself contains a slash, such as "1/2", can
    // be pressed. Only then does the last slash divide anchor and control.
    if (const size_t slash = target.name.rfind('/'); controls.empty() && slash != std::string::npos) {
        controls = NearestTo(Named(all, target.name.substr(0, slash)),
                             ControlsOf(Named(all, target.name.substr(slash + 1)), all));
    }
    if (controls.empty()) throw Failure("no visible control is named '" + text + "'");

    // Covered controls go before the number is applied, so it counts only those that can be
    // reached.
    std::erase_if(controls, [](const Ui::VisibleItem& item) { return item.isCovered; });
    if (!IsIndexOf(controls, target.index)) throw Failure("'" + text + "' is covered");
    auto chosen = controls.begin() + target.index;
    // Without a number the first enabled control is taken, past disabled ones. With a number it is
    // that one or a failure.
    if (!target.isNumbered) chosen = std::ranges::find_if(controls, &Ui::VisibleItem::isClickable);
    if (chosen == controls.end() || !chosen->isClickable) throw Failure("'" + text + "' is disabled");
    return devices::FlipY(chosen->clickPoint);
}

}  // namespace lookup
