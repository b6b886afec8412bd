#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

namespace EffectsDemo {

// The names by which the demo knows its objects. Each has a collider in the plane z = 0; the nearest takes a click.
inline constexpr const char* kBackground = "BG";
inline constexpr const char* kLeftArrow = "UI-arrow-left";
inline constexpr const char* kRightArrow = "UI-arrow-right";
inline constexpr const char* kInstructions = "Instructions";

struct Effect {
    std::string name;
    Template<Node> build;
};

class Arrow : public Component {
public:
    // Bounces, to answer a click or a key.
    void Go();
};

// Steps through a list of effects, and plays the current one wherever the background is clicked.
class GameManager : public Component {
public:
    Ref<Label> text_fx_name;
    std::vector<Effect> fx_templates;
    int index_fx = 0;

private:
    void WhenStarted() override { ShowName(); }
    void Update() override;
    void Click();
    void Step(const char* arrowName, int step);
    void Play(Vec3 position);
    void ShowName();
};

}  // namespace EffectsDemo
