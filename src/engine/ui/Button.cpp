/*
 * Draws a button's face from its colour, look and pointer state, and keeps its caption and icon
 * tinted to suit. Both children are made on demand and then share one row, unless the button
 * already has a layout. Setters that change a colour retint at once, while a change of enabled
 * state is noticed in Paint.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"

namespace {

constexpr float kLip = 4;
constexpr float kSink = 3;
constexpr float kIconSize = 24;
constexpr float kCaptionSize = 20;
constexpr float kTightPadding = 8;
constexpr float kSpareWidth = 24;  // round the caption, where there is room for it
constexpr Color kHoveredPaper = Color::Hex(0xFFEFC9);

bool IsPale(Color color) { return color.a > 0.5f && std::min({color.r, color.g, color.b}) > 0.75f; }

}  // namespace

Button& Button::OnClick(std::function<void()> handler) {
    onClick.Add(std::move(handler));
    return *this;
}

Button& Button::SetText(std::string text) {
    GetLabel().SetText(std::move(text));
    return *this;
}

Button& Button::SetTerm(std::string term) {
    GetLabel().SetTerm(std::move(term));
    return *this;
}

Button& Button::SetIcon(std::string_view name) {
    GetIcon().SetSprite(Icons::Get(name));
    return *this;
}

Button& Button::SetColor(Color color) {
    m_Color = color;
    TintCaption();
    return *this;
}

Button& Button::SetInk(Color ink) {
    m_Ink = ink;
    TintCaption();
    return *this;
}

Button& Button::SetLook(Look look) {
    m_Look = look;
    return *this;
}

Button& Button::Rounded(float radius) {
    m_Radius = radius;
    return *this;
}

Label& Button::GetLabel() {
    if (m_Label) return *m_Label;
    // Assigned before LineUpCaption, whose tinting reaches the label through m_Label.
    m_Label = Create<Label>(*this, "Caption").FontSize(kCaptionSize).Bold();
    LineUpCaption();
    return *m_Label;
}

Image& Button::GetIcon() {
    if (m_Icon) return *m_Icon;
    m_Icon = Create<Image>(*this, "Icon").Size(kIconSize, kIconSize).KeepAspect();
    // Taking the label's place puts the icon before a caption that was made earlier.
    if (m_Label) m_Icon->GetNode().SetSiblingIndex(m_Label->GetNode().SiblingIndex());
    LineUpCaption();
    return *m_Icon;
}

void Button::LineUpCaption() {
    if (!HasLayout()) AsRow(kTightPadding, {kTightPadding, 0}).Justify(Align::Center);
    TintCaption();
}

void Button::TintCaption() {
    // An almost clear face says nothing about what lies behind the text, so plain ink is used.
    const Color onFace = m_Color.a > 0.1f ? Theme::TextOn(m_Color) : Theme::kInk;
    // The disabled ink wins even over one set by SetInk.
    const Color ink = m_LooksInteractable ? m_Ink.value_or(onFace) : Theme::kDisabledInk;
    if (m_Label) m_Label->SetColor(ink);
    if (m_Icon) m_Icon->SetColor(ink);
}

Vec2 Button::ContentSize(float width) { return Widget::ContentSize(width) + Vec2(m_Label ? kSpareWidth : 0, 0); }

Color Button::FaceColor() const {
    // A clear button has no colour to lighten, so it shows a wash of oak instead: none at rest,
    // 0.2 hovered, 0.35 held.
    if (m_Color.a <= 0) return Theme::kOak.WithAlpha(IsHeld() ? 0.35f : IsHovered() ? 0.2f : 0);
    if (!LooksEnabled()) return Theme::kDisabled;
    const Color lit = IsPale(m_Color) ? kHoveredPaper : Lerp(m_Color, kWhite, 0.16f);
    return IsHeld() ? lit * 0.9f : IsHovered() ? lit : m_Color;
}

void Button::Paint(Painter& painter) {
    // Done before the look is examined, so the caption follows the state even when nothing is
    // painted. The exchange stores the new state first, because TintCaption reads it.
    if (std::exchange(m_LooksInteractable, LooksEnabled()) != LooksEnabled()) TintCaption();
    if (m_Look == Look::None) return;
    const Color face = FaceColor();
    // A disabled raised button falls through and is drawn flat, without its lip.
    if (m_Look == Look::Raised && LooksEnabled()) return PaintRaised(painter, face);
    const bool hasRim = IsPale(m_Color) && LooksEnabled();
    painter.Box(LocalRect(), face, {m_Radius, hasRim ? 2.0f : 0, IsHovered() ? Theme::kOak : Theme::kLine});
}

void Button::PaintRaised(Painter& painter, Color face) {
    // The two insets of the face add up to kLip whatever the sink, so it moves without changing
    // height: 0 and 4 at rest, 3 and 1 when held.
    const float sink = IsHeld() ? kSink : 0;
    const bool isPale = IsPale(m_Color);
    const Color edge = isPale ? (IsHovered() ? Theme::kOak : Theme::kLine) : Lerp(m_Color, Theme::kInk, 0.35f);
    painter.Box(Insets(0, kLip, 0, 0).Shrink(LocalRect()), edge, {m_Radius});
    painter.Box(Insets(0, sink, 0, kLip - sink).Shrink(LocalRect()), isPale ? face : Lerp(face, kWhite, 0.06f),
                {m_Radius, isPale ? 2.0f : 0, edge, 0, isPale ? kWhite : kWhite * 0.94f});
    // Keeps the children centred on the face, which is 2 above the middle at rest and 1 below it
    // when held.
    painter.ShiftChildren({0, kLip / 2 - sink});
}
