// 10,000 running position tweens: the cost of one tween update, and the heap allocations of a steady
// frame (counted by replacing the global operator new).
#include "bench/BenchReport.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
// Counts calls, not bytes, and frees take nothing off. It is atomic because any thread may
// allocate; relaxed order is enough for a plain total.
std::atomic<long> allocations{0};
}

// malloc(0) may return null, which would read here as out of memory, so an empty request asks for
// one byte.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted once.
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
// Every delete form must end in std::free, since the memory comes from std::malloc.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kTweens = 10000;
constexpr int kFrames = 300;

struct Run {
    double secondsPerFrame;
    long allocations;
};

// The time returned is a mean per frame, but the allocations are the total over all the frames.
Run Measure(engine::Engine& engine, int frames) {
    const long before = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        engine.Step();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count() / frames, allocations.load() - before};
}

} // namespace

int main() {
    using namespace engine;
    Engine engine;
    std::vector<GameObject*> objects;
    objects.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        GameObject* go = GameObject::Create("Mover");
        go->GetTransform().SetPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
        objects.push_back(go);
    }
    for (int i = 0; i < 10; ++i)
        engine.Step();
    // Taken with the same 10,000 objects already in the scene, so subtracting it leaves only what
    // the tweens add.
    const Run baseline = Measure(engine, kFrames);

    // Durations run from 1.0 to 2.5 seconds in seven steps, so the tweens do not all turn round in
    // the same frame. Endless loops keep them running through the measurement.
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = objects[i]->GetTransform();
        Tween::Move(t, t.Position() + Vector3(0, 0, 5), 1.0f + static_cast<float>(i % 7) * 0.25f)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(i);
    }
    for (int i = 0; i < 10; ++i)
        engine.Step(); // the first frames capture start values
    const Run tweened = Measure(engine, kFrames);
    // For example, 1.5 ms with tweens less 0.5 ms without is 1 ms, or 100 ns for each of the
    // 10,000.
    const double perTween = (tweened.secondsPerFrame - baseline.secondsPerFrame) / kTweens;

    std::printf("tweens running: %d\n", Tween::ActiveCount());
    std::printf("frame without tweens: %.3f ms, with %d position tweens: %.3f ms\n",
                baseline.secondsPerFrame * 1e3, kTweens, tweened.secondsPerFrame * 1e3);
    std::printf("cost per tween update: %.1f ns\n", perTween * 1e9);
    std::printf("heap allocations in %d steady frames: %ld\n", kFrames, tweened.allocations);

    // Churn: each frame kills 500 transform tweens by id and makes 500 new ones; the pool takes them.
    int next = 0;
    auto churn = [&] {
        // The index carries on across frames and wraps, so the 20 counted frames remake each of
        // the 10,000 ids once.
        for (int k = 0; k < 500; ++k, next = (next + 1) % kTweens) {
            Tween::Kill(next);
            Tween::Move(objects[next]->GetTransform(), Vector3(0, 0, 0), 1)
                .SetId(next)
                .SetLoops(-1, LoopType::Yoyo);
        }
        engine.Step();
    };
    // These rounds are left out of the count, so first-time growth does not show in it.
    for (int i = 0; i < 5; ++i)
        churn();
    const long before = allocations.load();
    for (int i = 0; i < 20; ++i)
        churn();
    const long churned = allocations.load() - before;
    std::printf("heap allocations in 20 frames that each remake 500 tweens: %ld\n", churned);

    bench::Report("tween_update", perTween * 1e9, "ns");
    // Only this figure decides the exit code.
    const bool ok = bench::Report("tween_steady_frame_allocations", static_cast<double>(tweened.allocations),
                                  "allocations", bench::Bound::Exactly, 0);
    bench::Report("tween_churn_allocations", static_cast<double>(churned), "allocations");
    return ok ? 0 : 1;
}
