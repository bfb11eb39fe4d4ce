// Taking and giving back 500 pooled units of mixed kinds a frame, from the game's own templates: once
// the pools are warm a frame allocates nothing. Exits non-zero when a figure misses its limit.
#include "bench/BenchReport.h"
#include "engine/scene/Engine.h"
#include "game/content/ContentBundles.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int UnitsPerFrame = 500;
constexpr int WarmFrames = 3;
constexpr int MeasuredFrames = 200;
constexpr double MicrosecondsLimit = 2000.0;

// One kind and key of unit: how to take one and how to give it back.
struct Slot {
    std::function<engine::Component*(ResourceManager&)> Take;
    std::function<void(ResourceManager&, engine::Component*)> Give;
};

// Every key of every kind of the table of unit kinds that makes a unit: 1 to the length of a kind's
// template list, or 0 for a kind of one template.
std::vector<Slot> MixedKinds(ResourceManager& resources) {
    std::vector<Slot> slots;
    ForEachUnitKind([&](const auto& kind) {
        using Unit = UnitOf<decltype(kind)>;
        const KindTemplates& t = kind.Templates;
        const int last = t.List ? static_cast<int>((resources.ResPrefabBundle.*t.List).size()) : 0;
        for (int key = t.List ? 1 : 0; key <= last; ++key) {
            Unit* probe = resources.Take<Unit>(key);
            if (!probe) continue; // a template of another kind, such as the finish door's
            resources.Release(probe);
            slots.push_back(
                {[key](ResourceManager& r) { return r.Take<Unit>(key); },
                 [](ResourceManager& r, engine::Component* u) { r.Release(static_cast<Unit*>(u)); }});
        }
    });
    return slots;
}

struct Frame {
    ResourceManager& Resources;
    const std::vector<Slot>& Slots;
    std::vector<engine::Component*> Taken;
    std::vector<size_t> SlotOf;
    bool Show = false; // as each unit's Init would

    // Takes 500 units round the kinds, then gives every one back.
    void Run() {
        Taken.clear();
        SlotOf.clear();
        for (int i = 0; i < UnitsPerFrame; ++i) {
            const size_t s = static_cast<size_t>(i) % Slots.size();
            engine::Component* unit = Slots[s].Take(Resources);
            if (!unit) continue;
            if (Show) unit->GetGameObject().SetActive(true);
            Taken.push_back(unit);
            SlotOf.push_back(s);
        }
        for (size_t i = 0; i < Taken.size(); ++i)
            Slots[SlotOf[i]].Give(Resources, Taken[i]);
    }
};

} // namespace

int main() {
    engine::Engine engine;
    engine::GameObject::Create("Map")->AddComponent<MapUnit>();
    auto* resources = engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    resources->ResPrefabBundle = ContentBundles::MakePrefabBundle();
    const std::vector<Slot> slots = MixedKinds(*resources);
    Frame frame{*resources, slots, {}, {}};
    frame.Taken.reserve(UnitsPerFrame);
    frame.SlotOf.reserve(UnitsPerFrame);

    for (int i = 0; i < WarmFrames; ++i)
        frame.Run();
    const size_t units = frame.Taken.size();

    allocations = 0;
    counting = true;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < MeasuredFrames; ++i)
        frame.Run();
    const auto end = std::chrono::steady_clock::now();
    counting = false;
    const double perFrameAllocations = static_cast<double>(allocations.load()) / MeasuredFrames;
    const double microseconds =
        std::chrono::duration<double, std::micro>(end - start).count() / static_cast<double>(MeasuredFrames);

    // The same with every unit shown between its take and its give-back, as a floor build does: the
    // engine's own cost of activating objects, shown only.
    frame.Show = true;
    frame.Run();
    allocations = 0;
    counting = true;
    for (int i = 0; i < 20; ++i)
        frame.Run();
    counting = false;
    const double shownAllocations = static_cast<double>(allocations.load()) / 20;

    std::printf("%zu units of %zu kinds and keys a frame\n", units, slots.size());
    using bench::Bound;
    bool pass = bench::Report("pool_units_per_frame", static_cast<double>(units), "units", Bound::AtLeast,
                              UnitsPerFrame);
    pass &= bench::Report("pool_allocations_per_frame", perFrameAllocations, "allocs", Bound::Exactly, 0);
    pass &=
        bench::Report("pool_take_and_give_back_500", microseconds, "us", Bound::AtMost, MicrosecondsLimit);
    bench::Report("pool_with_show_hide_allocations_per_frame", shownAllocations, "allocs");
    return pass ? 0 : 1;
}
