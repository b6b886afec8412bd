#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ControllerScreenUIExtension;
class Label;

/// Turns one label of a menu gold and the others white.
void HighlightLabel(const std::vector<Ref<Label>>& labels, int chosenIndex);

/// What the expansion and rarity pickers share: a list of entries, one of them the current one.
class CardPicker {
public:
    Ref<ControllerScreenUIExtension> m_ControllerScreenUIExtension;
    Ref<Node> m_ScreenGrp;
    std::vector<Ref<Label>> m_BtnHighlightList;
    /// Beside each label.
    std::vector<Ref<Node>> m_TickList;

    void CloseScreen();

protected:
    void Open(int index);

    int m_CurrentIndex = 0;
};
