/*
 * Turns what the drawables submit into one finished picture, in three stages. Submitting keeps
 * meshes in view as candidates and see-through lists as items to sort. Prepare then finds out
 * which of them large meshes hide, queues the rest into opaque batches and see-through calls, and
 * draws the shadow map. Draw only plays those batches back: opaque things, outlines, sky, then
 * see-through things from far to near. Helper threads read the pass and write to slots or lists of
 * their own, while the pass's shared lists change on the calling thread, so the result keeps the
 * drawables' order however the work was split.
 */
#include "engine/render/gl/ScenePass.h"

#include <algorithm>
#include <array>

#include "engine/core/Parallel.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/Thumbnails.h"

namespace {

constexpr float kSmallestRadiusInPixels = 1.2f;
// Up to this radius an object takes its lamplight from one place.
constexpr float kSmallRadius = 0.75f;
// Things in the hands get the nearest slice of the depth buffer, and the world the rest.
constexpr float kOnTopDepth = 0.1f;
// In world units from the eye. Farther off, even a node that DrawOnTop covers is drawn as part of
// the world.
constexpr float kOnTopReach = 8;
constexpr float kOutlinePixelsAUnit = 0.95f / 720;
// Added to a decal's distance before sorting from far to near. A decal 5 away sorts as 10005, so
// it is painted before a window 200 away.
constexpr float kDecalFirst = 1e4f;

// The two ranges meet at 0.1 and do not overlap, so a thing on top passes the depth test against
// any wall, while things on top still hide each other properly.
void SetDepthSlice(bool isOnTop) { glDepthRangef(isOnTop ? 0 : kOnTopDepth, isOnTop ? kOnTopDepth : 1); }

// A negative determinant means the matrix turns the mesh inside out, so its triangles wind the
// other way and facing must be swapped.
bool IsMirrored(const Mat4& toWorld) { return glm::determinant(glm::mat3(toWorld)) < 0; }

void SetSwitch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// A lone picture, such as the icon on a distant label.
bool LooksSharpFromThumbnail(const DrawList& list, const DrawList::Batch& part, float pixelsAUnit) {
    // Vertices 0 and 2 are read below as opposite corners, which holds only for a plain
    // four-cornered picture.
    if (!part.texture || part.material || part.vertexCount != 4) return false;
    const DrawVertex &corner = list.Vertices()[part.firstVertex], &opposite = list.Vertices()[part.firstVertex + 2];
    const Vec2 pixels = glm::abs(opposite.position - corner.position) * pixelsAUnit;
    // A picture that shows only part of its texture gets a smaller limit: with a uv span of 0.5 it
    // may cover half of kSharpUpTo pixels on that axis, since the thumbnail has only that many to
    // offer.
    return glm::all(glm::lessThanEqual(pixels, glm::abs(opposite.uv - corner.uv) * Thumbnails::kSharpUpTo));
}

// Remembers, for each part of the picture, the last call that paints there. Something see-through may join that call
// or any later one, so labels that do not overlap share their calls however they lie in depth.
class PaintOrder {
public:
    // Zero stands both for cells nobody has painted and for cells last painted by call 0. Either
    // way the search may start at call 0.
    size_t Earliest(const Rect& area) {
        size_t earliest = 0;
        ForEachCell(area, [&](size_t& call) { earliest = std::max(earliest, call); });
        return earliest;
    }
    // Takes the larger value because contact shadows may join call 0 after later calls were marked
    // here. Plain assignment would then let the next item slip in beneath something it must cover.
    void Mark(const Rect& area, size_t lastCall) {
        ForEachCell(area, [&](size_t& call) { call = std::max(call, lastCall); });
    }

private:
    static constexpr int kSide = 64;

