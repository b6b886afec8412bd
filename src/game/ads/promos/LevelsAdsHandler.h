#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

class CrossPromoController;

/// Beside a `LevelAd` slot in a scroll list: keeps the card out of the list until it has something to show. Each card
/// promotes one fixed place of the descriptor.
class LevelsAdsHandler : public Component {
public:
    static constexpr int kMostCards = 3;

    /// The next place that no card has taken.
    static int GetUniqueIndex();
    int GetIndex() const { return InhouseIndex; }
    void AssignIndex();

    bool useVideo = false;

private:
    void WhenCreated() override;
    Routine ReturnWhenShown();

    Ref<ScrollList> m_ScrollRect;
    Ref<CrossPromoController> m_ScrollViewAdd;
    int SiblingIndex = 0;
    int InhouseIndex = -1;
};
