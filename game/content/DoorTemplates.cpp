/*
 * Makes the templates for doors and for the floor buttons that go with them, keyed by DoorType.
 * Each template is a lambda that builds a new object under the parent it is given. One function
 * template builds both kinds of door, and adds the portal only for the finish door. Name and
 * colour come from two switches shared by doors and buttons, which keeps a button matched to its
 * door. The lists are filled by casting numbers to DoorType, so they depend on the enum's numeric
 * values.
 */
#include "game/content/DoorTemplates.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/content/LookKit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/FinishDoorPortalTrigger.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <fmt/format.h>

#include <type_traits>

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// None and values outside the enum come out white. With no default label, a compiler can warn when
// a new type lacks a colour.
Color KeyColor(DoorType type) {
    switch (type) {
    case DoorType::Green:
        return LookKit::Palette::Green;
    case DoorType::Blue:
        return LookKit::Palette::Blue;
    case DoorType::Red:
        return LookKit::Palette::Red;
    case DoorType::Yellow:
        return LookKit::Palette::Yellow;
    case DoorType::Finish:
        return LookKit::Palette::Finish;
    case DoorType::None:
        break;
    }
    return Color::White();
}

// Used as a prefix for template and object names: Green gives "GreenDoor" and "GreenDoorButton".
// The strings are literals, so the pointer stays valid.
const char* Name(DoorType type) {
    switch (type) {
    case DoorType::Green:
        return "Green";
    case DoorType::Blue:
        return "Blue";
    case DoorType::Red:
        return "Red";
    case DoorType::Yellow:
        return "Yellow";
    case DoorType::Finish:
        return "Finish";
    case DoorType::None:
        break;
    }
    return "None";
}

// Seconds a panel takes to slide open or shut.
constexpr float PanelSlideDuration = 0.5f;

// Two panels, each one unit wide, that meet in the middle of a two-unit doorway. Each panel sits in a
// slot turned half a turn, so its open place one unit along its own x lies away from the doorway.
template <class Door> engine::GameObject* BuildDoor(DoorType type, engine::Transform* parent) {
    const bool finish = type == DoorType::Finish;
    engine::GameObject* go = engine::GameObject::Create(fmt::format("{}Door", Name(type)), parent);
    go->SetLayer(finish ? GameLayers::FinishDoor : GameLayers::ButtonDoor);
    go->SetTag(finish ? "FinishDoor" : "ButtonDoor");
    const Color key = KeyColor(type);
    auto* door = go->AddComponent<Door>();
    door->DoorType = type;
    VelmoraTweenPosition* panels[2] = {};
    for (int side = 0; side < 2; ++side) {
        engine::GameObject* slot =
            LookKit::Node(side == 0 ? "LeftSlot" : "RightSlot", &go->GetTransform(),
                          Vector3(side == 0 ? -0.5f : 0.5f, 0, 0));
        // Half a turn about y reverses x: when the left panel moves +1 along its own x, it goes
        // from -0.5 to -1.5 in the door's space.
        slot->GetTransform().SetLocalEulerAngles(Vector3(0, 180, 0));
        engine::GameObject* panel = LookKit::Node(side == 0 ? "LeftDoor" : "RightDoor", &slot->GetTransform());
        LookKit::Shape(PrimitiveType::Cube, "Panel", &panel->GetTransform(), Vector3(0, 1.0f, 0),
                       Vector3(0.96f, 2.0f, 0.3f), key);
        // A glowing strip on top keeps the key colour bright from above.
        LookKit::GlowShape(PrimitiveType::Cube, "Strip", &panel->GetTransform(), Vector3(0, 2.01f, 0),
                           Vector3(0.9f, 0.02f, 0.2f), key);
        auto* collider = panel->AddComponent<engine::BoxCollider>();
        // Slightly wider than the 0.96 panel. The shut panels show a gap of 0.04 between them, but
        // their colliders meet at x = 0 and leave no opening.
        collider->SetSize(Vector3(1.0f, 2.0f, 0.3f));
        collider->SetCenter(Vector3(0, 1.0f, 0));
        // The collider sits on the panel, not on the door's root, so the panel needs the door's
        // layer and tag for physics queries and tag tests to recognise it.
        panel->SetLayer(go->Layer());
        panel->SetTag(go->Tag());
        auto* tween = panel->AddComponent<VelmoraTweenPosition>();
        // Only the timing is set here, not the places the panel slides between; the panel starts
        // shut, at its slot's origin.
        tween->Duration = PanelSlideDuration;
        tween->Loop = 1;
        tween->LoopType = engine::LoopType::Restart;
        tween->EaseType = engine::Ease::OutQuad;
        panels[side] = tween;
    }
    // Index 0 is the left side, as in the loop above.
    door->DctPosDoorLeft = panels[0];
    door->DctPosDoorRight = panels[1];
    // Decided at compile time: for a ButtonDoorUnit this block is discarded, so that class needs
    // no PortalGroundRender member.
    if constexpr (std::is_same_v<Door, FinishDoorUnit>) {
        // The portal behind the panels: its glowing ground and the trigger that ends the floor.
        engine::GameObject* portal = LookKit::Node("Portal", &go->GetTransform(), Vector3(0, 0, 1.0f));
        // The portal has its own layer instead of the door's, so the two can be filtered apart.
        portal->SetLayer(GameLayers::LevelObject);
        engine::GameObject* ground = LookKit::GlowShape(PrimitiveType::Quad, "PortalGround",
                                                        &portal->GetTransform(), Vector3(0, 0.02f, 0),
                                                        Vector3(2.0f, 1.6f, 1), Color(0.3f, 0.9f, 1.0f, 0.8f));
        // A quad stands upright, so a quarter turn about x lays it flat and its height of 1.6
        // becomes depth. Centred at z = 1, it covers 0.2 to 1.8, clear of the panels, which reach
        // only 0.15.
        ground->GetTransform().SetLocalEulerAngles(Vector3(90, 0, 0));
        door->PortalGroundRender = ground->GetComponent<engine::MeshRenderer>();
        auto* trigger = portal->AddComponent<engine::BoxCollider>();
        trigger->SetSize(Vector3(1.8f, 2.0f, 1.2f));
        trigger->SetCenter(Vector3(0, 1.0f, 0));
        // A trigger reports contact without blocking, so the agent can walk into the portal. It
        // spans z from 0.4 to 1.6, inside the glowing ground.
        trigger->SetIsTrigger(true);
        portal->AddComponent<FinishDoorPortalTrigger>();
    }
    return go;
}

} // namespace