    template <class Visit>
    void ForEachCell(const Rect& area, Visit visit) {
        // Areas are fractions of the picture and may reach past its edges. Both end cells are
        // included, so 0.25 to 0.5 covers cells 16 to 32. Things that merely share a cell count as
        // overlapping, which costs a call at worst but never the right order.
        const Vec2i from = glm::max(Vec2i(area.min * float(kSide)), 0);
        const Vec2i to = glm::min(Vec2i(area.max * float(kSide)), kSide - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) visit(m_Cells[y * kSide + x]);
        }
    }

    std::array<size_t, kSide * kSide> m_Cells{};
};

// Room that the lists of a full view had in an earlier picture, lent to the next one, so that no frame must ask for it
// again. A list borrows before it grows and gives back once it has served.
template <class T>
std::vector<T>& Spare() {
    // One spare list for each element type, shared by all passes and never destroyed. Nothing
    // locks it, so borrowing and giving back must stay on one thread.
    static auto& spare = *new std::vector<T>;
    return spare;
}

template <class T>
void Borrow(std::vector<T>& list) {
    // Only an empty list may swap, or its contents would end up in the spare. If another pass
    // holds the big buffer, the spare is small and this list simply grows by itself.
    if (list.empty() && list.capacity() < Spare<T>().capacity()) list.swap(Spare<T>());
}

template <class T>
void GiveBack(std::vector<T>& list) {
    list.clear();
    if (list.capacity() > Spare<T>().capacity()) list.swap(Spare<T>());
}

}  // namespace

bool ScenePass::Sees(Vec3 center, float radius) const {
    return m_Viewpoint.Contains(center, Vec3(radius)) &&
           m_Viewpoint.RadiusInPixels(center, radius) >= kSmallestRadiusInPixels;
}

bool ScenePass::IsOnTop(const Node* node, Vec3 center) const {
    return node && Distance(center, Eye()) < kOnTopReach && DrawOnTop::Covers(*node);
}

// Sees as its pass does, and keeps what is in view for it.
class ScenePass::Gatherer final : public RenderView {
public:
    // Lives on a helper thread for one run of drawables. It reaches the pass only through const
    // methods, and the list it fills belongs to that run alone.
    Gatherer(const ScenePass& pass, std::vector<Candidate>& candidates) : m_Pass(pass), m_Candidates(candidates) {}

    bool Sees(Vec3 center, float radius) const override { return m_Pass.Sees(center, radius); }
    Vec3 Eye() const override { return m_Pass.Eye(); }
    Quat EyeRotation() const override { return m_Pass.EyeRotation(); }
    // Drawables that add lists submit on the main thread.
    void Add(const DrawList&, const Mat4&, const WorldDrawOptions&) override {}
    void Add(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
             const MeshDrawOptions& options) override {
        // Filled in place and taken off again if the mesh is out of view, which spares a copy of
        // the whole candidate.
        Candidate& candidate = m_Candidates.emplace_back();
        if (!m_Pass.Considers(mesh, materials, toWorld, options, candidate)) m_Candidates.pop_back();
    }

private:
    const ScenePass& m_Pass;
    std::vector<Candidate>& m_Candidates;
};

