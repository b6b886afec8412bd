#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/monsters/Cutouts.h"

namespace art {

// Who is drawn. The parts read all of it, and may add tags and change paints as they go.
struct Sitter {
    std::vector<std::string> tags;  // the later, the more say in a `pick`
    std::map<std::string, Color, std::less<>> paints;
    float growth = 0;  // 0 for a hatchling, 1 for a legend
    unsigned seed = 0;
};

// The parts are in assets/art/monsters, and docs/ART.md describes their language.
bool HasPart(const std::string& name);
// A mistake in a part is logged as an error, and the rest of its line is left out.
Cutouts ComposePart(const std::string& name, Sitter sitter);

}  // namespace art
