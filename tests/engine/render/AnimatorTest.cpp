/*
 * Plays short clips made in memory and checks the current state, its normalized time, cross-fades
 * and the events that reach components on the same object. Time moves either by engine frames or
 * by calling Advance directly, which lets a test land on an exact moment. Normalized time is
 * counted in clip lengths and keeps growing past 1. Tests that create game objects construct their
 * Engine first.
 */
#include "engine/render/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Stands in for game code listening to an animator. OnEvent lets a test act from inside the
// delivery, while Advance is still running.
class Recorder : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string> Calls;
    std::function<void(const AnimationEvent&)> OnEvent;
    void OnAnimationEvent(const AnimationEvent& e) override {
        // Logged before the handler runs, so whatever the handler does, the call that set it off
        // is on record.
        Calls.push_back(e.FunctionName);
        if (OnEvent) OnEvent(e);
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(Calls.begin(), Calls.end(), name));
    }
};

// "idle" loops (1 s, event "Step" at 0.5); "attack" plays once (0.5 s, "Fire" at 0.5, "End" at 1).
std::shared_ptr<AnimatorController> MakeController() {
    // The state added first, idle, is the one an animator starts in.
    auto c = AnimatorController::Create("unit");
    auto idle = AnimationClip::Create("Idle", 1.0f, true);
    idle->AddEvent(0.5f, "Step");
    auto attack = AnimationClip::Create("Attack", 0.5f, false);
    // End is added before Fire although it comes later in the clip. Tests expect Fire first, so
    // events must be delivered by time and not in the order added.
    attack->AddEvent(1.0f, "End");
    attack->AddEvent(0.5f, "Fire");
    c->AddState("idle", idle);
    c->AddState("attack", attack);
    c->AddState("walk", AnimationClip::Create("Walk", 2.0f, true));
    return c;
}

// Members are initialised in the order declared, so Object has to come first. Animator and
// Recorder sit on the same object, which is how the events find their receiver.
struct Rig {
    GameObject* Object = GameObject::Create("unit");
    Animator* Anim = Object->AddComponent<Animator>(MakeController());
    Recorder* Events = Object->AddComponent<Recorder>();
};

} // namespace

TEST(Animator, StartsInTheDefaultStateAndPlaysByName) {
    Engine engine;
    Rig rig;
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // A state answers to its bare name and to the name with its layer in front.
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.idle"));
    EXPECT_TRUE(rig.Anim->Play("attack"));
    const AnimatorStateInfo info = rig.Anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("attack"));
    EXPECT_FALSE(info.IsName("idle"));
    EXPECT_FLOAT_EQ(info.Length, 0.5f);
    EXPECT_FALSE(info.Loop);
    EXPECT_EQ(info.ShortNameHash, Animator::StringToHash("attack"));

    LogCapture log;
    // An unknown state gives false and a warning, and the running state is left alone.
    EXPECT_FALSE(rig.Anim->Play("fly"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fly"));
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("attack"));
}

TEST(Animator, TimeAdvancesWithScaledTimeAndSpeed) {
    Engine engine;
    Rig rig;
    rig.Anim->Play("walk"); // 2 s clip
    // Sixty frames of 1/60 s are 1 s, half of the 2 s clip.
    engine.RunFrames(60);
    EXPECT_NEAR(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f, 1e-3f);
    // Double speed at half time scale cancels out, so another 60 frames add 0.5 again and reach
    // 1.0. At time scale 0 nothing moves.
    rig.Anim->SetSpeed(2.0f);
    engine.SetTimeScale(0.5f);
    engine.RunFrames(60);
    EXPECT_NEAR(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f, 1e-3f);
    engine.SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_NEAR(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f, 1e-3f);
}