// Works in two steps: helpers each gather one run of drawables into a list of their own, then this
// thread merges the lists in order and lets the drawables that could not submit aside do so in
// their turn.
void ScenePass::SubmitAll() {
    const std::vector<Drawable*>& all = Drawable::All();
    // Kept from frame to frame, so that their room is not asked for again. A drawable that takes a picture of its own
    // meanwhile has that picture's drawables submit one by one.
    static std::vector<Gathered>& gathered = *new std::vector<Gathered>;
    // Guards the shared gathered lists. A pass started from within a drawable's Submit would
    // otherwise clear the lists that the outer merge is still walking.
    static bool isGathering = false;
    if (isGathering) {
        for (size_t i = 0; i < all.size(); ++i) all[i]->Submit(*this);
        return;
    }
    isGathering = true;
    Borrow(m_Candidates);
    Borrow(m_Occluders);
    JointedRenderer::PoseAllFor(*this);

    // The thousands of drawables in a full shop cost more in waiting for memory than in working, so each asks for what
    // it will read a few turns ahead, and for what that points to a few turns later.
    constexpr size_t kShortestRun = 64, kAhead = 8;
    const size_t count = all.size();
    const auto runs = size_t(Parallel::RunsFor(count, kShortestRun));
    // Grows but never shrinks, so entries past runs may hold leftovers from an earlier frame. The
    // loops below must go by runs and not by gathered.size().
    if (gathered.size() < runs) gathered.resize(runs);
    // A drawable adds one mesh aside at most. The room is made here, as memory that a helper asks for stays with it.
    for (size_t run = 0; run < runs; ++run) {
        // The same bounds as the helpers use. 100 drawables in 3 runs split at 0, 33, 66 and 100,
        // so each drawable falls in exactly one run and the remainder is spread out.
        const size_t most = count * (run + 1) / runs - count * run / runs;
        gathered[run].candidates.reserve(most);
        gathered[run].left.reserve(most);
    }
    Parallel::Run(int(runs), [&](int run) {
        Gathered& into = gathered[run];
        into.candidates.clear();
        into.left.clear();
        Gatherer view(*this, into.candidates);
        const size_t begin = count * run / runs, end = count * (run + 1) / runs;
        for (size_t i = begin; i < end; ++i) {
            // At drawable 100 this fetches the object of 124, then has 116 and 108 prefetch their
            // first and second stage. By the time Prefetch is called on an object, the object
            // itself has had eight turns to arrive.
            if (i + 3 * kAhead < end) __builtin_prefetch(all[i + 3 * kAhead]);
            if (i + 2 * kAhead < end) all[i + 2 * kAhead]->Prefetch(0);
            if (i + kAhead < end) all[i + kAhead]->Prefetch(1);
            // The count of candidates so far marks where this drawable belongs among them when the
            // lists are merged.
            if (!all[i]->SubmitAside(view)) into.left.emplace_back(into.candidates.size(), all[i]);
        }
    });

    // In the drawables' order, the rest submitting in their turn. By index: a drawable may switch others on as it lays
    // itself out, and those come last.
    size_t total = 0;
    for (size_t run = 0; run < runs; ++run) total += gathered[run].candidates.size();
    m_Candidates.reserve(m_Candidates.size() + total);
    for (size_t run = 0; run < runs; ++run) {
        const std::vector<Candidate>& candidates = gathered[run].candidates;
        size_t taken = 0;
        // With candidates A, B, C and one drawable left over at 2, this takes A and B, lets the
        // drawable submit, and takes C after the loop.
        for (const auto& [before, drawable] : gathered[run].left) {
            for (; taken < before; ++taken) Take(candidates[taken]);
            drawable->Submit(*this);
        }
        for (; taken < candidates.size(); ++taken) Take(candidates[taken]);
    }
    // The size is read again on each turn, so drawables that are switched on even during this loop
    // still submit in this frame.
    for (size_t i = count; i < all.size(); ++i) all[i]->Submit(*this);
    isGathering = false;
}

// Tests the world-space box against the view and half its diagonal against the smallest visible
// size. Helpers call this at the same time, so it must not change the pass. On false the candidate
// is left untouched.
bool ScenePass::Considers(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
                          const MeshDrawOptions& options, Candidate& candidate) const {
    const MeshBounds bounds = mesh.Bounds().Transformed(toWorld);
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    if (!m_Viewpoint.Contains(center, half) ||
        m_Viewpoint.RadiusInPixels(center, Length(half)) < kSmallestRadiusInPixels) {
        return false;
    }
    candidate = {&mesh, materials, toWorld, options, center, half};
    return true;
}

