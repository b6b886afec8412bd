#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/render/RenderView.h"
#include "engine/render/gl/FlatBatch.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/MergedMeshes.h"
#include "engine/render/gl/MeshBatches.h"
#include "engine/render/gl/Occlusion.h"
#include "engine/render/gl/ShadowPass.h"

// One picture of the world: add what is in it, Prepare, bind a framebuffer, Draw.
class ScenePass final : public RenderView {
public:
    ScenePass(const Viewpoint& viewpoint, const Lighting& lighting) : m_Viewpoint(viewpoint), m_Lighting(lighting) {}

    bool Sees(Vec3 center, float radius) const override;
    Vec3 Eye() const override { return m_Viewpoint.eye; }
    Quat EyeRotation() const override { return m_Viewpoint.rotation; }
    void Add(const DrawList& list, const Mat4& toWorld, const WorldDrawOptions& options) override;
    void Add(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
             const MeshDrawOptions& options) override;

    // Has every enabled drawable submit itself, in their order: those that can on helper threads, the rest here.
    void SubmitAll();
    // Does all that needs a framebuffer of its own: baked textures and the shadow map.
    void Prepare();
    void Draw();
    // Draws the prepared picture into the framebuffer once more, the shadow map first, and prepares nothing.
    void Redraw(GLuint framebuffer);

    std::optional<Color> background;  // in place of the sky
    bool drawOutlines = true;
    bool mergesSmallThings = false;  // and draws their pictures from thumbnails
    // Whatever waits for a picture that the frame has no time left to make or upload is left out of this picture.
    bool leavesOutUnready = false;
    int mipLimit = 0;

private:
    // A mesh in view, which waits until it is known what hides it.
    struct Candidate {
        Mesh* mesh;
        std::span<const MaterialPtr> materials;
        Mat4 toWorld;
        MeshDrawOptions options;
        Vec3 center, halfSize;
    };
    // What helper threads gathered from a run of drawables: in view, and those left to the main thread, each with the
    // number of meshes in view before it.
    struct Gathered {
        std::vector<Candidate> candidates;
        std::vector<std::pair<size_t, Drawable*>> left;
    };
    class Gatherer;
    struct BlendedMesh {
        MeshKey key;
        MeshInstance instance;
    };
    struct BlendedList {
        const DrawList* list;
        FlatPlacement placement;
        float pixelsAUnit;
    };
    // Something see-through, which must be painted after what lies behind it.
    struct Blended {
        float depth;
        bool isOnTop;
        Footprint footprint;
        std::variant<BlendedMesh, BlendedList> what;
    };
    struct BlendedCall {
        bool isOnTop;
        std::variant<MeshBatch, FlatBatch> batch;
    };
    struct Outline {
        MeshKey key;
        MeshInstance instance;
        float width;
    };

    // Whether the mesh is in view and large enough to see; if so, the candidate says where.
    bool Considers(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
                   const MeshDrawOptions& options, Candidate& candidate) const;
    void Take(const Candidate& candidate);
    bool IsOnTop(const Node* node, Vec3 center) const;
    // What a candidate needs to be queued that depends on nothing else, found on helper threads.
    struct Placed {
        // A sub-mesh and its material; most meshes have one or two.
        struct Slot {
            const Material* material;
            uint32_t subMesh;
            bool isBlended;
        };
        static constexpr size_t kMostSlots = 2;

        Footprint footprint;
        float distance, radius, pixelsAcross;
        bool isShown, isOnTop, isMirrored;
        MeshInstance instance;
        std::array<Slot, kMostSlots> slots;
        int slotCount;  // -1 where there are more
    };
    Placed Place(const Candidate& candidate) const;
    // The sub-meshes that have triangles, each with its material.
    template <class Visit>
    static void ForEachSlot(const Mesh& mesh, std::span<const MaterialPtr> materials, const Visit& visit);
    void Queue(const Candidate& candidate, const Placed& placed);
    void LeaveOutUnready();
    void BatchBlended();
    size_t Join(const BlendedMesh& mesh, size_t earliest);
    size_t Join(const BlendedList& flat, bool isOnTop, size_t earliest);

    unsigned FeaturesOf(const MeshKey& key) const;
    void SetFacing(const MeshKey& key, bool isTwoSided) const;
    void UseMaterial(const MeshKey& key) const;
    void DrawBatch(const MeshBatch& batch) const;
    void DrawOutline(const Outline& outline) const;
    void DrawBlended() const;

    Viewpoint m_Viewpoint;
    Lighting m_Lighting;
    Occlusion m_Occlusion;
    std::vector<Occlusion::Occluder> m_Occluders;  // drawn all at once, before anything is queued
    ShadowMap m_ShadowMap;
    std::vector<Candidate> m_Candidates;
    MeshBatches m_Opaque;
    std::vector<MergedMeshes::Shared> m_Merged;
    std::vector<Outline> m_Outlines;
    std::vector<Blended> m_Blended;
    std::vector<BlendedCall> m_BlendedCalls;
};
