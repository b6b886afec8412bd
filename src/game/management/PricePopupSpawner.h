#pragma once

#include "game/frame/CSingleton.h"

#include <string>
#include <vector>

class Label;

/// One pooled line of text that floats above something in the world. It hides itself when its animation ends.
class PricePopupUI : public Component {
public:
    void SetFollowTransform(Node* follow, float offsetUp);

    Ref<Label> m_Text;
    Ref<Node> m_FollowTransform;
    float m_OffsetUp = 0;
};

/// Money and speech above customers. A popup is dropped while the player is on a screen, or when all are in use.
class PricePopupSpawner : public CSingleton<PricePopupSpawner> {
public:
    /// `offsetUp` is the height above the followed node, in metres.
    static void ShowPricePopup(float price, float offsetUp, Node* followTransform);
    static void ShowTextPopup(const std::string& text, float offsetUp, Node* followTransform);

    std::vector<Ref<PricePopupUI>> m_PricePopupList;
    Ref<Node> m_Cam;
    Color m_AddMoneyColor;

private:
    void LateUpdate() override;
    void Show(const std::string& text, Color color, float offsetUp, Node* followTransform);
    void Place(PricePopupUI& popup) const;
};