// Changes the pass's own lists, so it may run only on the main thread.
void ScenePass::Take(const Candidate& candidate) {
    m_Candidates.push_back(candidate);
    // Small meshes hide too little to be worth drawing into the occlusion picture. They can still
    // be hidden by it.
    if (Length(candidate.halfSize) > kSmallRadius) {
        m_Occluders.push_back({candidate.mesh, candidate.materials, m_Viewpoint.viewProjection * candidate.toWorld,
                               m_Viewpoint.ShowsClockwise(IsMirrored(candidate.toWorld))});
    }
}

void ScenePass::Add(Mesh& mesh, std::span<const MaterialPtr> materials, const Mat4& toWorld,
                    const MeshDrawOptions& options) {
    Candidate candidate;
    if (Considers(mesh, materials, toWorld, options, candidate)) Take(candidate);
}

template <class Visit>
void ScenePass::ForEachSlot(const Mesh& mesh, std::span<const MaterialPtr> materials, const Visit& visit) {
    const size_t parts = mesh.SubMeshes().size();
    // Surplus materials draw the last sub-mesh again: one sub-mesh with two materials gives two
    // slots, both of sub-mesh 0, which layers the second material over the first.
    for (size_t slot = 0; slot < std::max(parts, materials.size()); ++slot) {
        const auto subMesh = static_cast<uint32_t>(std::min(slot, parts - 1));
        const Material* material = MaterialOf(materials, slot);
        if (material && mesh.SubMeshes()[subMesh].indexCount > 0) visit({material, subMesh, material->IsBlended()});
    }
}

// Needs the finished occlusion picture and runs on helper threads. For a hidden mesh only the
// footprint, isOnTop and isShown are filled in, so isShown must be checked before anything else is
// read.
ScenePass::Placed ScenePass::Place(const Candidate& candidate) const {
    const auto& [mesh, materials, toWorld, options, center, half] = candidate;
    Placed placed{.footprint = m_Viewpoint.FootprintOf(center, half), .isOnTop = IsOnTop(options.node, center)};
    // What is on top is drawn in front of the world whatever its distance, so a wall cannot hide
    // it.
    placed.isShown = placed.isOnTop || !m_Occlusion.Hides(placed.footprint);
    if (!placed.isShown) return placed;
    placed.distance = Distance(center, Eye());
    placed.radius = Length(half);
    placed.pixelsAcross = 2 * m_Viewpoint.RadiusInPixels(center, placed.radius);
    placed.isMirrored = IsMirrored(toWorld);
    placed.instance = MeshInstance(toWorld, Rgba(options.tint), m_Lighting.PlaceLight(center));

    const bool fits = std::max(mesh->SubMeshes().size(), materials.size()) <= Placed::kMostSlots;
    // Compares the most slots there could be, before empty sub-meshes are skipped, so the fixed
    // array cannot overflow.
    placed.slotCount = fits ? 0 : -1;
    if (fits) ForEachSlot(*mesh, materials, [&](const Placed::Slot& slot) { placed.slots[placed.slotCount++] = slot; });
    return placed;
}

void ScenePass::Queue(const Candidate& candidate, const Placed& placed) {
    const auto& [mesh, materials, toWorld, options, center, half] = candidate;
    const auto& [footprint, distance, radius, pixelsAcross, isShown, isOnTop, isMirrored, instance, slots, slotCount] =
        placed;
    // Size is part of the key because it selects the light map in FeaturesOf. Large and small
    // copies of one mesh therefore never share a batch.
    MeshKey key{
        .mesh = mesh, .isOnTop = isOnTop, .isLarge = m_Lighting.map && radius > kSmallRadius, .isMirrored = isMirrored};
    // Kept before the key has a sub-mesh or material, as the outline is drawn from the mesh's
    // whole hull and needs neither.
    if (options.outline > 0 && drawOutlines) m_Outlines.push_back({key, instance, options.outline});

    const auto add = [&](const Placed::Slot& slot) {
        key.subMesh = slot.subMesh;
        key.material = slot.material;
        if (slot.isBlended) {
            m_Blended.push_back({distance + (key.material->decal ? kDecalFirst : 0), key.isOnTop, footprint,
                                 BlendedMesh{key, instance}});
        } else {
            // By the far side, so that a room comes after what stands in it.
            m_Opaque.Add(key, instance, key.isOnTop ? 0 : distance + radius, pixelsAcross);
        }
    };
    if (slotCount >= 0) {
        for (int slot = 0; slot < slotCount; ++slot) add(slots[slot]);
    } else {
        ForEachSlot(*mesh, materials, add);
    }
}

