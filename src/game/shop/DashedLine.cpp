/*
 * Fits the dashes and thickness of the four sides to the area's size, then registers the outline
 * and hides it.
 */
#include "game/shop/DashedLine.h"

#include "engine/render/MeshRenderer.h"
#include "game/shop/ShelfManager.h"

void DashedLine::WhenCreated() {
    const Vec3 size = GetNode().WorldScale();
    FitSides(*m_RendererHorizontal1, *m_RendererHorizontal2, size.x, size.z);
    FitSides(*m_RendererVertical1, *m_RendererVertical2, size.z, size.x);
    ShelfManager::AddDashedLine(this);
    GetNode().SetActive(false);
}

void DashedLine::FitSides(MeshRenderer& first, MeshRenderer& second, float length, float span) const {
    const MaterialPtr dashes = first.OwnMaterial();
    dashes->uv.bottomRight = {m_TilingAmount * length, 1};
    second.SetMaterial(dashes);
    // Dividing by the span cancels the node's scale: across 4 m, 0.05 / 4 * 2 is 0.025, which
    // comes out 0.1 thick.
    for (MeshRenderer* side : {&first, &second}) side->GetNode().SetLocalScale({1, 1, m_ScaleAmount / span * 2});
}
