#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/ui/Widget.h"

class CardUI;

/// Draws one side of a card in the world, looking along the node's forward axis.
class CardRenderer : public Drawable {
public:
    enum class Side { Front, Back };

    CardRenderer(CardUI& card, Side side, MeshPtr mesh);

    void Submit(RenderView& view) override;
    void WhenDisabled() override;

    /// Keeps the finest print ready, also while it faces away: for a card that is about to be turned over.
    bool m_IsShowpiece = false;

private:
    Ref<CardUI> m_Card;
    Side m_Side;
    MeshPtr m_Mesh;
    MaterialPtr m_Layers[2] = {Material::Unlit(), Material::Unlit()};  // the print, and the glitter over it
};

/// Draws the face that shares its node, on a canvas.
class CardImage : public Chainable<CardImage> {
public:
    void Paint(Painter& painter) override;

private:
    MaterialPtr m_Sheen = Material::Unlit();
    MaterialPtr m_Glitter = Material::Unlit();
};
