#pragma once

#include "game/frame/CSingleton.h"

#include <vector>

class UI_PriceTag;
struct CEventPlayer_OnSettingUpdated;

/// Makes every label's widget and hides those that the player cannot read. It and its labels go with the shop scene.
class PriceTagUISpawner : public CSingleton<PriceTagUISpawner> {
public:
    Template<Node> m_Shelf_WorldUIGrpTemplate;
    Template<UI_PriceTag> m_UIPriceTagTemplate;
    Template<UI_PriceTag> m_UIPriceTagItemBoxTemplate;
    Template<UI_PriceTag> m_UIPriceTagPackageBoxTemplate;
    Template<UI_PriceTag> m_UIPriceTagWarehouseRackTemplate;
    Template<UI_PriceTag> m_UIPriceTagCardTemplate;

    /// A group for the widgets of one owner, who moves and destroys it.
    static Node* SpawnShelfWorldUIGrp(Node* shelf);
    // Each makes a widget in the group `parent`, at the pose of `priceTagLoc`.
    static UI_PriceTag* SpawnPriceTagWorldUIGrp(Node* parent, Node* priceTagLoc);
    static UI_PriceTag* SpawnPriceTagItemBoxWorldUIGrp(Node* parent, Node* priceTagLoc);
    static UI_PriceTag* SpawnPriceTagPackageBoxWorldUIGrp(Node* parent, Node* priceTagLoc);
    static UI_PriceTag* SpawnPriceTagWarehouseRakWorldUIGrp(Node* parent, Node* priceTagLoc);
    static UI_PriceTag* SpawnPriceTagCardWorldUIGrp(Node* parent, Node* priceTagLoc);
    static void SetAllPriceTagUIBrightness(float brightness);

    /// Whether a widget is near enough, turned to the player and in view.
    bool IsReadable(const Node& widget, const Node& camera, Vec3 bodyPosition) const;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Update() override;

private:
    static UI_PriceTag* SpawnWidget(Template<UI_PriceTag> PriceTagUISpawner::*kind, Node* parent, Node* priceTagLoc);
    void OnSettingUpdated(const CEventPlayer_OnSettingUpdated& evt);

    std::vector<Ref<UI_PriceTag>> m_UI_PriceTagList;
    int m_CullIndex = 0;
    float m_DotCullLimit = 0.65f;
};
