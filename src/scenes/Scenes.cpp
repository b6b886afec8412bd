#include "scenes/Scenes.h"

#include "engine/scene/Scenes.h"

namespace scenes {

void Start(const std::string& firstScene) {
    Scenes::Register("Start", BuildShopScene);
    Scenes::LoadNow(firstScene.empty() ? "Start" : firstScene);
}

}  // namespace scenes
