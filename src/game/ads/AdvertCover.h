#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// On anything of the advert kit that covers the game. While one is shown the player stands still with a free pointer,
/// and the gamepad belongs to the topmost. It changes none of the player's modes, so whatever screen or station was in
/// use, or has been opened since, is just as it should be afterwards.
class AdvertCover : public Component {
public:
    static bool IsAnyUp() { return !shown.empty(); }

private:
    void WhenEnabled() override { shown.push_back(this); }
    void WhenDisabled() override { std::erase(shown, this); }
    void Update() override;
    bool IsTopmost() const;

    static inline std::vector<const AdvertCover*> shown;
};
