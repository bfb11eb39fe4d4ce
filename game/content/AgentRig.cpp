/*
 * Rigs a character so that one animator drives its figure and timed events in the clips drive its
 * fight. The shared controller holds five states for each weapon; events on the attack, hit and
 * death clips come to the relay by name, and it calls the current MapUnit. Build puts the
 * animator, relay and pose on the agent's object, hangs the weapons under the visual, and hands
 * the PlayerUnit and its weapon module the parts they work with. Event names are plain strings, so
 * those set in the controller must match those the relay tests.
 */
#include "game/content/AgentRig.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/LookKit.h"
#include "game/content/StatePose.h"
#include "game/player/PlayerUnit.h"
#include "game/player/PlayerWeaponModule.h"
#include "game/stage/MapUnit.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using LookKit::GlowShape;
using LookKit::Shape;

void AgentAnimEventRelay::OnAnimationEvent(const engine::AnimationEvent& event) {
    MapUnit* map = MapUnit::Instance();
    // With no floor present, an event is dropped.
    if (!map) return;
    if (event.FunctionName == "OnAttack")
        map->OnAttackAnimEvent();
    else if (event.FunctionName == "OnAttackEnd")
        map->OnAttackEndAnimEvent();
    else if (event.FunctionName == "OnHitEnd")
        map->OnHitEndAnimEvent();
    else if (event.FunctionName == "OnDeathEnd")
        map->OnDeathEndAnimEvent();
}

namespace {

struct WeaponClips {
    const char* Name;
    // The attack: its length and when the blow lands (the katana's hit; the guns shoot on their own).
    float AttackLength;
    // A share of the clip's length, not seconds: the katana's blow lands 0.45 * 0.55, about 0.25
    // seconds in.
    float HitAt;
};

// Each row yields five states, 20 in all, with the name as the suffix of each. Renaming a row
// renames its states, so code that plays them by name must follow.
constexpr WeaponClips Weapons[] = {
    {"katana", 0.55f, 0.45f}, {"pistol", 0.35f, 0.3f}, {"rifle", 0.3f, 0.3f}, {"rpg", 0.7f, 0.35f}};

// A looping effect that stays until stopped (debuffs, the attack range ring, skill auras).
engine::ParticleSystem* Aura(GameObject& on, Color color, float rate, float size, float lifetime, float speed) {
    // Nothing is emitted until the effect is played, since PlayOnAwake is off.
    auto* ps = on.AddComponent<engine::ParticleSystem>();
    ps->PlayOnAwake = false;
    ps->Loop = true;
    ps->Duration = 1.0f;
    ps->StartColor = color;
    ps->StartSpeed = speed;
    ps->StartSize = size;
    ps->StartLifetime = lifetime;
    ps->RateOverTime = rate;
    // A ceiling well above the need: the range ring emits 6 a second that live 0.8 seconds, so
    // about 5 are alive at once.
    ps->MaxParticles = 60;
    // Local space makes live particles move along with their object instead of trailing behind a
    // running agent.
    ps->SimulationSpace = engine::ParticleSimulationSpace::Local;
    return ps;
}

// A gun: body and barrel along +z, its muzzle at the barrel's end.
GameObject* Gun(const char* name, Transform& parent, float length, float thickness, Color color,
                engine::Handle<Transform>& muzzle) {
    GameObject* gun = LookKit::Node(name, &parent, Vector3(0.32f, 0.85f, 0.3f));
    Shape(PrimitiveType::Cube, "Body", &gun->GetTransform(), Vector3(0, 0, length * 0.5f),
          Vector3(thickness, thickness, length), color);
    // The body is centred at half its length, so it spans 0 to `length`, and the muzzle sits 0.05
    // beyond. For the rifle (0.75) the centre is at 0.375 and the muzzle at 0.8.
    muzzle = &LookKit::Node("Muzzle", &gun->GetTransform(), Vector3(0, 0, length + 0.05f))->GetTransform();
    return gun;
}

} // namespace

