/*
 * Sets up the daylight first and then builds the street, shop and warehouse around it, because the
 * builders are handed the light groups to put their own lamps and glow into. The walkable surface
 * comes last, over what they have built.
 */
#include "scenes/shop/Premises.h"

#include "engine/nav/NavSurface.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/Node.h"

namespace scenes {

WorldLights BuildDaylight(Node& root) {
    // The environment is global, so anything that an earlier scene set is cleared here.
    Environment::Current() = {};
    Node& parent = root.AddChild("Lights");
    WorldLights lights;
    lights.sunGroup = &parent.AddChild("Sunlight");
    lights.shopGroup = &parent.AddChild("ShopLights");
    lights.nightGroup = &parent.AddChild("NightLights");
    lights.nightGroup->SetActive(false);
    // The sun crosses the street, so it is on the shop front all day.
    lights.sunAtMorning = &parent.AddChild("SunAtMorning", {}, Euler(42, 38, 0));
    lights.sunAtEvening = &parent.AddChild("SunAtEvening", {}, Euler(22, -62, 0));
    lights.sun = &lights.sunGroup->AddChild("Sun", {}, lights.sunAtMorning->LocalRotation())
                      .Add<Light>(LightType::Sun, art::Rgb(0xFFF3DC), 1.f);
    lights.sky = &parent.Add<SkyBlender>();
    return lights;
}

WorldLights BuildPremises(Node& root) {
    Node& premises = root.AddChild("Premises");
    const WorldLights lights = BuildDaylight(premises);
    BuildStreet(premises, lights);
    BuildShopFront(premises, lights);
    BuildShopInterior(premises, lights);
    BuildWarehouse(premises, lights);
    BuildLockedSections(premises);

    // Only the player crosses the road.
    constexpr float kBeyondExits = 2;
    // Takes the first exit as the one with the smallest x and the last as the one with the
    // largest. Colliders on layers other than these three, such as the shop front's ShopModel, do
    // not count for the paths.
    premises.Add<NavSurface>(Vec2(plan::kExitPoints.front().position.x - kBeyondExits, plan::kPavement.minZ),
                             Vec2(plan::kExitPoints.back().position.x + kBeyondExits, plan::kExtension.maxZ),
                             Layers::Mask({"Ground", "Obstacles", "Glass"}));
    return lights;
}

}  // namespace scenes
