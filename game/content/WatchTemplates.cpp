// The floor's watchers and traps: security cameras and turrets (a sweeping head, an eye, a ground marker
// carrying the vision circle, blackout sparks), laser traps (a sliding emitter whose beams run to the
// walls, humming at both beam ends) and electric patches (a sparking plate over a trigger).
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/GameLayers.h"
#include "game/content/LevelObjectTemplates.h"
#include "game/content/LookKit.h"
#include "game/enemies/BaseVisionCircle.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/LaserTrapBeam.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/sound/SoundBank.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"
#include "game/ui/widgets/VelmoraTweenRotation.h"

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using LookKit::GlowShape;
using LookKit::Shape;
namespace Palette = LookKit::Palette;

namespace {

// Height of a camera's or turret's head above its placement.
constexpr float HeadHeight = 2.0f;

GameObject* Root(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(GameLayers::LevelObject);
    return go;
}

// A looping particle stream that does not play by itself.
engine::ParticleSystem* Stream(GameObject& on, Color color, float rate, float speed, float size, float lifetime) {
    engine::ParticleSystem* fx = LookKit::Burst(on, color, 0, speed, size, lifetime);
    fx->Loop = true;
    fx->RateOverTime = rate;
    fx->Bursts.clear();
    return fx;
}

// The body shared by cameras and turrets. The head sweeps its yaw back and forth by itself whenever the
// unit is shown; the eye looks down along the head (the turret's eye casts along its down axis, so it is
// turned a quarter up). The ground marker lies apart from the head so that its scale alone sizes the
// circle: a sphere trigger of half the marker's width, on the marker, so hiding the marker ends its
// contacts.
template <class Unit> Unit* BuildWatcher(GameObject& go, Color headColor, Color lensColor, bool eyeDownAxis) {
    auto* unit = go.AddComponent<Unit>();
    Shape(PrimitiveType::Cylinder, "Mount", &go.GetTransform(), Vector3(0, HeadHeight + 0.2f, 0),
          Vector3(0.5f, 0.1f, 0.5f), Palette::Metal);
    GameObject* head = LookKit::Node("Head", &go.GetTransform(), Vector3(0, HeadHeight, 0));
    auto* sweep = head->AddComponent<VelmoraTweenRotation>();
    sweep->IsAlwaysPlay = true;
    sweep->IsLocal = true;
    sweep->Loop = -1;
    sweep->LoopType = engine::LoopType::Yoyo;
    sweep->EaseType = engine::Ease::InOutSine;
    sweep->StartAngle = sweep->EndAngle = Vector3(45, -60, 0);
    sweep->Duration = 4;
    unit->DctRotHead = sweep;
    Shape(PrimitiveType::Cube, "Body", &head->GetTransform(), Vector3(0, 0, 0.15f), Vector3(0.4f, 0.3f, 0.6f),
          headColor);
    GlowShape(PrimitiveType::Sphere, "Lens", &head->GetTransform(), Vector3(0, 0, 0.48f),
              Vector3(0.2f, 0.2f, 0.1f), lensColor);
    GameObject* eye = LookKit::Node("VisionPoint", &head->GetTransform(), Vector3(0, 0, 0.5f));
    if (eyeDownAxis) eye->GetTransform().SetLocalEulerAngles(Vector3(-90, 0, 0));
    unit->TransVisionPoint = &eye->GetTransform();

    GameObject* marker = GlowShape(PrimitiveType::Disc, "TargetPoint", &go.GetTransform(), Vector3(0, 0.02f, 2),
                                   Vector3(3, 0.01f, 3), Color(1, 1, 1, 0.28f));
    marker->SetLayer(GameLayers::LevelObject);
    auto* trigger = marker->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    // The circle looks for the agent only: walls, floors and guards under a sweep need no pairs.
    trigger->SetExcludeLayers(~(1u << GameLayers::PlayerUnit));
    auto* circle = marker->AddComponent<BaseVisionCircle>();
    circle->RenderCircle = marker->GetComponent<engine::MeshRenderer>();
    unit->TransTargetPoint = &marker->GetTransform();
    unit->VisionCircle = circle;

    GameObject* blackout = LookKit::Node("FxBlackOut", &go.GetTransform(), Vector3(0, HeadHeight, 0));
    unit->FxBlackOut = Stream(*blackout, Color(0.5f, 0.6f, 1.0f), 20, 0.8f, 0.08f, 0.5f);
    blackout->SetActive(false);
    return unit;
}

// One beam of a laser fixture along the emitter's forward axis, its hit glow carrying one of the hums.
LaserTrapBeam* Beam(const std::string& name, Transform* parent, float yaw, Transform* fxParent,
                    engine::AudioSource*& hum) {
    GameObject* emitter = LookKit::Node(name, parent);
    emitter->GetTransform().SetLocalEulerAngles(Vector3(0, yaw, 0));
    auto* beam = emitter->AddComponent<LaserTrapBeam>();
    beam->IsDamageBeam = true;
    auto* line = emitter->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    line->SetStartWidth(0.1f);
    line->SetEndWidth(0.1f);
    line->SetStartColor(Palette::Laser);
    line->SetEndColor(Palette::Laser);
    beam->LineRender = line;
    GameObject* hit = GlowShape(PrimitiveType::Sphere, name + "Hit", fxParent, Vector3::Zero(),
                                Vector3(0.25f, 0.25f, 0.25f), Color(1.0f, 0.5f, 0.6f));
    Stream(*hit, Palette::Laser, 12, 0.6f, 0.06f, 0.3f)->PlayOnAwake = true;
    beam->TransFxHit = &hit->GetTransform();
    hum = hit->AddComponent<engine::AudioSource>();
    SoundBank::SetUpTrapSource(*hum, SoundBank::LaserTrapHum());
    return beam;
}

} // namespace

