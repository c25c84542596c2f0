#pragma once

#include "engine/render/ClipAreas.h"
#include "engine/render/Quads.h"
#include "engine/ui/Widget.h"

namespace skerrow {

/// Lays out every widget once a frame, with or without a window, and paints them for the cameras.
class WidgetSystem {
public:
    static void LayOut();
    /// Paints the widgets as of the last layout.
    static void Draw(const View& view, QuadList& quads);
    /// Changes whenever a widget comes on show or leaves it, or moves to another parent, so that whatever finds
    /// widgets by their place in the tree need look again only then. A rename does not count: objects are named
    /// before they first show.
    static unsigned Revision() { return Changes; }

private:
    friend class Widget;

    /// What a widget passes on to those below it.
    struct Inherited {
        const Widget* Parent = nullptr;
        Ref<Panel> Clipper;
        /// What the clipping panels above leave of the screen, for the models below them.
        std::optional<ClipArea> Clip;
        Color Shade;
        bool Greyed = false;
        /// Destroyed during this frame, with all below it.
        bool Doomed = false;
        Stacking Order;
    };

    struct Shown {
        Ref<Widget> Source;
        Ref<Panel> Clipper;
        Color Shade;
        bool Greyed = false;
        Stacking Order;
    };

    /// A widget that is listened to, as it lay when last on show.
    struct Watch {
        Ref<Widget> Source;
        std::array<Vec3, 4> Corners;
        unsigned SeenInPass = 0;
        bool Moved = false;
    };

    static void Add(Widget& widget);
    static void Remove(Widget& widget);
    /// Whether the tops that the last full pass found are the tops of every tree that holds a live widget still.
    static bool TopsStillHold();
    /// Lays out each tree that holds a live widget, and notes the widgets at their tops.
    static void VisitAllTrees();
    static void Visit(const SceneObject& object, Inherited inherited);
    static void NoteWatched(Widget& widget);
    static void RaisePlaced();

    static inline std::vector<Widget*> Live;
    /// In the order that the full pass took them, as of the Changes it started at.
    static inline std::vector<Ref<const Widget>> Tops;
    static inline std::optional<unsigned> TopsFoundAt;
    /// Bottom first.
    static inline std::vector<Shown> Pile;
    static inline bool PileSorted = false;
    static inline std::vector<Watch> Watched;
    static inline unsigned Pass = 0;
    static inline int NextInTree = 0;
    static inline unsigned Changes = 0;
};

} // namespace skerrow
