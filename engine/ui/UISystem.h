// Keeps the canvases of one engine up to date: placement over the screen, layout groups, rect
// placement, colour fades, and the draw order of their graphics (back to front). It refreshes at the
// start of each frame, before pointer events, and again before drawing.
#pragma once

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class Selectable;

class UISystem : public EngineSystem {
public:
    struct DrawEntry {
        engine::Graphic* Graphic = nullptr;
        engine::Canvas* Canvas = nullptr; // the canvas whose order it sorts by
    };

    static UISystem& Instance();

    int Priority() const override { return -850; }
    void BeginFrame() override { Refresh(); }
    void AfterUpdate() override;
    void Draw() override { Refresh(); }

    // Places canvases, lays out their trees and rebuilds the draw order.
    void Refresh();
    // Graphics on active objects of enabled canvases, back to front: canvases that are not overlays
    // first, then overlays; by sorting order within each; then hierarchy order, later siblings on top.
    // Valid until the next refresh.
    const std::vector<DrawEntry>& DrawList() const { return drawList_; }
    // Root canvases in the order they draw.
    std::vector<Canvas*> RootCanvases() const;

    void AddCanvas(Canvas& c);
    void RemoveCanvas(Canvas& c);
    void TrackTint(Graphic& g);
    void AddSelectable(Selectable& s);
    void RemoveSelectable(Selectable& s);
    bool HasCanvases() const { return !canvases_.empty(); }

private:
    void Layout(GameObject& o);
    void Collect(GameObject& o, size_t batch);
    void CollectRoots(std::vector<Canvas*>& out) const;
    // The next batch slot, reused from earlier frames with its graphics list emptied.
    size_t NewBatch(engine::Canvas* canvas, int order, bool overlay);

    std::vector<Handle<Canvas>> canvases_;
    std::vector<Handle<Graphic>> tints_;
    std::vector<Handle<Selectable>> selectables_;
    struct Batch {
        engine::Canvas* Canvas;
        int Order;
        bool Overlay;
        std::vector<Graphic*> Graphics;
    };
    // Slots [0, batchCount_) are this frame's; the rest keep their storage for later frames, so a
    // steady frame allocates nothing.
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
    std::vector<Canvas*> roots_;
    std::vector<DrawEntry> drawList_;
    std::vector<Handle<Graphic>> drawn_; // last list, to clear depths of graphics no longer drawn
};

} // namespace engine
