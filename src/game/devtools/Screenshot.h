#pragma once

#include <string>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"

// Captures the screen for the photo gallery, for which the user's pictures folder stands in.
class Screenshot : public Component {
public:
    // Nothing is bound to this; start the routine instead.
    void CaptureScreenshot() {}
    // Takes that many pixels from the bottom left.
    Routine CaptureScreenshotRoutine(int width, int height);
    // Gives the new file's path, and never replaces an older picture. Throws if it cannot be written.
    static std::string SaveImageToGallery(Texture& texture, const std::string& title, const std::string& description);
};
