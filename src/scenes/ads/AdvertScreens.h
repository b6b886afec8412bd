#pragma once

#include "engine/ui/Kit.h"

#include <string>

class AdNetwork;
class PhoneServices;

/// The pieces of the advert kit's node.
namespace scenes {

/// From the bottom up. Adverts are asked for as a scene starts to load, so they all lie over the loading page.
enum class AdvertLayer {
    SkipPanel = 10,
    Native = 20,
    Banner = 30,
    BannerTutorial = 40,
    HideButtons = 50,
    Prompt = 60,
    Promo = 70,
    FullScreen = 80,
    Dialog = 90,
};

Canvas& AdvertCanvas(Node& parent, std::string name, AdvertLayer layer);
/// Hides the window; while it is shown it has the pointer and the pad, whose cancel button clicks `close`.
Node& Covering(Widget& window, Button* close);

AdNetwork& BuildStandInNetwork(Node& kit, const std::string& name, Color color);
PhoneServices& BuildStandInPhone(Node& kit);
void BuildBannerHiding(Node& kit);
void BuildLoadingPrompt(Node& kit);
void BuildSkipPanel(Node& kit);
void BuildPromoSlots(Node& kit);
/// A card for a scroll list, which appears there once it has a promotion to show.
void AddLevelCard(Node& list);

}  // namespace scenes