// Only a pointer to the list is kept, and its batches are read in Prepare, so the list must stay
// alive and unchanged until then.
void ScenePass::Add(const DrawList& list, const Mat4& toWorld, const WorldDrawOptions& options) {
    if (list.IsEmpty() || options.tint.a <= 0) return;
    const MeshBounds bounds = MeshBounds{Vec3(list.Min(), 0), Vec3(list.Max(), 0)}.Transformed(toWorld);
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    if (!Sees(center, Length(half))) return;

    const Vec3 toEye = Normalized(Eye() - center);
    // The front of a list faces along its local minus z. If plus z points towards the eye, its
    // back is showing.
    if (!options.twoSided && glm::dot(Vec3(toWorld[2]), toEye) > 0) return;

    const Vec3 light = options.lit ? m_Lighting.Brightness(center) : Vec3(1);
    // The cosine between the direction to the eye and one of the list's axes: 0 when seen straight
    // on, 0.5 when the eye is 60 degrees from the axis. The tiny floor keeps an axis scaled to
    // zero from dividing by zero.
    const auto tilt = [&](int axis) {
        const Vec3 along(toWorld[axis]);
        return glm::dot(toEye, along) / std::max(Length(along), 1e-12f);
    };
    const FlatPlacement placement{toWorld, options.tint * Color{light.r, light.g, light.b, 1}, {tilt(0), tilt(1)}};
    // A positive sortBias makes the list count as nearer, so it is painted later than its distance
    // alone would have it.
    m_Blended.push_back({Distance(center, Eye()) - options.sortBias, options.onTop || IsOnTop(options.node, center),
                         m_Viewpoint.FootprintOf(center, half),
                         BlendedList{&list, placement, m_Viewpoint.RadiusInPixels(center, Length(toWorld[0]))}});
}

// The order matters: the occlusion picture must be complete before anything is placed, everything
// must be queued before batching, and unready pictures must be dropped before the uploads.
void ScenePass::Prepare() {
    m_Occlusion.AddAll(m_Occluders);
    GiveBack(m_Occluders);
    // Only flat lists are in here so far. See-through meshes join further down, once Place has
    // tested them.
    std::erase_if(m_Blended, [&](const Blended& list) { return !list.isOnTop && m_Occlusion.Hides(list.footprint); });
    // Kept from frame to frame, so that its room is not asked for again.
    static std::vector<Placed>& placed = *new std::vector<Placed>;
    placed.resize(m_Candidates.size());
    constexpr size_t kShortestRun = 256;
    const size_t count = m_Candidates.size();
    const auto runs = size_t(Parallel::RunsFor(count, kShortestRun));
    Parallel::Run(int(runs), [&](int run) {
        for (size_t i = count * run / runs; i < count * (run + 1) / runs; ++i) placed[i] = Place(m_Candidates[i]);
    });
    // Queued on this thread and in order, so the batches come out the same whatever number of
    // helpers did the placing.
    for (size_t i = 0; i < count; ++i) {
        if (placed[i].isShown) Queue(m_Candidates[i], placed[i]);
    }
    GiveBack(m_Candidates);

    const auto upload = [](const MeshKey& key) {
        if (key.material->texture) key.material->texture->Upload();
    };
    if (leavesOutUnready) LeaveOutUnready();
    std::vector<MeshBatch>& opaque = m_Opaque.NearestFirst();
    if (mergesSmallThings) m_Merged = MergedMeshes::Extract(opaque);
    for (const MeshBatch& batch : opaque) upload(batch.key);
    for (const Blended& blended : m_Blended) {
        if (const auto* mesh = std::get_if<BlendedMesh>(&blended.what)) upload(mesh->key);
    }
    BatchBlended();
    if (m_Lighting.shadows == ShadowMode::None) return;
    m_ShadowMap.Prepare(m_Viewpoint, m_Lighting);
    m_ShadowMap.Draw();
}

