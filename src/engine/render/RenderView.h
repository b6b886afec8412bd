#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/RenderFwd.h"

class Node;

struct WorldDrawOptions {
    const Node* node = nullptr;  // drawn on top if this node is under a DrawOnTop
    bool onTop = false;
    bool twoSided = true;  // otherwise hidden unless the list's +z points away from the eye
    bool lit = false;      // dims with the light where it stands
    Color tint{1, 1, 1, 1};
    float sortBias = 0;  // metres; a positive bias draws it over other see-through things at the same distance
};

struct MeshDrawOptions {
    const Node* node = nullptr;
    Color tint{1, 1, 1, 1};
    float outline = 0;
};

// One picture being taken, as a Drawable sees it. What is added must live until the picture is finished.
class RenderView {
public:
    // Whether a sphere may show, and is big enough to notice.
    virtual bool Sees(Vec3 center, float radius) const = 0;
    virtual Vec3 Eye() const = 0;
    virtual Quat EyeRotation() const = 0;

    // Places the list's xy plane in the world, hidden by what stands before it. Small lists are drawn together.
    virtual void Add(const DrawList& list, const Mat4& toWorld, const WorldDrawOptions& options = {}) = 0;
    // Sub-mesh i takes material i, or the last one; further materials are drawn over the last sub-mesh.
    virtual void Add(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
                     const MeshDrawOptions& options = {}) = 0;

protected:
    ~RenderView() = default;
};
