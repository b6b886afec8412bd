/*
 * Keeps the registered builders and at most one pending load. `Load` and `LoadAsync` just file a
 * request; `AdvanceLoad` raises its progress by steps and finally calls `LoadNow`, which swaps the
 * scene in one go.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <map>

namespace Scenes {
namespace {

constexpr float kProgressPerFrame = 0.1f;

std::map<std::string, Builder> builders;
std::string current;
std::shared_ptr<SceneLoad> pending;

}  // namespace

void Register(std::string name, Builder builder) { builders[std::move(name)] = std::move(builder); }
bool Exists(const std::string& name) { return builders.contains(name); }
const std::string& Current() { return current; }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders) names.push_back(name);
    return names;
}

Signal<const std::string&>& Loaded() {
    static Signal<const std::string&> signal;
    return signal;
}

// Skips the steps, so the next `AdvanceLoad` builds the scene.
void Load(const std::string& name) { LoadAsync(name)->progress = SceneLoad::kReady; }

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{.name = name});
    if (Exists(name)) {
        // A load that was pending here is dropped, and its `isDone` stays false.
        pending = load;
    } else {
        Log::Error("There is no scene named '{}'.", name);
    }
    return load;
}

void LoadNow(const std::string& name) {
    // Checked before unloading, so an unknown name leaves the old scene standing.
    if (!Exists(name)) throw FatalError(fmt::format("There is no scene named '{}'.", name));
    World::UnloadScene();
    Time::BeginScene();
    current = name;
    {
        // Ends with this block, so the created and enabled hooks have run before `RunStarts`.
        const BuildScope scope;
        builders.at(name)(Node::Create(name));
    }
    World::RunStarts();
    Loaded()(current);
}

bool AdvanceLoad() {
    if (!pending) return false;
    if (pending->progress < SceneLoad::kReady) {
        pending->progress = std::min(pending->progress + kProgressPerFrame, SceneLoad::kReady);
        return false;
    }
    if (!pending->allowActivation) return false;
    // Taken out of `pending` first, so that a load requested by a hook of the new scene is kept
    // for a later frame.
    const std::shared_ptr<SceneLoad> load = std::move(pending);
    LoadNow(load->name);
    load->progress = 1;
    load->isDone = true;
    return true;
}

}  // namespace Scenes
