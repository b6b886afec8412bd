#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class Node;

struct StudioPart {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials{Material::Default()};
    Mat4 transform{1};
    Color tint{1, 1, 1, 1};
};

struct StudioShot {
    int width = 128;
    int height = 128;
    // The camera's angles: yaw 0 looks along +z, as a sign is read; 180 looks a figure in the face.
    float yaw = 25;
    float pitch = 18;
    float fieldOfView = 22;
    float margin = 0.06f;             // of the picture, left free on each side
    std::optional<MeshBounds> focus;  // what to frame, if not everything
    Color background{0, 0, 0, 0};
};

// Takes smooth-edged, evenly lit pictures of models, for icons and portraits.
namespace Studio {

// Neither the model nor the picture is made until the texture is first drawn or read.
TexturePtr Picture(std::function<std::vector<StudioPart>()> model, const StudioShot& shot = {});
TexturePtr Picture(MeshPtr mesh, std::vector<MaterialPtr> materials, const StudioShot& shot = {});
// The meshes on and under a node as they are posed now, in its space. The node itself may be inactive.
std::vector<StudioPart> PartsOf(Node& root);

}  // namespace Studio
