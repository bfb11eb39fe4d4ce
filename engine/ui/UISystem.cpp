/*
 * Keeps track of canvases, selectables and fading graphics, and builds the ordered draw list from
 * them. Refresh places and lays out the root canvases, gathers their graphics into batches, sorts
 * the batches and then numbers the graphics; the order matters, because each step reads what the
 * earlier ones left. AfterUpdate advances colour fades separately. The registries hold handles, so
 * a destroyed object reads as null, and the working lists are kept between refreshes to reuse
 * their memory.
 */
#include "engine/ui/UISystem.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace engine {

UISystem& UISystem::Instance() {
    return Engine::Instance().GetOrAddSystem<UISystem>();
}

void UISystem::AddCanvas(Canvas& c) {
    Handle<Canvas> h(&c);
    // Adding a canvas twice keeps one entry; otherwise its graphics would be collected twice.
    if (std::find(canvases_.begin(), canvases_.end(), h) == canvases_.end()) canvases_.push_back(h);
}

void UISystem::RemoveCanvas(Canvas& c) {
    std::erase(canvases_, Handle<Canvas>(&c));
}

void UISystem::TrackTint(Graphic& g) {
    Handle<Graphic> h(&g);
    if (std::find(tints_.begin(), tints_.end(), h) == tints_.end()) tints_.push_back(h);
}

void UISystem::AddSelectable(Selectable& s) {
    Handle<Selectable> h(&s);
    if (std::find(selectables_.begin(), selectables_.end(), h) == selectables_.end())
        selectables_.push_back(h);
}

void UISystem::RemoveSelectable(Selectable& s) {
    std::erase(selectables_, Handle<Selectable>(&s));
}

void UISystem::AfterUpdate() {
    if (tints_.empty()) return;
    const Engine& e = Engine::Instance();
    // Advances the fade and drops the entry in one pass, once the graphic is gone or has no tint
    // duration left.
    std::erase_if(tints_, [&](const Handle<Graphic>& h) {
        Graphic* g = h.Get();
        if (!g) return true;
        g->AdvanceTint(e.UnscaledDeltaTime(), e.DeltaTime());
        return g->tintDuration_ <= 0;
    });
}

namespace {

// A stable sort that needs no buffer (std::stable_sort allocates one): the lists sorted here are a few
// canvases and batches.
template <class It, class Less> void InsertionSort(It first, It last, Less less) {
    // Everything before i is already sorted. The upper bound puts an item after its equals, which
    // keeps the sort stable: in 1, 3, 2 the 2 is rotated in front of the 3.
    for (It i = first; i != last; ++i)
        std::rotate(std::upper_bound(first, i, *i, less), i, std::next(i));
}

} // namespace

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    CollectRoots(roots);
    return roots;
}

void UISystem::CollectRoots(std::vector<Canvas*>& roots) const {
    roots.clear();
    for (const auto& h : canvases_)
        if (Canvas* c = h.Get(); c && c->IsRootCanvas()) roots.push_back(c);
    InsertionSort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        // A canvas with no event camera counts as an overlay, whatever its render mode. Overlays
        // sort after camera canvases, and the sorting order decides within each kind.
        const bool ao = a->RenderMode == RenderMode::ScreenSpaceOverlay || !a->EventCamera();
        const bool bo = b->RenderMode == RenderMode::ScreenSpaceOverlay || !b->EventCamera();
        if (ao != bo) return !ao;
        return a->SortingOrder < b->SortingOrder;
    });
}

// Reuses a slot from an earlier refresh when there is one, so its graphics list keeps its memory.
// The result is an index because growing batches_ can move the batches and leave a pointer
// dangling.
size_t UISystem::NewBatch(engine::Canvas* canvas, int order, bool overlay) {
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[batchCount_];
    b.Canvas = canvas;
    b.Order = order;
    b.Overlay = overlay;
    b.Graphics.clear();
    b.Graphics.reserve(drawList_.capacity());
    return batchCount_++;
}

