#include "game/cards/CardViews.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderView.h"
#include "engine/ui/Painter.h"
#include "game/cards/CardUI.h"

namespace {

float PixelHeight(float height, float distance) {
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    return height * camera->PixelSize().y / (2 * std::tan(Radians(camera->fieldOfView / 2)) * distance);
}

}  // namespace

CardRenderer::CardRenderer(CardUI& card, Side side, MeshPtr mesh)
    : m_Card(card), m_Side(side), m_Mesh(std::move(mesh)) {}

void CardRenderer::Submit(RenderView& view) {
    const Node& node = GetNode();
    const float height = kCardSize.y * node.WorldScale().y;
    // Asked first, because a print is baked for whoever wants it.
    const bool facesEye = node.ToLocal(view.Eye()).z < 0;
    if (!m_IsShowpiece && !view.Sees(node.Position(), height)) return;

    const bool isFront = m_Side == Side::Front;
    const float pixelHeight = m_IsShowpiece ? INFINITY : PixelHeight(height, Distance(node.Position(), view.Eye()));
    // A face turned away is printed all the same, so that it is ready when the card turns over.
    if (!m_IsShowpiece && !facesEye) {
        if (isFront) m_Card->GetPicture(pixelHeight);
        return;
    }
    const Sprite picture = isFront ? m_Card->GetPicture(pixelHeight) : m_Card->GetBackPicture();
    if (!picture) return;
    m_Layers[0]->SetSprite(picture);
    // What the player holds stays legible in a dark shop.
    m_Layers[0]->shading = DrawOnTop::Covers(node) ? Shading::Unlit : Shading::Lit;
    m_Layers[0]->foil = isFront ? m_Card->GetSheen() : 0;
    const size_t layerCount = isFront && m_Card->GetGlitter(*m_Layers[1]) ? 2 : 1;
    view.Add(*m_Mesh, {m_Layers, layerCount}, node.WorldMatrix(), {.node = &node, .tint = m_Card->GetTint()});
}

// A hidden card must not keep its print from being dropped.
void CardRenderer::WhenDisabled() {
    Drawable::WhenDisabled();
    m_Layers[0]->texture = nullptr;
}

void CardImage::Paint(Painter& painter) {
    const CardUI& card = *GetNode().Get<CardUI>();
    const Sprite picture = card.GetPicture(GetSize().y * std::max(painter.Density(), 1.f));
    if (!picture) return;

    m_Sheen->foil = card.GetSheen();
    painter.SetMaterial(m_Sheen);
    painter.Picture(picture, LocalRect(), card.GetTint());
    if (card.GetGlitter(*m_Glitter)) {
        painter.SetMaterial(m_Glitter);
        painter.Picture(m_Glitter->texture, LocalRect(), card.GetTint());
    }
    painter.SetMaterial(nullptr);
}