ObjectTemplate DoorTemplates::Door(DoorType type) {
    // None yields a default-constructed template, with no name or builder given.
    if (type == DoorType::None) return {};
    return ObjectTemplate(fmt::format("{}Door", Name(type)), [type](engine::Transform* parent) {
        // The component class and the type must agree: the class decides on the portal, the type
        // sets layer, tag and colour. This is where they are paired.
        return type == DoorType::Finish ? BuildDoor<FinishDoorUnit>(type, parent)
                                        : BuildDoor<ButtonDoorUnit>(type, parent);
    });
}

ObjectTemplate DoorTemplates::DoorButton(DoorType type) {
    // The finish door has no button, so it gets an empty template just as None does.
    if (type == DoorType::None || type == DoorType::Finish) return {};
    return ObjectTemplate(fmt::format("{}DoorButton", Name(type)), [type](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(fmt::format("{}DoorButton", Name(type)), parent);
        go->SetLayer(GameLayers::LevelObject);
        const Color key = KeyColor(type);
        LookKit::Shape(PrimitiveType::Cylinder, "Base", &go->GetTransform(), Vector3(0, 0.03f, 0),
                       Vector3(1.3f, 0.03f, 1.3f), LookKit::Palette::Metal);
        LookKit::GlowShape(PrimitiveType::Cylinder, "Pad", &go->GetTransform(), Vector3(0, 0.07f, 0),
                           Vector3(1.0f, 0.04f, 1.0f), key);
        auto* trigger = go->AddComponent<engine::BoxCollider>();
        // Reaches from the button's base to height 1, and is a little wider than the pad, so
        // contact begins just before the pad's edge.
        trigger->SetSize(Vector3(1.2f, 1.0f, 1.2f));
        trigger->SetCenter(Vector3(0, 0.5f, 0));
        trigger->SetIsTrigger(true);
        auto* button = go->AddComponent<DoorButtonUnit>();
        button->DoorType = type;
        engine::GameObject* shine = LookKit::Node("FxShine", &go->GetTransform(), Vector3(0, 0.1f, 0));
        engine::ParticleSystem* shineFx = LookKit::Burst(*shine, key, 0, 0.6f, 0.12f, 0.8f);
        // Shines whenever the button shows it.
        shineFx->PlayOnAwake = true;
        shineFx->Loop = true;
        shineFx->RateOverTime = 12;
        // Removes the helper's burst and leaves the steady rate alone: 12 a second living 0.8
        // seconds keeps about 10 sparks alive.
        shineFx->Bursts.clear();
        // The shine is handed over as an object, since activating it is enough to start it; the
        // turn-off effect below is handed over as a particle system, to be played once.
        button->GoFxShineBtn = shine;
        engine::GameObject* off = LookKit::Node("FxTurnOff", &go->GetTransform(), Vector3(0, 0.1f, 0));
        button->FxTurnOffBtn = LookKit::Burst(*off, Color(0.8f, 0.8f, 0.8f), 16, 1.5f, 0.1f, 0.5f);
        return go;
    });
}

void DoorTemplates::AddTo(ResourcePrefabBundle& bundle) {
    // Entry n - 1 holds the type with value n. The buttons stop at 4; were Finish among those
    // values, its entry would be an empty template.
    bundle.GoResDoorList = ContentBundles::Numbered(5, [](int n) { return Door(static_cast<DoorType>(n)); });
    bundle.GoResDoorButtonList =
        ContentBundles::Numbered(4, [](int n) { return DoorButton(static_cast<DoorType>(n)); });
}
