#pragma once

#include <functional>

class Texture;
struct GpuTexture;

// Rations the time and the memory that textures take. A frame spends only a little time on those that can wait. Those
// that can be made again are released when they outgrow their memory; most are drawn just once, into a card's print or
// a thumbnail, so those that have served in the fewest frames go first.
namespace TextureBudget {

// A frame that must be complete has all the time it needs.
void BeginFrame(bool mustBeComplete);
void EndFrame();

// Does the work if this frame has time left, and tells whether it did.
bool SpendTimeOn(const std::function<void()>& work);

// Releases every texture that can be made again, whenever it was last used.
void ReleaseAllRemakeable();

void NoteUse(const Texture& texture, GpuTexture& uploaded, bool canBeMadeAgain);
bool IsUploaded(const Texture& texture);
void Forget(const Texture& texture);

}  // namespace TextureBudget
