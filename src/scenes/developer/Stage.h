#pragma once

#include "art/figures/Figure.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

// What the developer scenes share.
namespace scenes {

// A lit room in the shop's style, between two (x, z) corners.
void BuildStage(Node& root, Vec2 min, Vec2 max, Color wall, float sunYaw);
// A small room with a round platform, whose top is at the origin.
void BuildFittingRoom(Node& root, Color wall);

// The part of a figure that an icon shows.
enum class Framing { Head, Trunk, Legs, Feet };
Sprite PartIcon(const art::Look& look, Framing framing);
// A tile with a picture, and a tick that starts hidden.
struct PictureTile {
    Button& button;
    Image& picture;
    Image& tick;
};
PictureTile MakePictureTile(Node& node);

// A row with an icon and a title.
Widget& AddHeading(Node& parent, std::string term, std::string_view icon);

// Scene wiring that is too small for a class of its own.
class SceneScript : public Component {
public:
    std::function<void()> onStart;
    std::function<void()> onFrame;  // after the updates

private:
    void WhenStarted() override {
        if (onStart) onStart();
    }
    void LateUpdate() override {
        if (onFrame) onFrame();
    }
};

}  // namespace scenes
