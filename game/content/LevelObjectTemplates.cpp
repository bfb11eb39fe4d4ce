/*
 * Assembles the level's breakable, solid and collectable objects out of primitive shapes,
 * colliders and unit components. Each factory here returns an ObjectTemplate with a name and a
 * function that builds a new object tree under a given parent, so nothing is created until that
 * function runs. Inside it the root and its unit component come first, because later steps store
 * parts, effects and child objects in the unit's fields. Breakable objects share Fragments, which
 * appends its pieces to the unit's list. AddTo is the last step, putting the templates into the
 * bundle's fields.
 */
#include "game/content/LevelObjectTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/content/LookKit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/BrokenParts.h"
#include "game/level_objects/BuzzerUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/GlassTrigger.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LightUnit.h"
#include "game/level_objects/PropUnit.h"

#include <fmt/format.h>

#include <vector>

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using LookKit::GlowShape;
using LookKit::Shape;
namespace Palette = LookKit::Palette;

namespace {

// Starts an object with the layer and tag that other code can tell it by. Without a tag argument
// the tag is left as created. Children that need a particular layer are given it separately, as
// the glass pane is.
GameObject* Root(const std::string& name, Transform* parent, int layer, const char* tag = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    if (tag) go->SetTag(tag);
    return go;
}

// Size and centre are in the object's own space. The objects here have their origin on the floor,
// so a box standing on it needs a centre at half its height. Passing true makes a volume that
// reports overlaps but blocks nothing.
engine::BoxCollider* Box(GameObject& go, Vector3 size, Vector3 center, bool trigger = false) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetIsTrigger(trigger);
    return box;
}

// Loose fragments under one group: each a shape held by a kinematic rigid body with its own collider,
// off the obstacle layers, so loose pieces never stop a shot or a sight ray.
GameObject* Fragments(const std::string& name, Transform* parent, Color color,
                      const std::vector<Vector3>& places, Vector3 size, float mass,
                      std::vector<engine::Handle<BrokenParts>>& parts) {
    GameObject* group = LookKit::Node(name, parent);
    group->SetLayer(GameLayers::LevelObject);
    for (size_t i = 0; i < places.size(); ++i) {
        // Pieces are created in the order of places, and CrashProp relies on that when it fetches
        // one by child index.
        GameObject* piece =
            Shape(PrimitiveType::Cube, fmt::format("Part{}", i), &group->GetTransform(), places[i], size, color);
        piece->SetLayer(GameLayers::LevelObject);
        auto* body = piece->AddComponent<engine::Rigidbody>();
        body->SetMass(mass);
        // Without gravity and kinematic, the piece stays where it was built. Mass and drag begin
        // to matter once the body is made dynamic.
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        body->SetDrag(0.1f);
        piece->AddComponent<engine::BoxCollider>();
        // Appends and never clears, so several groups can feed one list: the potted plant's pot
        // and four leaves end up as five entries.
        parts.emplace_back(piece->AddComponent<BrokenParts>());
    }
    return group;
}

} // namespace

