#include "engine/render/JointedRenderer.h"

#include <utility>

#include "engine/render/RenderView.h"
#include "engine/scene/Node.h"

JointedRenderer::JointedRenderer(MaterialPtr material, Vec3 centre, float reach)
    : MeshRenderer(nullptr, std::move(material)), m_Centre(centre), m_Reach(reach) {}

void JointedRenderer::AddPart(Node& node, PieceMaker make) { m_Parts.push_back({node, std::move(make)}); }

void JointedRenderer::SetBlendshapeWeight(int index, float weight) {
    m_Blendshapes.at(index).weight = weight;
    ++m_ShapeVersion;
}

Vec3 JointedRenderer::Blended(Vec3 position, int joint) const {
    Vec3 blended = position;
    for (const Blendshape& shape : m_Blendshapes) {
        if (shape.joint == joint) blended += shape.offset(position) * (shape.weight / 100);
    }
    return blended;
}

void JointedRenderer::Submit(RenderView& view) {
    if (!view.Sees(GetNode().ToWorld(m_Centre), m_Reach * GetNode().WorldScale().y)) return;
    Pose();
    MeshRenderer::Submit(view);
}

// Tells whether other parts are shown now.
bool JointedRenderer::RefreshParts() {
    bool hasChanged = false;
    for (Part& part : m_Parts) {
        const bool isShown = part.node && part.node->IsActive();
        hasChanged |= std::exchange(part.isShown, isShown) != isShown;
        if (isShown && part.make) part.pieces = std::exchange(part.make, nullptr)();
    }
    std::erase_if(m_Parts, [](const Part& part) { return !part.node; });
    return hasChanged;
}

void JointedRenderer::JoinParts() {
    m_Shown.clear();
    for (const Part& part : m_Parts) {
        if (part.isShown) m_Shown.insert(m_Shown.end(), part.pieces.begin(), part.pieces.end());
    }
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Piece& piece : m_Shown) {
        for (uint32_t index : piece.mesh->Indices()) indices.push_back(uint32_t(vertices.size()) + index);
        vertices.insert(vertices.end(), piece.mesh->Vertices().begin(), piece.mesh->Vertices().end());
    }
    mesh = indices.empty() ? nullptr : Mesh::Create(std::move(vertices), std::move(indices));
}

void JointedRenderer::Pose() {
    const bool hasNewParts = RefreshParts();
    if (hasNewParts) JoinParts();
    unsigned version = m_ShapeVersion;
    for (const Ref<Node>& joint : joints) version += joint->PoseVersion();
    if (!mesh || (std::exchange(m_PosedVersion, version) == version && !hasNewParts)) return;

    const Mat4 fromWorld = glm::inverse(GetNode().WorldMatrix());
    std::vector<Vertex> posed = mesh->Vertices();
    auto out = posed.begin();
    for (const Piece& piece : m_Shown) {
        const Mat4 place = fromWorld * joints[piece.joint]->WorldMatrix();
        const glm::mat3 turn(place);
        for (const Vertex& vertex : piece.mesh->Vertices()) {
            out->position = turn * Blended(vertex.position, piece.joint) + Vec3(place[3]);
            out->normal = turn * vertex.normal;
            ++out;
        }
    }
    mesh->Reshape(posed);
}
