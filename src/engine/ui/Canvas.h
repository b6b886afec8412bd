#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/ui/Widget.h"

/// The root of a tree of widgets. The `Add` functions put one on an existing node.
class Canvas : public Chainable<Canvas> {
public:
    enum class Mode { Screen, World, Texture };
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Covers the window, scaled so that it is at least 1280x720 units. The world positions of its nodes are window
    /// pixels from the bottom left. Higher orders lie on top.
    static Canvas& AddScreen(Node& node, int sortOrder);
    /// Stands in the node's xy plane and is read looking along its forward axis. Sets the node's scale. Under another
    /// canvas it is an ordinary widget of that one.
    static Canvas& AddWorld(Node& node, Vec2 size, float metresPerUnit);
    /// Paints into `GetTexture()`, again whenever it has changed while its node is active.
    static Canvas& AddTexture(Node& node, Vec2 size, float pixelsPerUnit = 1);

    /// The enabled screen canvases, from the bottom up.
    static std::vector<Canvas*> OnScreen();
    static const std::vector<Canvas*>& All();

    Mode GetMode() const { return m_Mode; }
    int SortOrder() const { return m_SortOrder; }
    void SetSortOrder(int order) { m_SortOrder = order; }
    /// Pixels for each unit, on the screen or in the texture.
    float Scale() const { return m_Scale; }
    const TexturePtr& GetTexture() const { return m_Texture; }
    /// A picture of a widget and its children as they are now, whether or not its own node is active.
    static TexturePtr Snapshot(Widget& widget, float pixelsPerUnit = 1);

    /// Whether it is drawn by itself and not as a part of another canvas.
    bool IsRoot() const;
    bool IsDrawnApart() const override { return m_Mode != Mode::World; }
    void FitWindow();
    /// For a world canvas: whether the eye is near enough, and on a side from which it shows.
    bool ShowsFrom(Vec3 eye) const;
    void PaintScreen(DrawList& list);
    void Submit(RenderView& view);
    void RepaintTexture();

    ~Canvas() override;

    // In the world.
    float maxDistance = 25;
    bool twoSided = false;
    bool lit = false;    // dims with the light where it stands
    bool onTop = false;  // shows through walls
    float sortBias = 0;  // metres; positive wins against other canvases at the same distance

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    static Canvas& Add(Node& node, Mode mode, Vec2 size);

    Mode m_Mode = Mode::Screen;
    int m_SortOrder = 0;
    float m_Scale = 1;
    bool m_IsListed = false;
    std::shared_ptr<DrawList> m_Painting;
    TexturePtr m_Texture;
};
