/*
 * Keeps one list of enabled lights and one of enabled indoor areas; each object enters its own
 * list in WhenEnabled and leaves it in WhenDisabled, matched by pointer.
 */
#include "engine/render/Light.h"

namespace {

std::vector<Light*> g_Lights;
std::vector<IndoorArea*> g_IndoorAreas;

}  // namespace

const std::vector<Light*>& Light::All() { return g_Lights; }
void Light::WhenEnabled() { g_Lights.push_back(this); }
void Light::WhenDisabled() { std::erase(g_Lights, this); }

const std::vector<IndoorArea*>& IndoorArea::All() { return g_IndoorAreas; }
void IndoorArea::WhenEnabled() { g_IndoorAreas.push_back(this); }
void IndoorArea::WhenDisabled() { std::erase(g_IndoorAreas, this); }
