/*
 * Builds a customer whose looks depend only on the sex and number passed in. The random source is
 * seeded first, then the wardrobe is drawn, the figure built and scaled, and all clothes and hair
 * attached to it. After that the node gets its trigger, its path seeker and the Customer
 * component, which is given the props it holds: bag, cards, effects and payment.
 */
#include "scenes/templates/Shopper.h"

#include "art/figures/FigureMotion.h"
#include "art/figures/FigureProps.h"
#include "art/figures/Wardrobe.h"
#include "engine/core/Random.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "game/npc/Customer.h"
#include "game/npc/RandomCustomizer.h"
#include "game/shop/InteractableCustomerCash.h"
#include "scenes/templates/Cards.h"
#include "scenes/templates/Money.h"

namespace scenes {
namespace {

// Any wider, and the last in a queue would stand in the way of the test for the spot behind.
constexpr float kColliderRadius = 0.15f;
constexpr float kColliderHeight = 1.7f;
constexpr float kTurnRate = 5;

void AddWardrobe(const art::Figure& figure, const art::Wardrobe& wardrobe) {
    // Attaches every choice to the figure, not just one, and returns the nodes so that the
    // customizer has them all to choose from.
    const auto addAll = [&](const auto& choices, auto add) {
        std::vector<Ref<Node>> parts;
        for (const auto& choice : choices) parts.push_back(add(figure, choice));
        return parts;
    };
    auto& customizer = figure.root->Add<RandomCustomizer>();
    customizer.shoes = addAll(wardrobe.shoes, art::AddShoes);
    customizer.Outfits = addAll(wardrobe.tops, art::AddTop);
    customizer.Hair = addAll(wardrobe.hair, art::AddHair);
    customizer.pants = addAll(wardrobe.bottoms, art::AddBottom);
    customizer.beard = addAll(wardrobe.beards, art::AddBeard);
    customizer.glasses = addAll(wardrobe.glasses, art::AddGlasses);
}

}  // namespace

Customer& BuildShopper(Node& node, bool isFemale, int person) {
    // The same person gives the same seed, and adding 1 keeps person 0 from seeding with 0. The
    // order of draws counts too: a new draw before the height would change it.
    RandomSource random(7919 * uint64_t(person + 1));
    const art::Wardrobe wardrobe = art::RandomWardrobe(random, isFemale);
    const art::Figure figure = art::BuildFigure(node, wardrobe.body);
    const float height = isFemale ? random.Float(0.95f, 1) : random.Float(0.98f, 1.03f);
    // Scales the figure alone. The payment hangs on the outer node, so its position is multiplied
    // by the height separately.
    figure.root->SetLocalScale(height);
    AddWardrobe(figure, wardrobe);

    node.SetLayer("Customer");
    // Centred at half its height, so the capsule reaches from the floor to 1.7.
    node.Add<CapsuleCollider>(kColliderRadius, kColliderHeight, Vec3(0, kColliderHeight / 2, 0)).SetTrigger();

    auto& customer = node.Add<Customer>();
    customer.m_Anim = figure.animator;
    customer.m_Seeker = node.Add<Seeker>();
    customer.m_RotationLerpSpeed = kTurnRate;
    customer.m_ShoppingBagTransform = art::AddShoppingBag(figure);
    customer.m_GameCardFanOut = AddCardFan(art::AddFanGrip(figure));
    customer.m_GameCardSingle = art::AddSingleCard(figure);
    customer.m_SmellyFX = art::AddSmell(node);
    customer.m_CleanFX = art::AddFreshness(node);
    // Not on the hand itself, so that it keeps still while the player aims at it.
    customer.m_CustomerCash = AddCustomerCash(node.AddChild("Payment", art::kPaymentGrip * height));
    return customer;
}

}  // namespace scenes