TEST(Animator, PlayKeepsTheRunningStateUnlessATimeIsGiven) {
    Engine engine;
    Rig rig;
    rig.Anim->Advance(0.25f);
    // Without a time, Play on the state already running does not restart it; with one, as below,
    // it jumps there.
    rig.Anim->Play("idle");
    EXPECT_FLOAT_EQ(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
    rig.Anim->Play("idle", 0, 0.0f);
    EXPECT_FLOAT_EQ(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
    rig.Anim->Play("walk", -1, 0.75f);
    EXPECT_FLOAT_EQ(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.75f);
}

TEST(Animator, EventAtHalfFiresOncePerLoop) {
    struct Case {
        const char* Name;
        float Step; // seconds per advance
        int Steps;
        int ExpectedSteps; // loops of a 1 s clip whose 0.5 point was crossed
    };
    // An event fires at 0.5, 1.5, 2.5 and so on. 180 frames reach 3 s and cross three of them;
    // four steps of 0.5 land exactly on two, each counted once; a single jump to 3.7 must still
    // deliver four; 0.4 s reaches none.
    for (Case c : {Case{"frames", 1.0f / 60.0f, 180, 3}, Case{"exactly on the event", 0.5f, 4, 2},
                   Case{"one jump over several loops", 3.7f, 1, 4}, Case{"stops short", 0.1f, 4, 0}}) {
        Engine engine;
        Rig rig;
        for (int i = 0; i < c.Steps; ++i)
            rig.Anim->Advance(c.Step);
        EXPECT_EQ(rig.Events->Count("Step"), c.ExpectedSteps) << c.Name;
    }
}

TEST(Animator, OneShotClipFiresItsEventsOnceEvenWhenTimeGoesOn) {
    Engine engine;
    Rig rig;
    rig.Anim->Play("attack");
    // 0.2 s of a 0.5 s clip is 0.4, still short of Fire.
    rig.Anim->Advance(0.2f);
    EXPECT_TRUE(rig.Events->Calls.empty());
    rig.Anim->Advance(0.05f); // exactly 0.5
    EXPECT_EQ(rig.Events->Calls, (std::vector<std::string>{"Fire"}));
    // The time is now 2.25 / 0.5 = 4.5 clip lengths, yet End comes once and Fire does not come
    // again, because the clip does not loop.
    rig.Anim->Advance(2.0f);
    EXPECT_EQ(rig.Events->Calls, (std::vector<std::string>{"Fire", "End"}));
    EXPECT_GT(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
}

TEST(Animator, EventAtTheStartFiresWhenTheStateBegins) {
    Engine engine;
    auto c = AnimatorController::Create();
    auto clip = AnimationClip::Create("Hit", 1.0f, true);
    clip->AddEvent(0.0f, "Begin");
    // AddClip makes a state named after the clip, so Play finds it below as Hit.
    c->AddClip(clip);
    GameObject* go = GameObject::Create("unit");
    Animator* anim = go->AddComponent<Animator>(c);
    Recorder* rec = go->AddComponent<Recorder>();
    // The event sits exactly where the state starts, so no movement crosses it from before;
    // beginning the state has to count as reaching it.
    anim->Advance(0.1f);
    EXPECT_EQ(rec->Count("Begin"), 1);
    anim->Advance(1.0f); // crosses 1.0: the second loop's start
    EXPECT_EQ(rec->Count("Begin"), 2);
    // Starting again at an explicit time 0 counts as a new beginning, so the event fires a third
    // time.
    anim->Play("Hit", 0, 0.0f);
    anim->Advance(0.1f);
    EXPECT_EQ(rec->Count("Begin"), 3);
}

TEST(Animator, StartEventWaitsForTimeToMove) {
    // A frame at speed 0 leaves the state at its start: the event there fires once time moves on.
    for (const bool stateSpeedZero : {false, true}) {
        Engine engine;
        auto c = AnimatorController::Create();
        auto clip = AnimationClip::Create("Hit", 1.0f, true);
        clip->AddEvent(0.0f, "Begin");
        // Time can stand still through the state's speed or through the animator's; both must hold
        // the event back, not lose it.
        c->AddState("Hit", clip, 0, stateSpeedZero ? 0.0f : 1.0f);
        GameObject* go = GameObject::Create("unit");
        Animator* anim = go->AddComponent<Animator>(c);
        Recorder* rec = go->AddComponent<Recorder>();
        if (!stateSpeedZero) anim->SetSpeed(0.0f);
        anim->Advance(0.1f);
        EXPECT_EQ(rec->Count("Begin"), 0);
        if (stateSpeedZero) {
            // Adding a state under an existing name changes it in place, even while the animator
            // is in it.
            c->AddState("Hit", clip); // the same state at speed 1
        } else {
            anim->SetSpeed(1.0f);
        }
        anim->Advance(0.1f);
        EXPECT_EQ(rec->Count("Begin"), 1) << (stateSpeedZero ? "state speed" : "animator speed");
    }
}

TEST(Animator, CrossFadeStopsTheOldStatesEvents) {
    Engine engine;
    Rig rig;
    rig.Anim->Play("idle", 0, 0.4f);
    // The fade length is a fraction of the target clip, so 0.5 of walk's 2 s is 1 s. Until it is
    // over, idle remains the current state and walk is the next one.
    ASSERT_TRUE(rig.Anim->CrossFade("walk", 0.5f)); // half of walk's 2 s
    EXPECT_TRUE(rig.Anim->IsInTransition(0));
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_TRUE(rig.Anim->GetNextAnimatorStateInfo(0).IsName("walk"));
    rig.Anim->Advance(0.2f); // idle crosses 0.5 while fading out
    EXPECT_EQ(rig.Events->Count("Step"), 0);
    EXPECT_TRUE(rig.Anim->IsInTransition(0));
    // The fade has now run 0.9 s of its 1 s; the next step takes it to 1.05 s and ends it. Walk's
    // time ran from the start of the fade, hence 1.05 / 2 at the end.
    rig.Anim->Advance(0.7f);
    EXPECT_TRUE(rig.Anim->IsInTransition(0));
    rig.Anim->Advance(0.15f);
    EXPECT_FALSE(rig.Anim->IsInTransition(0));
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_NEAR(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.05f / 2.0f, 1e-5f);
    rig.Anim->Advance(5.0f);
    EXPECT_EQ(rig.Events->Count("Step"), 0);
}

TEST(Animator, TargetOfACrossFadeFiresItsEvents) {
    Engine engine;
    Rig rig;
    rig.Anim->CrossFade("attack", 1.0f); // the whole of attack's 0.5 s
    // 0.3 s is 0.6 of attack, past Fire at 0.5, while the fade lasts until 0.5 s. The incoming
    // state thus sends events before it becomes the current one.
    rig.Anim->Advance(0.3f);
    EXPECT_EQ(rig.Events->Calls, (std::vector<std::string>{"Fire"}));
    EXPECT_TRUE(rig.Anim->IsInTransition(0));
}

TEST(Animator, CrossFadeToTheCurrentStateOrWithZeroDuration) {
    Engine engine;
    Rig rig;
    rig.Anim->Advance(0.3f);
    rig.Anim->CrossFade("idle", 0.2f);
    EXPECT_FALSE(rig.Anim->IsInTransition(0)) << "fading to the state already playing changes nothing";
    EXPECT_FLOAT_EQ(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.3f);
    // A fade of zero length switches at once, without waiting for the next Advance.
    rig.Anim->CrossFade("attack", 0.0f);
    EXPECT_FALSE(rig.Anim->IsInTransition(0));
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("attack"));
}

TEST(Animator, InterruptingACrossFadeFadesFromItsTarget) {
    Engine engine;
    Rig rig;
    rig.Anim->CrossFade("walk", 0.5f);
    rig.Anim->Advance(0.1f);
    // The earlier fade is cut short: its target walk becomes the current state and idle is
    // dropped.
    rig.Anim->CrossFade("attack", 0.1f);
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_TRUE(rig.Anim->GetNextAnimatorStateInfo(0).IsName("attack"));
    // attack, the state faded in, is 0.5 s long, so 0.1 of it is 0.05 s.
    rig.Anim->Advance(0.04f);
    EXPECT_TRUE(rig.Anim->IsInTransition(0));
    rig.Anim->Advance(0.02f);
    EXPECT_FALSE(rig.Anim->IsInTransition(0));
}

TEST(Animator, HandlerThatCrossFadesStopsTheRestOfTheOldStatesEvents) {
    Engine engine;
    Rig rig;
    rig.Anim->Play("attack");
    rig.Events->OnEvent = [&](const AnimationEvent& e) {
        // The fade makes attack the outgoing state, so End, due in the same Advance, is no longer
        // delivered.
        if (e.FunctionName == "Fire") rig.Anim->CrossFade("idle", 0.2f);
    };
    rig.Anim->Advance(1.0f); // crosses Fire and End in one frame
    EXPECT_EQ(rig.Events->Calls, (std::vector<std::string>{"Fire"}));
    EXPECT_TRUE(rig.Anim->GetNextAnimatorStateInfo(0).IsName("idle"));
}

TEST(Animator, HandlerThatDestroysTheObjectIsSafe) {
    Engine engine;
    Rig rig;
    rig.Anim->Play("attack");
    rig.Events->OnEvent = [&](const AnimationEvent&) { DestroyImmediate(rig.Object); };
    rig.Anim->Advance(1.0f);
    EXPECT_EQ(rig.Events->Calls.size(), 1u);
}

TEST(Animator, HandlerThatSwitchesTheAnimatorOffStopsTheOtherLayersEvents) {
    for (const bool deactivate : {false, true}) {
        Engine engine;
        auto c = AnimatorController::Create();
        for (int layer = 0; layer < 2; ++layer) {
            // Layer 0 is there from the start, so only the second has to be added.
            if (layer > 0) c->AddLayer("Upper");
            auto clip = AnimationClip::Create(layer == 0 ? "Base" : "Top", 1.0f, true);
            clip->AddEvent(0.5f, layer == 0 ? "BaseEvent" : "TopEvent");
            c->AddClip(clip, layer);
        }
        GameObject* go = GameObject::Create("unit");
        Animator* anim = go->AddComponent<Animator>(c);
        Recorder* rec = go->AddComponent<Recorder>();
        rec->OnEvent = [&](const AnimationEvent&) {
            if (deactivate)
                go->SetActive(false);
            else
                anim->SetEnabled(false);
        };
        // Both layers cross their event at 0.5 in this one step, the base layer first. Its handler
        // turns the animator or the whole object off, so the state has to be checked again before
        // the next layer's events go out.
        anim->Advance(0.6f);
        EXPECT_EQ(rec->Calls, (std::vector<std::string>{"BaseEvent"}))
            << (deactivate ? "object" : "animator");
    }
}

TEST(Animator, EventsReachEveryReceiverOnTheObjectAndCarryArguments) {
    Engine engine;
    auto c = AnimatorController::Create();
    auto clip = AnimationClip::Create("Shoot", 1.0f);
    AnimationEvent e;
    e.NormalizedTime = 0.25f;
    e.FunctionName = "OnAttack";
    e.StringParameter = "gun";
    e.IntParameter = 3;
    e.FloatParameter = 1.5f;
    clip->AddEvent(e);
    c->AddClip(clip);
    GameObject* go = GameObject::Create("unit");
    Animator* anim = go->AddComponent<Animator>(c);
    Recorder* a = go->AddComponent<Recorder>();
    Recorder* b = go->AddComponent<Recorder>();
    AnimationEvent got;
    // Copies the event, so its fields can be checked after Advance has returned.
    b->OnEvent = [&](const AnimationEvent& ev) { got = ev; };
    anim->Advance(0.5f);
    EXPECT_EQ(a->Count("OnAttack"), 1);
    EXPECT_EQ(b->Count("OnAttack"), 1);
    EXPECT_EQ(got.StringParameter, "gun");
    EXPECT_EQ(got.IntParameter, 3);
    EXPECT_FLOAT_EQ(got.FloatParameter, 1.5f);
    // StateName and Animator were not set on the clip's event; the animator fills them in when it
    // sends it.
    EXPECT_EQ(got.StateName, "Shoot");
    EXPECT_EQ(got.Animator, anim);
}

TEST(Animator, ClipsByIndexAndByNameIgnoringCase) {
    // A controller can be searched without an engine or an animator.
    auto c = MakeController();
    ASSERT_EQ(c->AnimationClips().size(), 3u);
    EXPECT_EQ(c->GetClip(1)->Name(), "Attack");
    // Indices follow the order in which states were added, and one past the end gives null.
    EXPECT_EQ(c->GetClip(3), nullptr);
    EXPECT_EQ(c->FindClipIgnoreCase("aTTACK"), c->GetClip(1));
    // Case is ignored, but the whole name has to match.
    EXPECT_EQ(c->FindClipIgnoreCase("attac"), nullptr);
}

TEST(Animator, SwappingTheControllerStartsItsDefaultState) {
    Engine engine;
    Rig rig;
    rig.Anim->Play("walk");
    auto other = AnimatorController::Create("other");
    other->AddState("roar", AnimationClip::Create("Roar", 1.0f));
    other->AddLayer("Upper");
    other->AddState("aim", AnimationClip::Create("Aim", 1.0f, true), 1);
    // The new controller brings its own layers and states, and each layer starts in its first
    // state. Nothing of the old one remains, so walk can no longer be played.
    rig.Anim->SetController(other);
    EXPECT_EQ(rig.Anim->LayerCount(), 2);
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(0).IsName("roar"));
    EXPECT_TRUE(rig.Anim->GetCurrentAnimatorStateInfo(1).IsName("Upper.aim"));
    EXPECT_FALSE(rig.Anim->Play("walk"));
    EXPECT_TRUE(rig.Anim->Play("aim")); // layer -1 finds the layer that has it
    EXPECT_EQ(rig.Anim->GetLayerIndex("Upper"), 1);
}

TEST(Animator, DisabledAnimatorDoesNotAdvance) {
    Engine engine;
    Rig rig;
    rig.Anim->SetEnabled(false);
    // Two seconds would cross the Step event twice if the animator still ran.
    engine.RunFrames(120);
    EXPECT_EQ(rig.Events->Count("Step"), 0);
    EXPECT_FLOAT_EQ(rig.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
}