// The pane exists twice under one root, whole and in pieces, and the unit keeps a reference to
// both so that one can take the place of the other. A separate trigger volume notices who stands
// next to it.
ObjectTemplate LevelObjectTemplates::GlassWall() {
    return ObjectTemplate("GlassWall", [](Transform* parent) {
        GameObject* go = Root("GlassWall", parent, GameLayers::Glass, "Glass");
        auto* glass = go->AddComponent<GlassUnit>();
        // The whole pane carries the collider that shots and walkers meet; it goes when the pane breaks.
        GameObject* whole = LookKit::Node("Glass", &go->GetTransform());
        whole->SetLayer(GameLayers::Glass);
        whole->SetTag("Glass");
        GlowShape(PrimitiveType::Cube, "Pane", &whole->GetTransform(), Vector3(0, 1.0f, 0),
                  Vector3(2.0f, 2.0f, 0.1f), Palette::Glass);
        // The frame's top edge keeps the pane visible from above.
        GlowShape(PrimitiveType::Cube, "Edge", &whole->GetTransform(), Vector3(0, 2.01f, 0),
                  Vector3(2.0f, 0.02f, 0.14f), Color(0.75f, 0.92f, 1.0f));
        // Twice as deep as the visible pane, reaching 0.05 past each of its faces.
        Box(*whole, Vector3(2.0f, 2.0f, 0.2f), Vector3(0, 1.0f, 0));
        // Active while the fragments record their rest pose, hidden from then on.
        GameObject* broken = Fragments("BrokenGlass", &go->GetTransform(), Palette::Glass,
                                       {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 1.5f, 0}, {0.5f, 1.5f, 0}},
                                       Vector3(0.9f, 0.9f, 0.08f), 0.5f, glass->PartsList);
        broken->SetActive(false);
        glass->GoGlass = whole;
        glass->GoBrokenGlass = broken;
        // The agent counts as standing at the pane within a short step of either face.
        GameObject* volume = LookKit::Node("GlassTrigger", &go->GetTransform());
        // Not on the glass layer, so the volume around the pane isn't taken for the pane itself.
        volume->SetLayer(GameLayers::LevelObject);
        // Reaches 0.8 to either side of the pane's middle, which is 0.7 past the solid collider's
        // faces, and 0.2 past each end.
        Box(*volume, Vector3(2.4f, 2.0f, 1.6f), Vector3(0, 1.0f, 0), true);
        glass->GlassTrig = volume->AddComponent<GlassTrigger>();
        return go;
    });
}

// A wall box with a glowing dome and an alarm effect at the dome's position. It has no collider of
// its own; the unit drives the effect through FxBuzzerAlarm.
ObjectTemplate LevelObjectTemplates::Buzzer() {
    return ObjectTemplate("Buzzer", [](Transform* parent) {
        GameObject* go = Root("Buzzer", parent, GameLayers::LevelObject);
        auto* buzzer = go->AddComponent<BuzzerUnit>();
        Shape(PrimitiveType::Cube, "Box", &go->GetTransform(), Vector3(0, 1.6f, 0), Vector3(0.5f, 0.5f, 0.2f),
              Color(0.55f, 0.1f, 0.1f));
        GlowShape(PrimitiveType::Sphere, "Dome", &go->GetTransform(), Vector3(0, 1.95f, 0),
                  Vector3(0.4f, 0.3f, 0.4f), Color(1.0f, 0.25f, 0.15f));
        GameObject* alarm = LookKit::Node("FxAlarm", &go->GetTransform(), Vector3(0, 1.95f, 0));
        engine::ParticleSystem* fx = LookKit::Burst(*alarm, Color(1.0f, 0.2f, 0.1f), 0, 1.5f, 0.15f, 0.6f);
        // Turns the one-off burst into a steady stream: it loops, emits 25 particles a second, and
        // the burst entries are removed so that the rate alone decides the output.
        fx->Loop = true;
        fx->RateOverTime = 25;
        fx->Bursts.clear();
        buzzer->FxBuzzerAlarm = fx;
        return go;
    });
}

namespace {
// The lighter face is a child of the coin, so it follows when the coin is moved or turned.
GameObject* Coin(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* coin =
        GlowShape(PrimitiveType::Cylinder, name, parent, at, Vector3(0.6f, 0.04f, 0.6f), Palette::Gold);
    GlowShape(PrimitiveType::Cylinder, "Face", &coin->GetTransform(), Vector3(0, 1.1f, 0),
              Vector3(0.6f, 0.2f, 0.6f), Color(1.0f, 0.92f, 0.5f));
    return coin;
}
} // namespace

ObjectTemplate LevelObjectTemplates::DropGold() {
    return ObjectTemplate("DropGold", [](Transform* parent) {
        GameObject* go = Root("DropGold", parent, GameLayers::LevelObject);
        go->AddComponent<DropGoldUnit>();
        Coin("Coin", &go->GetTransform(), Vector3(0, 0.3f, 0));
        // The trigger shares the coin's centre at 0.3, so it follows the coin's place and not the
        // root's origin. If the coin is moved, move both.
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.4f);
        trigger->SetCenter(Vector3(0, 0.3f, 0));
        trigger->SetIsTrigger(true);
        return go;
    });
}