ObjectTemplate LevelObjectTemplates::SecureCam() {
    return ObjectTemplate("SecureCam", [](Transform* parent) {
        GameObject* go = Root("SecureCam", parent);
        BuildWatcher<SecureCamUnit>(*go, Color(0.85f, 0.85f, 0.8f), Color(1.0f, 0.3f, 0.2f), false);
        return go;
    });
}

ObjectTemplate LevelObjectTemplates::Turret() {
    return ObjectTemplate("Turret", [](Transform* parent) {
        GameObject* go = Root("Turret", parent);
        auto* turret = BuildWatcher<TurretUnit>(*go, Color(0.3f, 0.3f, 0.34f), Color(1.0f, 0.6f, 0.1f), true);
        Transform& head = turret->DctRotHead.Get()->GetTransform();
        Shape(PrimitiveType::Cylinder, "Barrel", &head, Vector3(0, 0, 0.6f), Vector3(0.1f, 0.3f, 0.1f),
              Palette::Metal)
            ->GetTransform()
            .SetLocalEulerAngles(Vector3(90, 0, 0));
        GameObject* muzzle = LookKit::Node("FxMuzzle", &head, Vector3(0, 0, 0.9f));
        turret->FxMuzzle = LookKit::Burst(*muzzle, Color(1.0f, 0.85f, 0.4f), 10, 2.5f, 0.12f, 0.15f);
        GameObject* lineGo = LookKit::Node("ShotLine", &go->GetTransform());
        auto* line = lineGo->AddComponent<engine::LineRenderer>();
        line->SetPositionCount(2);
        line->SetStartWidth(0.08f);
        line->SetEndWidth(0.04f);
        line->SetStartColor(Color(0, 0, 0, 0));
        line->SetEndColor(Color(0, 0, 0, 0));
        turret->LineRender = line;
        return go;
    });
}

ObjectTemplate LevelObjectTemplates::LaserTrap() {
    return ObjectTemplate("LaserTrap", [](Transform* parent) {
        GameObject* go = Root("LaserTrap", parent);
        auto* trap = go->AddComponent<LaserTrapUnit>();
        // The slide runs between world points at beam height, back and forth while the trap is shown.
        GameObject* slider = LookKit::Node("Slider", &go->GetTransform());
        auto* slide = slider->AddComponent<VelmoraTweenPosition>();
        slide->IsAlwaysPlay = true;
        slide->IsLocal = false;
        slide->Loop = -1;
        slide->LoopType = engine::LoopType::Yoyo;
        slide->EaseType = engine::Ease::InOutSine;
        slide->StartPosition = slide->EndPosition = Vector3(0, 1, 0);
        slide->Duration = 3;
        trap->DctPos = slide;
        GlowShape(PrimitiveType::Cube, "Emitter", &slider->GetTransform(), Vector3::Zero(),
                  Vector3(0.3f, 0.3f, 0.3f), Palette::Laser);
        engine::AudioSource* from = nullptr;
        engine::AudioSource* to = nullptr;
        Beam("BeamFrom", &slider->GetTransform(), -90, &go->GetTransform(), from);
        Beam("BeamTo", &slider->GetTransform(), 90, &go->GetTransform(), to);
        trap->SrcLaserFrom = from;
        trap->SrcLaserTo = to;
        return go;
    });
}

ObjectTemplate LevelObjectTemplates::ElecTrap() {
    return ObjectTemplate("ElecTrap", [](Transform* parent) {
        GameObject* go = Root("ElecTrap", parent);
        auto* trap = go->AddComponent<ElecTrapUnit>();
        Shape(PrimitiveType::Cube, "Plate", &go->GetTransform(), Vector3(0, 0.02f, 0), Vector3(1.8f, 0.04f, 1.8f),
              Palette::Metal);
        for (int i = -1; i <= 1; ++i) {
            GlowShape(PrimitiveType::Cube, "Wire", &go->GetTransform(),
                      Vector3(0.55f * static_cast<float>(i), 0.05f, 0), Vector3(0.08f, 0.02f, 1.6f),
                      Palette::Electric);
            GlowShape(PrimitiveType::Cube, "Wire", &go->GetTransform(),
                      Vector3(0, 0.05f, 0.55f * static_cast<float>(i)), Vector3(1.6f, 0.02f, 0.08f),
                      Palette::Electric);
        }
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(1.8f, 1.0f, 1.8f));
        box->SetCenter(Vector3(0, 0.5f, 0));
        box->SetIsTrigger(true);
        // Sparks for the on part of a cycle; restarted at every cycle start, they end by themselves.
        GameObject* sparks = LookKit::Node("FxElectric", &go->GetTransform(), Vector3(0, 0.1f, 0));
        engine::ParticleSystem* fx = LookKit::Burst(*sparks, Palette::Electric, 6, 3.0f, 0.1f, 0.25f);
        fx->Duration = 3.2f;
        fx->RateOverTime = 30;
        trap->FxElectric = fx;
        // The spark sound: one crackle a cycle.
        auto* spark = go->AddComponent<engine::AudioSource>();
        SoundBank::SetUpTrapSource(*spark, SoundBank::ElectricTrapHum());
        spark->SetLoop(false);
        trap->SrcElecSpark = spark;
        return go;
    });
}
