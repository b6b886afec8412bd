#pragma once

#include <functional>
#include <vector>

#include "engine/render/MeshRenderer.h"

class Node;

// Shows the rigid pieces of a jointed body as one mesh, and so in one draw call. The mesh is posed only when it is in
// view and a joint has moved.
class JointedRenderer : public MeshRenderer {
public:
    // Moves with the joint of that index.
    struct Piece {
        int joint;
        MeshPtr mesh;
    };
    using PieceMaker = std::function<std::vector<Piece>()>;

    // `reach` is the radius round `centre` that no pose leaves.
    JointedRenderer(MaterialPtr material, Vec3 centre, float reach);

    // The pieces show while the node's own flag is set, and are not made before that.
    void AddPart(Node& node, PieceMaker make);
    // Brings `mesh` up to date, for whoever reads it.
    void Pose();
    void Submit(RenderView& view) override;

    std::vector<Ref<Node>> joints;

private:
    struct Part {
        Ref<Node> node;
        PieceMaker make;
        std::vector<Piece> pieces = {};
        bool isShown = false;
    };

    bool RefreshParts();
    void JoinParts();

    Vec3 m_Centre;
    float m_Reach;
    std::vector<Part> m_Parts;
    std::vector<Piece> m_Shown;
    unsigned m_PosedVersion = 0;
};
