/*
 * Poses a camera round a set of meshes and draws them into a texture at a larger size, then
 * shrinks the result. Picture only stores the recipe; its preparation waits for the materials'
 * textures, and Take does the drawing when the target is rendered. The model function is called
 * anew at each try of the preparation and again by Take, so it must be repeatable and give the
 * same parts.
 */
#include "engine/render/Studio.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/scene/Node.h"

namespace {

// A shot of 128 by 128 is drawn at 256 by 256; the shrinking smooths its edges.
constexpr int kOversampling = 2;

// The points that must be in the picture.
std::vector<Vec3> SubjectOf(const std::vector<StudioPart>& parts, const StudioShot& shot) {
    std::vector<Vec3> points;
    if (shot.focus) {
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose min or max on each axis: 5 takes max x, min y and max z.
            points.push_back(glm::mix(shot.focus->min, shot.focus->max, Vec3(i & 1, i >> 1 & 1, i >> 2)));
        }
        return points;
    }
    for (const StudioPart& part : parts) {
        for (const Vertex& vertex : part.mesh->Vertices())
            points.emplace_back(part.transform * Vec4(vertex.position, 1));
    }
    return points;
}

// Looks at the middle of the subject from as near as the margin allows.
Viewpoint Frame(std::vector<Vec3> subject, const StudioShot& shot) {
    const Quat rotation = Euler(shot.pitch, shot.yaw, 0);
    MeshBounds bounds;
    // Turns the points into the camera's axes, so that z is depth.
    for (Vec3& point : subject) bounds.Include(point = glm::inverse(rotation) * point);

    const Vec2i size = glm::max(Vec2i(shot.width, shot.height), 1);
    // How far from the axis a point may lie for each unit of depth. With 22 degrees and a margin
    // of 0.06, upwards: tan(11°) * 0.88 = 0.171. The floor of 0.1 keeps it positive for wide
    // margins.
    const Vec2 slope = Vec2(float(size.x) / float(size.y), 1) * std::tan(Radians(shot.fieldOfView) * 0.5f) *
                       std::max(1 - 2 * shot.margin, 0.1f);
    float distance = 0.01f;
    for (Vec3 point : subject) {
        const Vec3 offset = point - bounds.Center();
        // A point 0.342 above the centre needs a depth of 2 at slope 0.171; if it lies 1 nearer
        // than the centre, the centre must be 3 away.
        distance = std::max(distance, std::max(std::abs(offset.x) / slope.x, std::abs(offset.y) / slope.y) - offset.z);
    }
    return Viewpoint::Perspective(rotation * (bounds.Center() - kForward * distance), rotation, shot.fieldOfView,
                                  distance * 0.05f, distance * 10, size * kOversampling, Viewpoint::Rows::TopFirst);
}

void Take(std::vector<StudioPart> parts, const StudioShot& shot, Texture& target) {
    const Gpu::MakingPicture making;
    // Comes first because the steps below use each mesh without a check.
    std::erase_if(parts, [](const StudioPart& part) { return !part.mesh; });
    const Viewpoint viewpoint = Frame(SubjectOf(parts, shot), shot);
    ScenePass pass(viewpoint, Lighting::OfStudio(viewpoint.rotation));
    pass.background = shot.background;
    for (const StudioPart& part : parts) pass.Add(*part.mesh, part.materials, part.transform, {.tint = part.tint});
    pass.Prepare();

    Gpu::Framebuffer canvas;
    // Bound after Prepare, which may bind other framebuffers.
    canvas.Bind(viewpoint.size.x, viewpoint.size.y);
    pass.Draw();
    canvas.CopyTo(target.Upload().Framebuffer(), target.Width(), target.Height());
    target.Upload().UpdateMipmaps();
}

// An inactive child is left out with all below it, but `node` itself is not checked. A renderer's
// outline and far mesh are not taken.
void Collect(Node& node, const Mat4& toRoot, std::vector<StudioPart>& parts) {
    for (const auto& component : node.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
        if (!renderer || !renderer->IsEnabled()) continue;
        parts.push_back({renderer->mesh, renderer->materials, toRoot, renderer->tint});
    }
    for (Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        Collect(*child, toRoot * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), parts);
    }
}

}  // namespace

TexturePtr Studio::Picture(std::function<std::vector<StudioPart>()> model, const StudioShot& shot) {
    // The model is copied here, before it is moved into the preparation below.
    TexturePtr picture =
        Texture::Target(shot.width, shot.height, [model, shot](Texture& target) { Take(model(), shot, target); });
    // The shot waits for the pictures on the model, which are made aside where they can be, rather than the frame.
    picture->SetPreparation([model = std::move(model)] {
        for (const StudioPart& part : model()) {
            for (const MaterialPtr& material : part.materials) {
                // Stops at the first texture that is not ready; the next try starts from the
                // beginning.
                if (material && material->texture && !material->texture->Prepare()) return Progress::Waiting;
            }
        }
        return Progress::Done;
    });
    return picture;
}

TexturePtr Studio::Picture(MeshPtr mesh, std::vector<MaterialPtr> materials, const StudioShot& shot) {
    return Picture([part = StudioPart{std::move(mesh), std::move(materials)}] { return std::vector{part}; }, shot);
}

std::vector<StudioPart> Studio::PartsOf(Node& root) {
    std::vector<StudioPart> parts;
    // Starting from the identity leaves out the root's own position, rotation and scale.
    Collect(root, Mat4(1), parts);
    return parts;
}
