/*
 * Sets up the shop's customers: the points they walk between, templates for men and women, and a
 * pool of 48 switched-off shoppers. BuildCustomers hands all of it to the CustomerManager.
 */
#include "scenes/shop/Customers.h"

#include <span>

#include "game/npc/Customer.h"
#include "game/npc/CustomerManager.h"
#include "scenes/shop/FloorPlan.h"
#include "scenes/templates/Shopper.h"

namespace scenes {
namespace {

constexpr int kPoolSize = 48;

// Keeps the floor plan's order, so an index into the list is also an index into the plan.
std::vector<Ref<Node>> AddPoints(Node& parent, const char* name, std::span<const plan::Spot> spots) {
    std::vector<Ref<Node>> points;
    for (const plan::Spot& spot : spots) points.push_back(parent.AddChild(name, spot.position, Yaw(spot.yaw)));
    return points;
}

void AddPlaces(CustomerManager& manager) {
    Node& places = manager.GetNode().AddChild("Places");
    manager.m_CustomerExitPointList = AddPoints(places, "ExitPoint", plan::kExitPoints);
    manager.m_ShopLocationPointList = AddPoints(places, "ShopPoint", plan::kShopPoints);
    manager.m_ShopWindowOutsidePointList = AddPoints(places, "WindowPoint", plan::kWindowPoints);
    for (Vec3 point : plan::GatePoints())
        manager.m_ShopEntranceLocationPointList.push_back(places.AddChild("Gate", point));
}

// A copy's place in the pool decides who it is.
Template<Customer> ShopperTemplate(bool isFemale) {
    // The node must already be among its siblings when the template runs, since its index picks
    // the look.
    return [isFemale](Node& node) -> Customer& { return BuildShopper(node, isFemale, node.SiblingIndex()); };
}

}  // namespace

void BuildCustomers(Node& root) {
    auto& manager = root.AddChild("Customers").Add<CustomerManager>();
    AddPlaces(manager);
    manager.m_MaleCustomerTemplate = ShopperTemplate(false);
    manager.m_FemaleCustomerTemplate = ShopperTemplate(true);

    manager.m_CustomerParentGrp = manager.GetNode().AddChild("Pool");
    // Even numbers become men and odd ones women, 24 of each. Pool has no other children, so i
    // equals the sibling index that the templates use.
    for (int i = 0; i < kPoolSize; ++i) {
        Node& node = manager.m_CustomerParentGrp->AddChild(fmt::format("Shopper{}", i));
        // Switched off before it is built, so that no shopper appears until one is called for.
        node.SetActive(false);
        BuildShopper(node, i % 2 == 1, i);
    }
}

}  // namespace scenes