std::shared_ptr<engine::AnimatorController> AgentRig::Controller() {
    // Built once, on the first call; later calls return the same object, so a change to it reaches
    // each agent that uses it.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = engine::AnimatorController::Create("Agent");
        for (const WeaponClips& w : Weapons) {
            const std::string weapon = w.Name;
            c->AddState("idle_" + weapon, engine::AnimationClip::Create("idle_" + weapon, 1.6f, true));
            c->AddState("run_" + weapon, engine::AnimationClip::Create("run_" + weapon, 0.5f, true));
            auto attack = engine::AnimationClip::Create("attack_" + weapon, w.AttackLength, false);
            attack->AddEvent(w.HitAt, "OnAttack");
            // Just short of the end, so that the event still falls within a clip that does not
            // loop.
            attack->AddEvent(0.98f, "OnAttackEnd");
            c->AddState("attack_" + weapon, attack);
            auto hit = engine::AnimationClip::Create("hit_" + weapon, 0.4f, false);
            hit->AddEvent(0.98f, "OnHitEnd");
            c->AddState("hit_" + weapon, hit);
            auto die = engine::AnimationClip::Create("die_" + weapon, 1.0f, false);
            die->AddEvent(0.98f, "OnDeathEnd");
            c->AddState("die_" + weapon, die);
        }
        // Must name a state the loop has added, so it depends on the "katana" row.
        c->SetDefaultState(0, "idle_katana");
        return c;
    }();
    return controller;
}

void AgentRig::Build(GameObject& agent, Transform& visual, PlayerUnit& unit) {
    Transform& root = agent.GetTransform();
    auto* animator = agent.AddComponent<engine::Animator>(Controller());
    unit.AnimPlayer = animator;
    agent.AddComponent<AgentAnimEventRelay>();
    auto* pose = agent.AddComponent<StatePose>();
    pose->Anim = animator;
    pose->Visual = &visual;

    // The weapons in the right hand; the module shows the one carried.
    GameObject* weapons = LookKit::Node("Weapons", &visual);
    // All four models are made below and none is hidden here; which one shows is left to this
    // module.
    auto* module = weapons->AddComponent<PlayerWeaponModule>();
    GameObject* katana = LookKit::Node("Katana", &weapons->GetTransform(), Vector3(0.35f, 0.8f, 0.2f));
    GlowShape(PrimitiveType::Cube, "Blade", &katana->GetTransform(), Vector3(0, 0.1f, 0.45f),
              Vector3(0.05f, 0.05f, 0.9f), Color(0.75f, 0.95f, 1.0f));
    Shape(PrimitiveType::Cube, "Hilt", &katana->GetTransform(), Vector3::Zero(), Vector3(0.08f, 0.08f, 0.2f),
          Color(0.2f, 0.2f, 0.25f));
    module->GoKatana = katana;
    // One call fills two fields: the model is returned, and the muzzle is written through the last
    // argument.
    module->GoPistol = Gun("Pistol", weapons->GetTransform(), 0.35f, 0.1f, Color(0.2f, 0.2f, 0.22f),
                           module->TransFxParentPistol);
    module->GoRifle = Gun("Rifle", weapons->GetTransform(), 0.75f, 0.1f, Color(0.15f, 0.18f, 0.15f),
                          module->TransFxParentRifle);
    module->GoRpg = Gun("Rpg", weapons->GetTransform(), 0.8f, 0.18f, Color(0.25f, 0.4f, 0.2f),
                        module->TransFxParentRpg);
    // Hangs from the common node rather than from a gun, so hiding one gun's model does not hide
    // the flash.
    GameObject* muzzle = LookKit::Node("FxMuzzle", &weapons->GetTransform());
    module->FxMuzzle = LookKit::Burst(*muzzle, Color(1.0f, 0.85f, 0.4f), 8, 2.5f, 0.12f, 0.12f);
    // Near the middle of the blade, which spans 0 to 0.9 along z, and moving with the katana.
    GameObject* swing = LookKit::Node("FxTrailSword", &katana->GetTransform(), Vector3(0, 0.1f, 0.5f));
    module->FxTrailSword = LookKit::Burst(*swing, Color(0.7f, 0.95f, 1.0f), 14, 3.0f, 0.1f, 0.2f);
    unit.WeaponModule = module;

    // The shot's line, faded out after each shot.
    auto* line = agent.AddComponent<engine::LineRenderer>();
    // Two points, one for each end of the shot. Alpha 0 at both keeps the line unseen until a shot
    // raises it.
    line->SetPositionCount(2);
    line->SetStartWidth(0.06f);
    line->SetEndWidth(0.03f);
    line->SetStartColor(Color(1, 1, 1, 0));
    line->SetEndColor(Color(1, 1, 1, 0));
    unit.TrailLine = line;

    // The reach ring on the floor, sized by the agent to its weapon's reach.
    GameObject* ring = LookKit::Node("AttackRange", &root, Vector3(0, 0.05f, 0));
    // The ring hangs from the root, so moving or tilting the visual leaves it flat on the floor.
    // Speed 0 keeps the particles where they are emitted.
    unit.FxAttackRange = Aura(*ring, Color(0.5f, 0.8f, 1.0f, 0.25f), 6.0f, 0.08f, 0.8f, 0.0f);
}
