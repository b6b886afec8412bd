/*
 * Draws a body made of pieces that hang on joints as a single mesh, moving its vertices on the
 * processor. The shown parts are joined into a near mesh and, when wanted, a plainer far one.
 * IsSeenBy chooses the distance, IsPoseStale picks the mesh and works out where each piece goes,
 * and PoseInto writes the vertices. Submit does this for one body, while PoseAllFor does it for
 * all that a view sees, with the vertex work spread over helpers; a later Submit then finds an
 * unchanged pose fresh and skips it.
 */
#include "engine/render/JointedRenderer.h"

#include "engine/core/Parallel.h"

#include <algorithm>
#include <utility>

#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

JointedRenderer::JointedRenderer(MaterialPtr material, Vec3 centre, float reach)
    : MeshRenderer(nullptr, std::move(material)), m_Centre(centre), m_Reach(reach) {}

namespace {

std::vector<JointedRenderer*> g_Enabled;

}  // namespace

// A virtual call from a destructor runs this class's version, and the flag makes it harmless to
// the list if the body was disabled before.
JointedRenderer::~JointedRenderer() { WhenDisabled(); }

void JointedRenderer::WhenEnabled() {
    MeshRenderer::WhenEnabled();
    if (!std::exchange(m_IsListed, true)) g_Enabled.push_back(this);
}

void JointedRenderer::WhenDisabled() {
    MeshRenderer::WhenDisabled();
    if (std::exchange(m_IsListed, false)) std::erase(g_Enabled, this);
}

void JointedRenderer::AddPart(Node& node, PieceMaker make) { m_Parts.push_back({node, std::move(make)}); }

void JointedRenderer::SetBlendshapeWeight(int index, float weight) {
    // An index out of range throws here, before the version moves. The version is what makes the
    // next IsPoseStale notice the new weight.
    m_Blendshapes.at(index).weight = weight;
    ++m_ShapeVersion;
}

Vec3 JointedRenderer::Blended(Vec3 position, int joint) const {
    Vec3 blended = position;
    for (const Blendshape& shape : m_Blendshapes) {
        // Weights are percentages: at 50, an offset of 0.02 adds 0.01. Every offset is taken from
        // the unblended position, so the order of the shapes does not matter.
        if (shape.joint == joint) blended += shape.offset(position) * (shape.weight / 100);
    }
    return blended;
}

bool JointedRenderer::IsSeenBy(const RenderView& view) {
    const Vec3 centre = GetNode().ToWorld(m_Centre);
    if (!view.Sees(centre, m_Reach * GetNode().WorldScale().y)) return false;
    // Shown reads this flag, so IsSeenBy has to run before IsPoseStale.
    m_IsFar = Distance(centre, view.Eye()) > farDistance * Renderer::Quality().detailRange;
    return true;
}

void JointedRenderer::Submit(RenderView& view) {
    if (!IsSeenBy(view)) return;
    Pose();
    MeshRenderer::Submit(view);
}

// What each body needs is found here, where joints may bring their poses up to date; only the vertices are posed
// aside, and handed over here again.
void JointedRenderer::PoseAllFor(const RenderView& view) {
    static std::vector<JointedRenderer*>& posing = *new std::vector<JointedRenderer*>;
    static std::vector<std::vector<Vertex>>& posed = *new std::vector<std::vector<Vertex>>;
    posing.clear();
    for (JointedRenderer* body : g_Enabled) {
        // IsPoseStale marks the pose as done, so each body put on this list must really be posed
        // and reshaped below.
        if (body->IsSeenBy(view) && body->IsPoseStale()) posing.push_back(body);
    }
    // The room is made here, as memory that a helper asks for stays with that helper.
    if (posed.size() < posing.size()) posed.resize(posing.size());
    for (size_t body = 0; body < posing.size(); ++body) posed[body].reserve(posing[body]->mesh->Vertices().size());
    // Each helper fills only its own body's vertices and reads places worked out beforehand. The
    // meshes are changed only afterwards, on the calling thread.
    Parallel::Run(int(posing.size()), [&](int body) { posing[body]->PoseInto(posed[body]); });
    for (size_t body = 0; body < posing.size(); ++body) {
        posing[body]->mesh->Reshape(std::move(posed[body]));
        posed[body] = {};
    }
}