// Its picture comes in a later frame, made aside or uploaded a band at a time.
void ScenePass::LeaveOutUnready() {
    const auto isReady = [](const MeshKey& key) { return !key.material->texture || key.material->texture->Prepare(); };
    // Once a small thing's thumbnail is made, its own picture may go and is not made again while it stays small.
    std::erase_if(m_Opaque.NearestFirst(), [&](const MeshBatch& batch) {
        // The order of the tests matters, since isReady starts work on the full picture, which a
        // thing drawn from its thumbnail does not need.
        return !(mergesSmallThings && MergedMeshes::DrawsFromThumbnail(batch)) && !isReady(batch.key);
    });
    // Flat lists stay whole here. Join leaves out their unready parts one by one, so a label keeps
    // its text while its icon is on the way.
    std::erase_if(m_Blended, [&](const Blended& item) {
        const auto* mesh = std::get_if<BlendedMesh>(&item.what);
        return mesh && !isReady(mesh->key);
    });
}

// Prepare must have run. The framebuffer is bound after the shadow map is drawn, as that goes into
// a framebuffer of its own.
void ScenePass::Redraw(GLuint framebuffer) {
    if (m_Lighting.shadows != ShadowMode::None) m_ShadowMap.Draw();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Draw();
}

void ScenePass::BatchBlended() {
    // The world comes before things on top, and within each the farthest first: depth 12 is
    // painted before depth 5. The sort is stable, so items at equal depth keep the order they were
    // submitted in.
    std::ranges::stable_sort(m_Blended, {}, [](const Blended& item) { return std::pair(item.isOnTop, -item.depth); });
    PaintOrder order;
    for (const Blended& item : m_Blended) {
        const auto* mesh = std::get_if<BlendedMesh>(&item.what);
        // Contact shadows come before all else, and look the same in any order.
        const bool isShadow = mesh && mesh->key.material->decal && !mesh->key.material->texture;
        const size_t earliest = isShadow ? 0 : order.Earliest(item.footprint.area);
        order.Mark(item.footprint.area,
                   mesh ? Join(*mesh, earliest) : Join(std::get<BlendedList>(item.what), item.isOnTop, earliest));
    }
}

// Joins the first call from earliest on that has the same key, or opens a new one at the end.
// Joining the earliest call itself is fine, because the instance is appended after those already
// in it.
size_t ScenePass::Join(const BlendedMesh& mesh, size_t earliest) {
    for (size_t call = earliest;; ++call) {
        if (call == m_BlendedCalls.size()) m_BlendedCalls.push_back({mesh.key.isOnTop, MeshBatch{mesh.key}});
        auto* batch = std::get_if<MeshBatch>(&m_BlendedCalls[call].batch);
        if (!batch || batch->key != mesh.key) continue;
        batch->instances.push_back(mesh.instance);
        return call;
    }
}

