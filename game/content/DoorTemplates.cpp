#include "game/content/DoorTemplates.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/GameLayers.h"
#include "game/content/LookKit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/FinishDoorUnit.h"

#include <fmt/format.h>

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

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

// Two panels, each one unit wide, that meet in the middle of a two-unit doorway.
template <class Door> engine::GameObject* BuildDoor(DoorType type, engine::Transform* parent) {
    const bool finish = type == DoorType::Finish;
    engine::GameObject* go = engine::GameObject::Create(fmt::format("{}Door", Name(type)), parent);
    go->SetLayer(finish ? GameLayers::FinishDoor : GameLayers::ButtonDoor);
    go->SetTag(finish ? "FinishDoor" : "ButtonDoor");
    const Color key = KeyColor(type);
    auto* door = go->AddComponent<Door>();
    door->DoorType = type;
    engine::GameObject* left = LookKit::Node("LeftDoor", &go->GetTransform(), Vector3(-0.5f, 0, 0));
    engine::GameObject* right = LookKit::Node("RightDoor", &go->GetTransform(), Vector3(0.5f, 0, 0));
    for (engine::GameObject* panel : {left, right}) {
        LookKit::Shape(PrimitiveType::Cube, "Panel", &panel->GetTransform(), Vector3(0, 1.0f, 0),
                       Vector3(0.96f, 2.0f, 0.3f), key);
        // A glowing strip on top keeps the key colour bright from above.
        LookKit::GlowShape(PrimitiveType::Cube, "Strip", &panel->GetTransform(), Vector3(0, 2.01f, 0),
                           Vector3(0.9f, 0.02f, 0.2f), key);
        auto* collider = panel->AddComponent<engine::BoxCollider>();
        collider->SetSize(Vector3(1.0f, 2.0f, 0.3f));
        collider->SetCenter(Vector3(0, 1.0f, 0));
        panel->SetLayer(go->Layer());
        panel->SetTag(go->Tag());
    }
    if (finish) {
        // The portal behind the panels.
        LookKit::GlowShape(PrimitiveType::Disc, "Portal", &go->GetTransform(), Vector3(0, 0.02f, 0.8f),
                           Vector3(1.6f, 1, 1.6f), Color(0.3f, 0.9f, 1.0f, 0.8f));
    }
    door->TransLeftDoor = left;
    door->TransRightDoor = right;
    door->CaptureClosedPlaces();
    return go;
}

} // namespace

ObjectTemplate DoorTemplates::Door(DoorType type) {
    if (type == DoorType::None) return {};
    return ObjectTemplate(fmt::format("{}Door", Name(type)), [type](engine::Transform* parent) {
        return type == DoorType::Finish ? BuildDoor<FinishDoorUnit>(type, parent)
                                        : BuildDoor<ButtonDoorUnit>(type, parent);
    });
}

ObjectTemplate DoorTemplates::DoorButton(DoorType type) {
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
        shineFx->Bursts.clear();
        button->GoFxShineBtn = shine;
        engine::GameObject* off = LookKit::Node("FxTurnOff", &go->GetTransform(), Vector3(0, 0.1f, 0));
        button->FxTurnOffBtn = LookKit::Burst(*off, Color(0.8f, 0.8f, 0.8f), 16, 1.5f, 0.1f, 0.5f);
        return go;
    });
}