ObjectTemplate LevelObjectTemplates::DropGoldBundle() {
    return ObjectTemplate("DropGoldBundle", [](Transform* parent) {
        GameObject* go = Root("DropGoldBundle", parent, GameLayers::LevelObject);
        go->AddComponent<DropGoldUnit>();
        // A leaning stack: the coins sit at (0, 0.1), (0.1, 0.19) and (0.2, 0.28) in x and y. The
        // bundle uses the same unit as the single coin, but gets no trigger sphere here.
        for (int i = 0; i < 3; ++i)
            Coin("Coin", &go->GetTransform(),
                 Vector3(0.1f * static_cast<float>(i), 0.1f + 0.09f * static_cast<float>(i), 0));
        return go;
    });
}

// Props that break into loose parts. The root carries one solid box for the intact prop, while
// each part has a collider and a body of its own. Indices start at 1, and one out of range yields
// an empty template.
ObjectTemplate LevelObjectTemplates::CrashProp(int crashPropIndex) {
    if (crashPropIndex < 1 || crashPropIndex > CrashPropKinds) return {};
    // The index is captured by value because the function runs after this call has returned.
    return ObjectTemplate(fmt::format("CrashProp{}", crashPropIndex), [crashPropIndex](Transform* parent) {
        GameObject* go =
            Root(fmt::format("CrashProp{}", crashPropIndex), parent, GameLayers::CrashProp, "CrashProp");
        auto* prop = go->AddComponent<CrashPropUnit>();
        prop->CrashPropIndex = crashPropIndex;
        // 1 a wooden crate, 2 a potted plant, 3 a vending machine.
        const Color wood(0.65f, 0.45f, 0.22f), pot(0.6f, 0.3f, 0.2f), leaf(0.25f, 0.6f, 0.3f),
            vend(0.25f, 0.55f, 0.6f);
        Vector3 size;
        switch (crashPropIndex) {
        // Six of the crate's eight half-size cells hold a 0.48 cube, which leaves 0.02 between
        // neighbours. The list order is also the order in PartsList.
        case 1:
            size = Vector3(1.0f, 1.0f, 1.0f);
            prop->CrashSoundType = SoundType::CrashProp_Box;
            Fragments("Parts", &go->GetTransform(), wood,
                      {{-0.25f, 0.25f, -0.25f},
                       {0.25f, 0.25f, 0.25f},
                       {-0.25f, 0.75f, 0.25f},
                       {0.25f, 0.75f, -0.25f},
                       {0.25f, 0.25f, -0.25f},
                       {-0.25f, 0.75f, -0.25f}},
                      Vector3(0.48f, 0.48f, 0.48f), 0.5f, prop->PartsList);
            break;
        // Two groups, so that the heavy pot and the light leaves can differ in colour, size and
        // mass while sharing one parts list.
        case 2:
            size = Vector3(0.7f, 1.2f, 0.7f);
            prop->CrashSoundType = SoundType::CrashProp_Plant;
            Fragments("Pot", &go->GetTransform(), pot, {{0, 0.2f, 0}}, Vector3(0.5f, 0.4f, 0.5f), 1.0f,
                      prop->PartsList);
            Fragments("Leaves", &go->GetTransform(), leaf,
                      {{-0.15f, 0.65f, -0.15f}, {0.15f, 0.65f, 0.15f}, {-0.15f, 0.95f, 0.15f},
                       {0.15f, 0.95f, -0.15f}},
                      Vector3(0.3f, 0.3f, 0.3f), 0.2f, prop->PartsList);
            break;
        // Takes every index that passed the range check and has no case of its own. The two halves
        // meet at y = 0.9 with a gap of 0.02.
        default: {
            size = Vector3(1.0f, 1.8f, 0.7f);
            prop->CrashSoundType = SoundType::CrashProp_Metal;
            GameObject* parts = Fragments("Parts", &go->GetTransform(), vend, {{0, 0.45f, 0}, {0, 1.35f, 0}},
                                          Vector3(1.0f, 0.88f, 0.7f), 2.0f, prop->PartsList);
            // Child 1 is the upper half, the second place in the list above. Hanging the screen on
            // it makes the screen move with that half when the prop breaks.
            GlowShape(PrimitiveType::Cube, "Screen", parts->GetTransform().GetChild(1), Vector3(0, 0, -0.51f),
                      Vector3(0.7f, 0.5f, 0.02f), Color(0.5f, 0.95f, 1.0f));
            break;
        }
        }
        // The centre follows from the size, so the box always stands on the floor: a height of 1.8
        // gives a centre at 0.9. A new kind only has to set size.
        Box(*go, size, Vector3(0, size.y * 0.5f, 0));
        return go;
    });
}

