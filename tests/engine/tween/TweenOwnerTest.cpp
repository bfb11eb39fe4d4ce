/*
 * Checks how a tween's life is tied to its owner. A table holds five ways to make an owned tween,
 * and two of the tests run through it: one destroys the owner while the tween is active, the other
 * before the tween is made. The last test covers tweens made with Unowned, which run to their end.
 * Time moves by engine steps, so the results don't depend on a real clock.
 */
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

constexpr float kStep = 0.25f;

// Tweens its own field, as a blinking light or a charging bar does.
class Glow : public Component {
public:
    float Level = 0;
    int* Writes = nullptr;
};

struct OwnedCase {
    const char* name;
    // Makes a tween owned by glow whose callbacks or setter count into calls.
    std::function<TweenHandle(Glow&, int& calls)> make;
};

// The lengths are 0.6 s or 2 s. The two steps around the kill end at 0.5 s, before any of these
// tweens is due to finish.
const OwnedCase ownedCases[] = {
    {"value",
     [](Glow& g, int& calls) {
         return Tween::To(
             g, [&g] { return g.Level; },
             [&g, &calls](float v) {
                 g.Level = v;
                 ++calls;
             },
             1.0f, 2.0f);
     }},
    {"alpha",
     [](Glow& g, int& calls) {
         return Tween::ToAlpha(
             g, [] { return Color::White(); }, [&calls](Color) { ++calls; }, 0.0f, 2.0f);
     }},
    {"delayed call", [](Glow& g, int& calls) { return Tween::DelayedCall(g, 0.6f, [&calls] { ++calls; }); }},
    {"wait", [](Glow& g, int& calls) { return Tween::Wait(g, 0.6f).OnComplete([&calls] { ++calls; }); }},
    {"sequence",
     [](Glow& g, int& calls) {
         return Tween::Sequence(g).AppendInterval(0.6f).AppendCallback([&calls] { ++calls; });
     }},
};

} // namespace

TEST(TweenOwner, AnOwnedTweenDiesWithItsOwnerAndNeverCallsBackAfterIt) {
    enum class Kill { Object, ObjectNow, Component };
    for (const OwnedCase& c : ownedCases) {
        for (Kill kill : {Kill::Object, Kill::ObjectNow, Kill::Component}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << static_cast<int>(kill));
            Engine engine;
            Glow* glow = GameObject::Create("glow")->AddComponent<Glow>();
            int calls = 0, killed = 0;
            TweenHandle h = c.make(*glow, calls).OnKill([&killed] { ++killed; });
            ASSERT_TRUE(h.IsActive());
            engine.Step(kStep);
            if (kill == Kill::Object) Destroy(&glow->GetGameObject());
            if (kill == Kill::ObjectNow) DestroyImmediate(&glow->GetGameObject());
            if (kill == Kill::Component) Destroy(glow);
            const int before = calls;
            // A deferred destroy lets the owner live to the end of its frame.
            engine.Step(kStep);
            // Only an immediate destroy has to stop the calls at once. With the other two kills
            // the value setter may still run during this step.
            if (kill == Kill::ObjectNow) {
                EXPECT_EQ(calls, before);
            }
            const int atDeath = calls;
            // Twelve steps add 3 s, longer than the longest case, so a tween that outlived its
            // owner would have called back by then.
            for (int i = 0; i < 12; ++i)
                engine.Step(kStep);
            EXPECT_EQ(calls, atDeath);
            EXPECT_FALSE(h.IsActive());
            EXPECT_EQ(killed, 1);
            EXPECT_EQ(Tween::ActiveCount(), 0);
        }
    }
}

TEST(TweenOwner, AnOwnerAlreadyDestroyedGetsNoTween) {
    Engine engine;
    Glow* glow = GameObject::Create("glow")->AddComponent<Glow>();
    DestroyImmediate(glow);
    int calls = 0;
    for (const OwnedCase& c : ownedCases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.make(*glow, calls).IsActive());
    }
    engine.RunFrames(60);
    EXPECT_EQ(calls, 0);
}

TEST(TweenOwner, AnUnownedTweenRunsToItsEnd) {
    Engine engine;
    float value = 0;
    int done = 0;
    Tween::To(
        Unowned, [&] { return value; }, [&](float v) { value = v; }, 4.0f, 0.5f);
    Tween::DelayedCall(Unowned, 0.5f, [&] { ++done; });
    // Three steps make 0.75 s, past both lengths of 0.5 s. With no ease set here, only the end
    // value is checked.
    for (int i = 0; i < 3; ++i)
        engine.Step(kStep);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(done, 1);
}
