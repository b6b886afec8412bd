#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"

/// The outline of an area in which furniture may stand; it shows only while furniture is moved. The node's scale is
/// the area's size.
class DashedLine : public Component {
public:
    /// Dashes a metre.
    float m_TilingAmount = 8;
    /// Half the line's thickness.
    float m_ScaleAmount = 0.05f;
    /// The two sides along x, and the two along z.
    Ref<MeshRenderer> m_RendererHorizontal1;
    Ref<MeshRenderer> m_RendererHorizontal2;
    Ref<MeshRenderer> m_RendererVertical1;
    Ref<MeshRenderer> m_RendererVertical2;

protected:
    void WhenCreated() override;

private:
    void FitSides(MeshRenderer& first, MeshRenderer& second, float length, float span) const;
};