// Solid furniture that doesn't break. It carries the wall layer and tag, so whatever looks for
// walls by either finds it too. Each kind is drawn with several shapes but blocks with a single
// box on the root.
ObjectTemplate LevelObjectTemplates::Prop(int propIndex) {
    if (propIndex < 1 || propIndex > PropKinds) return {};
    return ObjectTemplate(fmt::format("Prop{}", propIndex), [propIndex](Transform* parent) {
        GameObject* go = Root(fmt::format("Prop{}", propIndex), parent, GameLayers::Wall, "Wall");
        go->AddComponent<PropUnit>()->PropIndex = propIndex;
        Transform* t = &go->GetTransform();
        switch (propIndex) {
        case 1: // a desk
            Shape(PrimitiveType::Cube, "Top", t, Vector3(0, 0.75f, 0), Vector3(2.0f, 0.08f, 1.0f),
                  Color(0.5f, 0.38f, 0.26f));
            Shape(PrimitiveType::Cube, "Side", t, Vector3(-0.9f, 0.37f, 0), Vector3(0.1f, 0.74f, 0.9f),
                  Color(0.4f, 0.3f, 0.2f));
            Shape(PrimitiveType::Cube, "Side", t, Vector3(0.9f, 0.37f, 0), Vector3(0.1f, 0.74f, 0.9f),
                  Color(0.4f, 0.3f, 0.2f));
            // One block from the floor up to 0.8, so the open space between the desk's sides is
            // closed to movement as well.
            Box(*go, Vector3(2.0f, 0.8f, 1.0f), Vector3(0, 0.4f, 0));
            break;
        case 2: // a potted plant
            Shape(PrimitiveType::Cylinder, "Pot", t, Vector3(0, 0.25f, 0), Vector3(0.5f, 0.25f, 0.5f),
                  Color(0.6f, 0.3f, 0.2f));
            Shape(PrimitiveType::Sphere, "Leaves", t, Vector3(0, 0.85f, 0), Vector3(0.9f, 0.8f, 0.9f),
                  Color(0.2f, 0.55f, 0.25f));
            // Narrower than the 0.9 wide leaves, so the foliage hangs over the collider and only
            // the middle of the plant blocks.
            Box(*go, Vector3(0.6f, 1.2f, 0.6f), Vector3(0, 0.6f, 0));
            break;
        case 3: // a shelf
            Shape(PrimitiveType::Cube, "Frame", t, Vector3(0, 1.0f, 0), Vector3(1.6f, 2.0f, 0.5f),
                  Color(0.42f, 0.44f, 0.5f));
            // Three goods at x = -0.4, 0 and 0.4, resting on the frame's top at y = 2.0. They rise
            // above the collider, which ends there.
            for (int i = 0; i < 3; ++i)
                Shape(PrimitiveType::Cube, "Goods", t,
                      Vector3(-0.4f + 0.4f * static_cast<float>(i), 2.05f, 0), Vector3(0.3f, 0.1f, 0.3f),
                      Color(0.85f, 0.55f + 0.1f * static_cast<float>(i), 0.3f));
            Box(*go, Vector3(1.6f, 2.0f, 0.5f), Vector3(0, 1.0f, 0));
            break;
        default: // a sofa
            Shape(PrimitiveType::Cube, "Seat", t, Vector3(0, 0.25f, 0), Vector3(2.0f, 0.5f, 0.9f),
                  Color(0.35f, 0.25f, 0.45f));
            Shape(PrimitiveType::Cube, "Back", t, Vector3(0, 0.6f, 0.35f), Vector3(2.0f, 0.7f, 0.2f),
                  Color(0.3f, 0.2f, 0.4f));
            // The box has the height of the back over the full depth, so the space above the seat
            // blocks too.
            Box(*go, Vector3(2.0f, 0.9f, 0.9f), Vector3(0, 0.45f, 0));
            break;
        }
        return go;
    });
}

