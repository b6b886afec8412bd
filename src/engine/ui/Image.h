#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/BoxStyle.h"
#include "engine/ui/Widget.h"

/// From where an image fills as its amount grows. `Radial` goes clockwise from the top; without a
/// sprite it is a disc, or with a border a ring in the border's colour.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

/// A sprite or, without one, a box in its colour. A sprite with a border is sliced.
class Image : public Chainable<Image> {
public:
    const Sprite& GetSprite() const { return m_Sprite; }
    Image& SetSprite(Sprite sprite);
    Color GetColor() const { return m_Color; }
    Image& SetColor(Color color);
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    float FillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1.
    Image& SetFillAmount(float amount);
    Image& Filled(FillFrom from);
    /// Fits the sprite inside the rectangle, and shows nothing while there is no sprite.
    Image& KeepAspect(bool keepsAspect = true);
    /// For foil and additive paint.
    Image& SetMaterial(MaterialPtr material);
    const MaterialPtr& GetMaterial() const { return m_Material; }

    /// Also rounds a sprite's corners.
    Image& Rounded(float radius = BoxStyle::kPill);
    Image& Border(float width, Color color);
    Image& Shadow(float spread);

    void Paint(Painter& painter) override;

    BoxStyle box;
    float borderScale = 1;  // units for each pixel of a sliced sprite's border

private:
    void PaintBox(Painter& painter);
    void PaintSprite(Painter& painter);
    Rect PictureRect() const;
    Rect FilledPart(Rect whole) const;

    Sprite m_Sprite;
    MaterialPtr m_Material;
    Color m_Color = kWhite;
    FillFrom m_FillFrom = FillFrom::Left;
    float m_FillAmount = 1;
    bool m_KeepsAspect = false;
};
