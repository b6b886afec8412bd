#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

class Node;

// Shows the rigid pieces of a jointed body as one mesh, and so in one draw call. The mesh is posed only when it is in
// view and a joint has moved. Beyond `farDistance` (times the device's detail range) the pieces' plainer meshes stand
// in, which are cheaper to pose and to draw.
class JointedRenderer : public MeshRenderer {
public:
    // Moves with the joint of that index.
    struct Piece {
        int joint;
        MeshPtr mesh;
        MeshPtr farMesh = nullptr;  // for afar, if it has one
    };
    // Moves the vertices of one joint's pieces, in that joint's frame; in full at a weight of 100.
    struct Blendshape {
        std::string name;
        int joint;
        std::function<Vec3(Vec3 position)> offset;
        float weight = 0;
    };
    using PieceMaker = std::function<std::vector<Piece>()>;

    // `reach` is the radius round `centre` that no pose leaves.
    JointedRenderer(MaterialPtr material, Vec3 centre, float reach);

    // The pieces show while the node's own flag is set, and are not made before that.
    void AddPart(Node& node, PieceMaker make);
    void AddBlendshape(Blendshape shape) { m_Blendshapes.push_back(std::move(shape)); }
    const std::vector<Blendshape>& Blendshapes() const { return m_Blendshapes; }
    void SetBlendshapeWeight(int index, float weight);
    // Brings `mesh` up to date, for whoever reads it.
    void Pose();
    // Poses every body that the view may see, the vertices on helper threads, so that each one's Submit finds it
    // posed already.
    static void PoseAllFor(const RenderView& view);
    void Submit(RenderView& view) override;
    // Poses on the main thread.
    bool SubmitAside(RenderView&) override { return false; }
    ~JointedRenderer() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::vector<Ref<Node>> joints;

private:
    // The shown parts joined into one mesh, at one level of detail.
    struct Joined {
        std::vector<Piece> pieces;
        MeshPtr mesh;
        unsigned posedVersion = 0;
        bool isPosed = false;
    };

    struct Part {
        Ref<Node> node;
        PieceMaker make;
        std::vector<Piece> pieces = {};
        bool isShown = false;
    };

    bool RefreshParts();
    void JoinParts();
    static void Join(Joined& joined);
    Joined& Shown();
    // Whether the vertices must be posed again; if so, says where each piece stands.
    bool IsPoseStale();
    // Only reads, so that several bodies may be posed at once, and writes into room that is made already.
    void PoseInto(std::vector<Vertex>& posed) const;
    // Whether the body is in the view; if so, notes whether it is far enough for its plainer pieces.
    bool IsSeenBy(const RenderView& view);
    Vec3 Blended(Vec3 position, int joint) const;

    Vec3 m_Centre;
    float m_Reach;
    std::vector<Part> m_Parts;
    Joined m_Near, m_Far;
    bool m_IsFar = false;
    std::vector<Blendshape> m_Blendshapes;
    unsigned m_ShapeVersion = 0;
    std::vector<Mat4> m_Places;  // of each shown piece, in the body's own space
    bool m_IsListed = false;
};