void UISystem::Layout(GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    // Placed without the cascade, as the recursion below reaches the children itself. Parents go
    // first so that children are laid out against a settled rectangle.
    if (auto* rt = o.GetComponent<RectTransform>()) rt->Reapply();
    for (const auto& c : o.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->IsAlive() && group->Enabled())
            group->SetLayoutNow();
    for (const auto& child : o.Children())
        Layout(*child);
}

void UISystem::Collect(GameObject& o, size_t batch) {
    if (!o.ActiveInHierarchy()) return;
    for (const auto& c : o.Components()) {
        if (!c->IsAlive() || !c->Enabled()) continue;
        // An overriding canvas starts its own batch. The comparison with the current batch's
        // canvas stops a root canvas, whose batch Refresh has just made, from opening a second
        // one.
        if (auto* canvas = dynamic_cast<Canvas*>(c.get());
            canvas && canvas->OverrideSorting && batches_[batch].Canvas != canvas) {
            // The index is a by-value parameter, so the new batch covers this object and its
            // descendants while siblings carry on in the old one.
            batch = NewBatch(canvas, canvas->SortingOrder, batches_[batch].Overlay);
        }
    }
    // A separate pass, so that a graphic listed before the canvas on the same object still lands
    // in the canvas's batch.
    for (const auto& c : o.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->Enabled())
            batches_[batch].Graphics.push_back(g);
    for (const auto& child : o.Children())
        Collect(*child, batch);
}

void UISystem::Refresh() {
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h.IsAlive(); });
    std::erase_if(selectables_, [](const Handle<Selectable>& h) { return !h.IsAlive(); });
    drawList_.clear();
    // Graphics from the last list go back to -1, so one that is hidden or removed does not keep an
    // old depth.
    for (const auto& h : drawn_)
        if (Graphic* g = h.Get()) g->depth_ = -1;
    drawn_.clear();
    if (canvases_.empty()) return;
    // Room for every graphic and canvas there is, so that showing more of them grows no list mid-play.
    if (const size_t graphics = Graphic::LiveCount(); drawList_.capacity() < graphics) {
        drawList_.reserve(graphics * 2);
        drawn_.reserve(graphics * 2);
    }
    if (batches_.capacity() < canvases_.size()) {
        batches_.reserve(canvases_.size() * 2);
        roots_.reserve(canvases_.size() * 2);
    }
    CollectRoots(roots_);
    // All roots are laid out before the first graphic is collected.
    for (Canvas* c : roots_) {
        c->UpdatePlacement();
        Layout(c->GetGameObject());
    }
    batchCount_ = 0;
    for (Canvas* c : roots_) {
        const bool overlay = c->RenderMode == RenderMode::ScreenSpaceOverlay || !c->EventCamera();
        Collect(c->GetGameObject(), NewBatch(c, c->SortingOrder, overlay));
    }
    // Slots past batchCount_ hold leftovers from a busier refresh and must stay out of the sort
    // and the loop below.
    const auto used = batches_.begin() + static_cast<std::ptrdiff_t>(batchCount_);
    // A nested canvas with order 10 moves behind a root batch of order 5. Equal orders keep the
    // order of collection, so a nested batch follows its parent's.
    InsertionSort(batches_.begin(), used, [](const Batch& a, const Batch& b) {
        if (a.Overlay != b.Overlay) return !a.Overlay;
        return a.Order < b.Order;
    });
    for (auto b = batches_.begin(); b != used; ++b)
        for (Graphic* g : b->Graphics) {
            // The depth is the graphic's index in the draw list, so it must be read before the
            // push.
            g->depth_ = static_cast<int>(drawList_.size());
            drawList_.push_back({g, b->Canvas});
            drawn_.emplace_back(g);
        }
    // Picks up changes that no setter on the control reports, such as a canvas group above it
    // being switched off.
    for (const auto& h : selectables_)
        if (Selectable* s = h.Get()) s->RefreshState();
}

} // namespace engine
