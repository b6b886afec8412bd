#pragma once

#include "engine/ui/Widget.h"

/// A window on a tall column, moved by the wheel, by dragging and by its bar.
class ScrollList : public Chainable<ScrollList> {
public:
    ScrollList();

    /// How far a held drag may pull the content past either end. Let go, it eases back.
    float overscroll = 0;

    /// Add the rows here. It is a column until it is given another layout.
    Widget& Content();
    /// How far the content has moved up: 0..MaxOffset, or beyond while a drag pulls it past an end.
    float Offset() const { return m_Offset; }
    float MaxOffset();
    /// Within the list's ends, or as far beyond them as `beyondEnds`.
    void SetOffset(float offset, float beyondEnds = 0);
    /// The same, easing there over the next frames.
    void GlideTo(float offset) { m_Target = offset; }
    /// Moves just enough to show a widget of the content.
    void Reveal(Widget& widget, bool instantly = false);

protected:
    void Prepare() override;

private:
    void Update() override;
    void WhenDisabled() override { m_IsHeld = false; }
    void ShowOffset();
    void AddThumb();
    float ThumbLength();
    float UnitsMoved(const PointerEvent& event) const;

    Ref<Widget> m_Content;
    Ref<Image> m_Thumb;
    float m_Offset = 0;
    float m_Target = 0;
    float m_DragSpeed = 0;
    bool m_IsHeld = false;
};
