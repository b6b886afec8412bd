#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Node;

/// A scene on its way in.
struct SceneLoad {
    /// The progress of a scene that is ready and waits for activation.
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

/// Fills the scene's root node. No hook runs until it has returned.
using Builder = std::function<void(Node& root)>;

void Register(std::string name, Builder builder);
bool Exists(const std::string& name);
std::vector<std::string> Names();
/// The name of the scene that is loaded, or is being built.
const std::string& Current();

/// Replaces the scene at the start of the next frame. The current one can be loaded again.
void Load(const std::string& name);
/// Loads over a few frames; clear `allowActivation` to hold it. A later load replaces an unfinished one. An unknown
/// name is logged and never finishes.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
/// Not from inside a hook: the old scene is freed at once.
void LoadNow(const std::string& name);

/// After the new scene's started hooks and before its first frame.
Signal<const std::string&>& Loaded();

/// For the frame loop: moves a pending load on, and tells whether it has replaced the scene.
bool AdvanceLoad();

}  // namespace Scenes
