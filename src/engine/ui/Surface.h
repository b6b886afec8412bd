#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGroup.h"

/// The widgets that show at one moment, in painting order, for finding what lies where in the window.
class Surface {
public:
    struct Spot {
        Widget* widget;
        Rect clip;
        GroupEffect groups;
        bool blocks;
    };

    /// The screen canvases, over those in the world that the main camera sees.
    static Surface Whole();
    /// The topmost widget that blocks the pointer there, or null.
    static Widget* WidgetAt(Vec2 point, bool isFinger);

    const std::vector<Spot>& Spots() const { return m_Spots; }
    const Spot* BlockerAt(Vec2 point, bool isFinger) const;

private:
    void Add(Canvas& canvas);
    void Add(Node& node, Widget* widget, Rect clip, GroupEffect groups, bool isInWorld);

    std::vector<Spot> m_Spots;
};
