#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Theme.h"

#include <optional>

/// Clicks on release. Its caption and icon follow its state; any other children are left as they are.
class Button : public Chainable<Button, Control> {
public:
    enum class Look {
        Raised,  // stands on a darker edge and sinks when pressed
        Flat,    // shows its colour, which may be clear, and darkens under the pointer
        None,    // paints nothing
    };

    Button& OnClick(std::function<void()> handler);
    /// `button.OnClick(screen, &Screen::OnPressClose)`, or with arguments for the method after it.
    template <class Owner, class Method, class... Args>
    Button& OnClick(Owner& owner, Method method, Args... args) {
        onClick.Add(&owner, [&owner, method, args...] { (owner.*method)(args...); });
        return *this;
    }

    Button& SetText(std::string text);
    Button& SetTerm(std::string term);
    /// A picture from the icon set, before the caption.
    Button& SetIcon(std::string_view name);
    Color GetColor() const { return m_Color; }
    /// The caption turns ink or white to suit.
    Button& SetColor(Color color);
    /// A colour for the caption and the icon, whatever the button's own.
    Button& SetInk(Color ink);
    Button& SetLook(Look look);
    Button& Rounded(float radius);
    /// Both are made when first asked for.
    Label& GetLabel();
    Image& GetIcon();

    void Paint(Painter& painter) override;

    Signal<> onClick;

protected:
    void WhenPressed() override { onClick(); }
    Vec2 ContentSize(float width) override;

private:
    Color FaceColor() const;
    void TintCaption();
    void LineUpCaption();
    void PaintRaised(Painter& painter, Color face);

    Look m_Look = Look::Raised;
    Color m_Color = Theme::kAccent;
    std::optional<Color> m_Ink;
    float m_Radius = Theme::kControlRadius;
    bool m_LooksInteractable = true;
    Ref<Label> m_Label;
    Ref<Image> m_Icon;
};
