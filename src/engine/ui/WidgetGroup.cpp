/*
 * Multiplies the opacities, clamped to 0..1, and joins the flags of the enabled groups from the
 * root down: 0.5 under 0.5 gives 0.25.
 */
#include "engine/ui/WidgetGroup.h"

#include "engine/scene/Node.h"

GroupEffect GroupEffect::At(const Node* node) { return node ? At(node->Parent()).With(*node) : GroupEffect{}; }

GroupEffect GroupEffect::With(const Node& child) const {
    const WidgetGroup* group = child.Get<WidgetGroup>();
    if (!group || !group->IsEnabled()) return *this;
    return {opacity * Clamp01(group->opacity), interactable && group->interactable,
            blocksPointer && group->blocksPointer};
}
