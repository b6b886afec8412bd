#pragma once

#include "engine/render/Sprite.h"
#include "game/frame/CSingleton.h"

#include <string>

// The cache of card art that is fetched by name.
class LoadStreamTexture : public CSingleton<LoadStreamTexture> {
public:
    // Empty until the picture has arrived.
    // PENDING(LoadStreamTexture): the download and its cache.
    static Sprite GetImage(const std::string& /*fileName*/) { return {}; }
};
