/*
 * Captures the screen in a routine, crops it and writes it as a PNG under an unused name. Failures
 * are thrown, so the log line with the path is reached only after a successful write.
 */
#include "game/devtools/Screenshot.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

Routine Screenshot::CaptureScreenshotRoutine(int width, int height) {
    co_await NextFrame();
    const Bitmap screen = Renderer::Capture();
    if (screen.IsEmpty()) throw std::runtime_error("There is no screen to capture.");
    // The crop's offset counts from the top, so the bottom part starts at the difference: a height
    // of 400 on a 1080 screen starts at 680.
    const TexturePtr texture = Texture::FromBitmap(screen.Cropped(0, screen.Height() - height, width, height));
    co_await NextFrame();
    Log::Info("Picture has been saved at:\n{}", SaveImageToGallery(*texture, "Name", "Description"));
}

std::string Screenshot::SaveImageToGallery(Texture& texture, const std::string& title, const std::string&) {
    const std::optional<Files::Path> pictures = Files::PicturesFolder();
    if (!pictures)
        throw std::runtime_error("The picture has nowhere to go: no pictures folder is known for this account.");
    Files::Path file = *pictures / (title + ".png");
    // Numbering starts at 2, giving "Name.png", "Name 2.png", "Name 3.png" until a name is unused.
    for (int number = 2; Files::Exists(file); ++number) file.replace_filename(fmt::format("{} {}.png", title, number));
    const std::string png = texture.ToBitmap().EncodePng();
    if (png.empty() || !Files::Write(file, png)) throw std::runtime_error("Cannot write the picture " + file.string());
    return file.string();
}
