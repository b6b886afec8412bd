#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

#include <vector>

class InteractableAutoCleanser;
enum class EDispenseMethod;

/// The panel that floats over the cleanser which the player aims at or carries, and the circle of its range. The static
/// operations do nothing in a scene without one.
class AutoCleanserStatusUI : public CSingleton<AutoCleanserStatusUI> {
public:
    /// Null hides it.
    static void SetTargetCleanser(InteractableAutoCleanser* target, float posYOffset);
    static void SetVisibility(bool isVisible);
    static void SetRangeVisibility(bool isVisible);
    void UpdateAutoCleanserData(int maxSlot, int potency, EDispenseMethod dispenseMethod, float cleanserRange,
                                float cooldownTime);
    void UpdateItemSlotAmountFilled(int itemAmount);

    // Set by the scene.
    Ref<Node> m_ScreenGrp;
    Ref<Node> m_RangeGrp;
    /// A circle with a radius of 1.
    Ref<Node> m_RangeImage;
    Ref<Node> m_TurnOnText;
    Ref<Node> m_TurnOffText;
    Ref<Node> m_NeedRefillText;
    /// Its parent is shown only while it is partly filled.
    Ref<Image> m_TimerFillBar;
    // One of each for every slot of the largest cleanser.
    std::vector<Ref<Image>> m_FillBarList;
    std::vector<Ref<Image>> m_BarNoItemList;
    std::vector<Ref<Node>> m_FillBarGrpList;
    Ref<Node> m_Cam;

    Ref<InteractableAutoCleanser> m_CurrentAutoCleanser;

protected:
    void WhenStarted() override;
    void LateUpdate() override;

private:
    void Show(InteractableAutoCleanser* target);
    void Follow(const Node& target);
    void ShowState(const InteractableAutoCleanser& cleanser);

    int m_CurrentItemAmount = 0;
    float m_CooldownTime = 0;
    float m_PosYOffset = 0;
};