// The parts of a list must be painted in their own order, so call only moves forward: a part
// starts its search at the call the part before it joined. The result is the last call used, which
// is what PaintOrder has to remember.
size_t ScenePass::Join(const BlendedList& flat, bool isOnTop, size_t earliest) {
    size_t call = earliest;
    for (DrawList::Batch part : flat.list->Batches()) {
        const bool isSmall = mergesSmallThings && LooksSharpFromThumbnail(*flat.list, part, flat.pixelsAUnit);
        const bool isOnSheet = isSmall && part.texture && Thumbnails::IsOnSheet(*part.texture);
        if (leavesOutUnready && part.texture && !isOnSheet && !part.texture->Prepare()) continue;
        std::optional<Thumbnails::Place> thumbnail;
        if (isSmall) thumbnail = Thumbnails::Find(part.texture);
        if (thumbnail && !thumbnail->isReady) continue;
        // Icons with different textures now share the sheet, so their parts can go into one batch.
        // The thumbnail's uv passed to Append finds each one's place on it.
        if (thumbnail) part.texture = Thumbnails::Sheet();
        if (part.texture) part.texture->Upload();

        for (;; ++call) {
            if (call == m_BlendedCalls.size()) m_BlendedCalls.push_back({isOnTop, FlatBatch(part)});
            auto* batch = std::get_if<FlatBatch>(&m_BlendedCalls[call].batch);
            // The depth slice is set once for a whole call, so things on top cannot share one with
            // the world.
            if (!batch || m_BlendedCalls[call].isOnTop != isOnTop || !batch->Accepts(part)) continue;
            batch->Append(*flat.list, part, flat.placement, thumbnail ? thumbnail->uv : UvRect());
            break;
        }
    }
    return call;
}

