#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// Dresses a figure anew whenever it is enabled: of each list of alternatives, one is shown.
class RandomCustomizer : public Component {
public:
    void ApplyRandomCustomization();
    static int RandomNumber(int length);

    std::vector<Ref<Node>> shoes;
    std::vector<Ref<Node>> Outfits;
    std::vector<Ref<Node>> Hair;
    std::vector<Ref<Node>> pants;
    std::vector<Ref<Node>> beard;
    std::vector<Ref<Node>> glasses;

protected:
    void WhenEnabled() override { ApplyRandomCustomization(); }
};