// Tells whether other parts are shown now.
bool JointedRenderer::RefreshParts() {
    bool hasChanged = false;
    for (Part& part : m_Parts) {
        const bool isShown = part.node && part.node->IsActive();
        hasChanged |= std::exchange(part.isShown, isShown) != isShown;
        // The maker runs when the part is first shown and is emptied by the exchange, so hiding
        // and showing the part again reuses its pieces.
        if (isShown && part.make) part.pieces = std::exchange(part.make, nullptr)();
    }
    // A part whose node is gone was set to not shown in the loop above, so its disappearance has
    // been counted before it is erased.
    std::erase_if(m_Parts, [](const Part& part) { return !part.node; });
    return hasChanged;
}

// The plainer copy is made when it is first wanted.
void JointedRenderer::JoinParts() {
    m_Near = {};
    m_Far = {};
    for (const Part& part : m_Parts) {
        if (part.isShown) m_Near.pieces.insert(m_Near.pieces.end(), part.pieces.begin(), part.pieces.end());
    }
    Join(m_Near);
}

void JointedRenderer::Join(Joined& joined) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (const Piece& piece : joined.pieces) {
        // The indices go first, while the vertex count is still where this piece will start: after
        // a piece of 24 vertices, the next one's index 0 becomes 24.
        for (uint32_t index : piece.mesh->Indices()) indices.push_back(uint32_t(vertices.size()) + index);
        vertices.insert(vertices.end(), piece.mesh->Vertices().begin(), piece.mesh->Vertices().end());
    }
    joined.mesh = indices.empty() ? nullptr : Mesh::Create(std::move(vertices), std::move(indices));
}

JointedRenderer::Joined& JointedRenderer::Shown() {
    const bool hasFarPieces =
        std::ranges::any_of(m_Near.pieces, [](const Piece& piece) { return piece.farMesh != nullptr; });
    if (!m_IsFar || !hasFarPieces) return m_Near;
    if (!m_Far.mesh) {
        // The far list is derived from the near one, and a piece without a plainer mesh keeps its
        // full one.
        for (const Piece& piece : m_Near.pieces)
            m_Far.pieces.push_back({piece.joint, piece.farMesh ? piece.farMesh : piece.mesh});
        Join(m_Far);
    }
    return m_Far.mesh ? m_Far : m_Near;
}

void JointedRenderer::Pose() {
    if (!IsPoseStale()) return;
    std::vector<Vertex> posed;
    PoseInto(posed);
    mesh->Reshape(std::move(posed));
}

bool JointedRenderer::IsPoseStale() {
    if (RefreshParts()) JoinParts();
    Joined& shown = Shown();
    mesh = shown.mesh;
    unsigned version = m_ShapeVersion;
    // One sum stands for all the joints and the blendshapes. This relies on versions that only
    // count up, as a fall in one could hide a rise in another.
    for (const Ref<Node>& joint : joints) version += joint->PoseVersion();
    if (!mesh || (shown.isPosed && shown.posedVersion == version)) return false;
    shown.isPosed = true;
    shown.posedVersion = version;

    // Places are relative to this node. With the node at x = 3 and an unturned joint at x = 5, the
    // piece moves by 2. There is one place for each piece, in the order of the pieces, and
    // PoseInto looks them up by that index.
    const Mat4 fromWorld = glm::inverse(GetNode().WorldMatrix());
    m_Places.clear();
    for (const Piece& piece : shown.pieces) m_Places.push_back(fromWorld * joints[piece.joint]->WorldMatrix());
    return true;
}

void JointedRenderer::PoseInto(std::vector<Vertex>& posed) const {
    const Joined& shown = mesh == m_Far.mesh ? m_Far : m_Near;
    // The copy gives the right size and keeps whatever else a vertex holds. Positions and normals
    // are then worked out from the pieces' own meshes, not from the last pose, so errors do not
    // build up. The walk relies on Join having stored the vertices in the order of the pieces.
    posed.assign(mesh->Vertices().begin(), mesh->Vertices().end());
    auto out = posed.begin();
    for (size_t i = 0; i < shown.pieces.size(); ++i) {
        const Piece& piece = shown.pieces[i];
        const Mat4& place = m_Places[i];
        const glm::mat3 turn(place);
        for (const Vertex& vertex : piece.mesh->Vertices()) {
            out->position = turn * Blended(vertex.position, piece.joint) + Vec3(place[3]);
            out->normal = turn * vertex.normal;
            ++out;
        }
    }
}