void ScenePass::Draw() {
    ViewUniforms& uniforms = m_Lighting.uniforms;
    uniforms.viewProjection = m_Viewpoint.viewProjection;
    uniforms.eye = Vec4(Eye(), 1);
    // The size of one pixel in clip space, which is 2 wide: about 0.00104 by 0.00185 at 1920 by
    // 1080. The z is passed through as the lighting set it.
    uniforms.pixel = Vec4(2.0f / Vec2(m_Viewpoint.size), uniforms.pixel.z, 0);
    Shaders::SetView(uniforms);
    if (m_Lighting.map) m_Lighting.map->Bind();

    const Color clear = background.value_or(kBlack);
    glViewport(0, 0, m_Viewpoint.size.x, m_Viewpoint.size.y);
    // Colour is multiplied by alpha, so white at alpha 0.5 clears to 0.5 in all four channels.
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glEnable(GL_DEPTH_TEST);
    // Must come before glClear, which leaves the depth buffer alone while the mask is off, and the
    // end of this method turns it off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glPolygonOffset(-1, -4);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (const MeshBatch& batch : m_Opaque.NearestFirst()) DrawBatch(batch);
    for (const MergedMeshes::Shared& merged : m_Merged) {
        UseMaterial({.material = &merged->Look()});
        merged->Draw();
    }
    // The last opaque batch may have been a decal and left the offset on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    for (const Outline& outline : m_Outlines) DrawOutline(outline);

    // See-through things are still tested against the opaque depth but write none, so they cannot
    // cut holes in one another.
    glDepthMask(GL_FALSE);
    SetDepthSlice(false);
    if (!background) DrawSky(m_Viewpoint, m_Lighting.exposure);
    DrawBlended();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

unsigned ScenePass::FeaturesOf(const MeshKey& key) const {
    using namespace Shaders;
    const Material& material = *key.material;
    // A ghost ignores texture, foil and lighting, whatever else its material says.
    if (material.shading == Shading::Ghost) return kGhost | kBlended;

    unsigned features = 0;
    if (material.texture) features |= kTextured;
    if (material.foil > 0) features |= kFoil;
    if (material.blend == BlendMode::Cutout) features |= kCutout;
    if (material.IsBlended()) features |= kBlended;
    if (material.shading == Shading::Unlit) return features;

    features |= kLit;
    if (material.twoSided) features |= kTwoSided;
    if (key.isLarge) features |= kLightMap;
    if (m_Lighting.shadows != ShadowMode::None) features |= kShadows;
    if (m_Lighting.shadows == ShadowMode::Soft) features |= kSoftShadows;
    return features;
}

// Sets all facing state for each draw, since nothing restores it in between. Which side gets
// culled is not set here and is expected to be GL_BACK.
void ScenePass::SetFacing(const MeshKey& key, bool isTwoSided) const {
    glFrontFace(m_Viewpoint.ShowsClockwise(key.isMirrored) ? GL_CW : GL_CCW);
    SetSwitch(GL_CULL_FACE, !isTwoSided);
    SetDepthSlice(key.isOnTop);
}

void ScenePass::UseMaterial(const MeshKey& key) const {
    const Material& material = *key.material;
    const float mipBias = material.texture ? material.texture->mipBias : 0;
    // A separate shader variant, so that only textures with a bias pay for it. The uniform is
    // looked up by name after that variant is in use.
    const unsigned features = FeaturesOf(key) | (mipBias != 0 ? Shaders::kMipBias : 0u);
    const Shaders::Program& program = Shaders::Use(Shaders::File::Surface, features);
    if (mipBias != 0) glUniform1f(glGetUniformLocation(program.id, "uMipBias"), mipBias);
    Shaders::Set(program.color, Rgba(material.color * m_Lighting.exposure));
    Shaders::Set(program.emission, Vec4(Rgb(material.emission), material.foil));
    // Size in xy and corner in zw: the region from (0.5, 0) to (1, 0.5) becomes (0.5, 0.5, 0.5,
    // 0).
    Shaders::Set(program.uvPlace, Vec4(material.uv.bottomRight - material.uv.topLeft, material.uv.topLeft));
    if (material.texture) Gpu::BindTexture(Gpu::kPictureUnit, material.texture->Upload(), mipLimit);
    // Opaque materials do not touch the blend state. They rely on Draw having switched it off and
    // on being drawn before anything see-through.
    if (material.IsBlended()) SetBlending(material.blend == BlendMode::Additive);
    SetSwitch(GL_POLYGON_OFFSET_FILL, material.decal);
    SetFacing(key, material.twoSided);
}

void ScenePass::DrawBatch(const MeshBatch& batch) const {
    UseMaterial(batch.key);
    DrawInstances(*batch.key.mesh, batch.key.subMesh, batch.instances);
}

// The far side of a swollen copy shows as a rim round the object. A flat thing has no far side, so its copy is pushed
// back instead.
void ScenePass::DrawOutline(const Outline& outline) const {
    const Vec3 size = outline.key.mesh->Bounds().Size();
    // Relative to the diagonal, so scale does not matter: a sheet of 1 by 1 by 0.001 has a
    // diagonal of 1.414 and counts as flat below 0.0014.
    const bool isFlat = std::min({size.x, size.y, size.z}) < 0.001f * Length(size);
    const float pixels = outline.width * kOutlinePixelsAUnit * static_cast<float>(m_Viewpoint.size.y);

    const Shaders::Program& program = Shaders::Use(Shaders::File::Surface, Shaders::kOutline);
    Shaders::Set(program.color, Rgba(Environment::Current().outlineColor));
    Shaders::Set(program.uvPlace, {pixels, isFlat ? 0.012f : 0, 0, 0});
    SetFacing(outline.key, isFlat);
    // Leaves just the far side of the swollen hull. For a flat thing culling is off, so this has
    // no effect.
    glCullFace(GL_FRONT);
    DrawInstances(outline.key.mesh->Hull(), 0, std::span(&outline.instance, 1));
    // Put back because SetFacing only switches culling on and off, and later batches would
    // otherwise lose their front sides.
    glCullFace(GL_BACK);
}

void ScenePass::DrawBlended() const {
    for (const BlendedCall& call : m_BlendedCalls) {
        if (const auto* meshes = std::get_if<MeshBatch>(&call.batch)) {
            DrawBatch(*meshes);
            continue;
        }
        // Set again for each flat batch, as a mesh call in between sets culling, offset and depth
        // slice to suit its own material.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        SetDepthSlice(call.isOnTop);
        std::get<FlatBatch>(call.batch).Draw(m_Lighting.exposure);
    }
}
