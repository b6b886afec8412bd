#pragma once

#include <vector>

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"

// A component that shows something in the world. A subclass that overrides the two hooks must call these.
class Drawable : public Component {
public:
    // Called for each view that is really drawn, and never otherwise: do all the work of showing here.
    virtual void Submit(RenderView& view) = 0;
    // The same from a helper thread, beside other drawables (see Parallel.h): it may only read what does not change
    // meanwhile, its node's pose, mesh and materials, and add meshes to the view. Says false, having added nothing,
    // where it must submit on the main thread after all, which is what a drawable does unless it says otherwise.
    virtual bool SubmitAside(RenderView&) { return false; }
    // The same for the sun's view.
    virtual void SubmitShadow(RenderView&) {}
    // Asks the processor's cache for what Submit will read, a few drawables ahead of it: at the first stage what the
    // drawable points to, at the second, some turns later, what that in turn points to.
    virtual void Prefetch(int stage) const;

    // Every enabled drawable on an active node.
    static const std::vector<Drawable*>& All();

    ~Drawable() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Unlist();

    int m_ListIndex = -1;
};

// While enabled, all that is drawn on and under its node covers the rest of the world, so hands never poke into walls.
class DrawOnTop : public Component {
public:
    static bool Covers(const Node& node);

    void WhenEnabled() override;
    void WhenDisabled() override;
};
