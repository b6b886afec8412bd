/*
 * Declares the builder that connects the scene's lights to the day clock.
 */
#pragma once

class Node;

namespace scenes {

struct WorldLights;

void BuildDayClock(Node& root, const WorldLights& lights);

}  // namespace scenes