// A barrel with two colliders on the same object: a solid capsule for the body and a larger
// trigger sphere around it. Code handling its contacts has to tell which of the two was met.
ObjectTemplate LevelObjectTemplates::BombBarrel(int bombBarrelIndex) {
    if (bombBarrelIndex < 1 || bombBarrelIndex > BombBarrelKinds) return {};
    return ObjectTemplate(fmt::format("BombBarrel{}", bombBarrelIndex), [bombBarrelIndex](Transform* parent) {
        GameObject* go =
            Root(fmt::format("BombBarrel{}", bombBarrelIndex), parent, GameLayers::BombBarrel, "BombBarrel");
        go->AddComponent<BombBarrelUnit>()->BombBarrelIndex = bombBarrelIndex;
        Shape(PrimitiveType::Cylinder, "Barrel", &go->GetTransform(), Vector3(0, 0.5f, 0),
              Vector3(0.8f, 0.5f, 0.8f), Color(0.8f, 0.12f, 0.1f));
        GlowShape(PrimitiveType::Cylinder, "Band", &go->GetTransform(), Vector3(0, 1.0f, 0),
                  Vector3(0.6f, 0.02f, 0.6f), Palette::Yellow);
        // The height includes the round caps, so the capsule spans y = 0 to 1, just like the
        // barrel.
        auto* collider = go->AddComponent<engine::CapsuleCollider>();
        collider->SetRadius(0.4f);
        collider->SetHeight(1.0f);
        collider->SetCenter(Vector3(0, 0.5f, 0));
        // A little wider than the body, so whatever is flung against the barrel reaches its contact test.
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.6f);
        trigger->SetCenter(Vector3(0, 0.5f, 0));
        trigger->SetIsTrigger(true);
        return go;
    });
}

// A glowing bulb with a point light on the root, both at the origin, so the template's parent or
// placement decides the height. It gets layer 0, no tag and no collider here.
ObjectTemplate LevelObjectTemplates::Light(int lightIndex) {
    if (lightIndex < 1 || lightIndex > LightKinds) return {};
    return ObjectTemplate(fmt::format("Light{}", lightIndex), [lightIndex](Transform* parent) {
        GameObject* go = Root(fmt::format("Light{}", lightIndex), parent, 0);
        auto* unit = go->AddComponent<LightUnit>();
        unit->LightIndex = lightIndex;
        // 1 a ceiling lamp, 2 a warning lamp.
        const Color bulb = lightIndex == 1 ? Color(1.0f, 0.95f, 0.8f) : Color(1.0f, 0.55f, 0.2f);
        GlowShape(PrimitiveType::Sphere, "Bulb", &go->GetTransform(), Vector3::Zero(),
                  Vector3(0.25f, 0.25f, 0.25f), bulb);
        auto* light = go->AddComponent<engine::Light>();
        light->SetType(engine::LightType::Point);
        light->SetColor(bulb);
        unit->PointLight = light;
        return go;
    });
}

// Fills the bundle's object fields by assignment, replacing what they held. Each numbered list is
// built with the same constant that its factory checks the index against, so raising a count also
// needs a look at that factory's switch, where the default case would take the new index.
void LevelObjectTemplates::AddTo(ResourcePrefabBundle& bundle) {
    bundle.GoResBombBarrelList = ContentBundles::Numbered(BombBarrelKinds, BombBarrel);
    bundle.GoResCrashPropList = ContentBundles::Numbered(CrashPropKinds, CrashProp);
    bundle.GoResLightList = ContentBundles::Numbered(LightKinds, Light);
    bundle.GoResPropList = ContentBundles::Numbered(PropKinds, Prop);
    bundle.GoResGlassWall = GlassWall();
    bundle.GoResBuzzer = Buzzer();
    bundle.GoResDropGold = DropGold();
    bundle.GoResDropGoldBundle = DropGoldBundle();
    bundle.GoResElecTrap = ElecTrap();
    bundle.GoResLaserTrap = LaserTrap();
    bundle.GoResSecureCam = SecureCam();
    bundle.GoResTurret = Turret();
}
