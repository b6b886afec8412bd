/*
 * Fits a promo's widget to the way the screen is held by running `SetOrientation` again and again
 * for two seconds after each enabling. Native promos move between two containers, while the others
 * get fixed sizes and positions.
 */
#include "game/ads/phone/ScreenOrientation_Handler.h"

#include "engine/ui/Image.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"

void ScreenOrientation_Handler::WhenEnabled() {
    constexpr float kSecondsOfFollowing = 2, kSecondsBetween = 0.1f;
    m_Coroutine = StartRoutine(
        AddsCalling::RunFunctionForDuration([this] { SetOrientation(); }, kSecondsOfFollowing, kSecondsBetween));
}

void ScreenOrientation_Handler::SetOrientation() {
    Widget& promo = *GetNode().Get<Widget>();
    m_Inhouse == InHouseType::Native ? PlaceNative(promo) : PlaceAppOpen(promo);
}

void ScreenOrientation_Handler::PlaceNative(Widget& promo) {
    // Both containers are kept active, because a promo under an inactive one would not be seen.
    // Only their outlines are made transparent, and a container without an image is accepted.
    for (Widget* container : {Landscape_Container, Potrait_Container}) {
        if (Image* outline = container->GetNode().Get<Image>()) outline->SetAlpha(0);
        container->SetActive(true);
    }
    Node& place = (Adds::Instance->IsPortrait() ? Potrait_Container : Landscape_Container)->GetNode();
    // The parent is changed only when the orientation has changed, so the repeated calls do not
    // disturb the hierarchy.
    if (GetNode().Parent() != &place) GetNode().SetParent(&place, Node::Keep::LocalPose);
    promo.Fill();
}

void ScreenOrientation_Handler::PlaceAppOpen(Widget& promo) {
    // Landscape has one layout for phones and tablets. Only portrait tells them apart: a tablet
    // gets 600 at an offset of 250, a phone 480 at 350.
    if (!Adds::Instance->IsPortrait()) return SetImageTransform(promo, {0, 0}, {0, 850});
    if (Adds::Instance->isTablet()) return SetImageTransform(promo, {0, 250}, {0, 600});
    SetImageTransform(promo, {0, 350}, {0, 480});
}

void ScreenOrientation_Handler::SetImageTransform(Widget& uiElement, Vec2 position, Vec2 size) {
    uiElement.SetSizeDelta(size);
    uiElement.SetAnchoredPosition(position);
}
