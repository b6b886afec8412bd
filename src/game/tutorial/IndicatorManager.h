#pragma once

#include "game/frame/CSingleton.h"

class ArrowIndicatorUI;

/// Lends arrows to things in the world. It lasts the whole run, so an arrow follows its thing and never becomes its
/// child, which would go down with it.
class IndicatorManager : public CSingleton<IndicatorManager> {
public:
    /// Does nothing while every arrow is lent.
    static void ShowArrowIndicator(Node& parent, float posYOffset, float scale);
    static void HideAllIndicator();

    std::vector<Ref<ArrowIndicatorUI>> m_ArrowIndicatorUIList;

private:
    void WhenCreated() override;
    void LateUpdate() override;
    void TakeBack(int arrow);

    /// For each arrow, what it is lent to.
    std::vector<Ref<Node>> m_ParentList;
};
