#include "game/ads/AdvertCover.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"

// A screen may open underneath, and a new scene brings a menu manager that has never heard of this one.
void AdvertCover::Update() {
    auto* menu = GetNode().Get<ControllerScreenUIExtension>();
    if (menu && IsTopmost() && ControllerScreenUIExtManager::Current() != menu) {
        ControllerScreenUIExtManager::OnOpenScreen(menu);
    }
}

bool AdvertCover::IsTopmost() const {
    const auto order = [](const AdvertCover* cover) { return cover->GetNode().GetInParents<Canvas>()->SortOrder(); };
    return std::ranges::max(shown, {}, order) == this;
}
