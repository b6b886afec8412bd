#pragma once

class Node;

namespace scenes {

/// The intro, the naming of the shop, the guided steps and the hints. They point at most of the scene: build them last.
void BuildTutorial(Node& root);

// Its parts, in the order in which they are built.
void BuildTutorialControls(Node& root);
void BuildGuideOverlay(Node& root);
void BuildTaskHints(Node& root);
/// The lines under the task cards that say how to do a task just now.
void BuildTaskDetails(Node& root);
void BuildGuidedSteps(Node& root);
void BuildShopNaming(Node& root);
void BuildIntro(Node& root);

}  // namespace scenes
