/*
 * Adds particle effects and a ground disc under a character's root and stores each in the matching
 * field of its PlayerUnit. The body meshes are not made here but looked up under the "Visual"
 * child, so the figure must exist before this runs. The effects share one helper, which makes a
 * child node, fills it with a burst, sets whether it loops and switches the node off.
 */
#include "game/content/AgentLooks.h"

#include "engine/core/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/LookKit.h"
#include "game/player/PlayerUnit.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// A hidden effect under the root: a burst played once, or an aura that keeps going until stopped.
engine::ParticleSystem* Effect(GameObject& root, const std::string& name, Vector3 at, Color color, int count,
                               float speed, float size, float lifetime, bool aura) {
    GameObject* go = LookKit::Node(name, &root.GetTransform(), at);
    engine::ParticleSystem* fx = LookKit::Burst(*go, color, count, speed, size, lifetime);
    // The same burst serves both kinds; this flag alone decides whether it repeats (poison) or
    // ends after one run (gold).
    fx->Loop = aura;
    // The whole node is switched off, so its object must be activated before the effect can be
    // seen.
    go->SetActive(false);
    return fx;
}

} // namespace

void AgentLooks::Build(GameObject& root, PlayerUnit& unit) {
    engine::Transform& t = root.GetTransform();
    // Without a "Visual" child the mesh list stays as it was. With one, it is rebuilt from empty,
    // and a part that is missing or has no renderer is passed over.
    if (engine::Transform* visual = t.Find("Visual")) {
        unit.RenderBodyMeshList.clear();
        for (const char* part : {"Body", "Head"})
            if (engine::Transform* piece = visual->Find(part))
                if (auto* renderer = piece->GetGameObject().GetComponent<engine::Renderer>())
                    unit.RenderBodyMeshList.emplace_back(renderer);
    }
    // A spine that is already set is kept; otherwise a bare node at height 1.1 takes its place.
    if (!unit.TransSpine) unit.TransSpine = &LookKit::Node("Spine", &t, Vector3(0, 1.1f, 0))->GetTransform();

    // Debuffs: frost, poison bubbles and flames around the body while they last.
    unit.FxDebuffFrozen = Effect(root, "FxDebuffFrozen", Vector3(0, 0.8f, 0), Color(0.45f, 0.75f, 1.0f), 10,
                                 0.6f, 0.14f, 0.8f, true);
    unit.FxDebuffPoison = Effect(root, "FxDebuffPoison", Vector3(0, 0.8f, 0), Color(0.35f, 0.95f, 0.25f), 10,
                                 0.8f, 0.12f, 0.7f, true);
    unit.FxDebuffBurning = Effect(root, "FxDebuffBurning", Vector3(0, 0.6f, 0), Color(1.0f, 0.45f, 0.1f), 14,
                                  1.2f, 0.15f, 0.5f, true);
    // These three pass false for the aura: they play once and end, unlike the debuffs above, which
    // go on until stopped.
    unit.FxElecDamage =
        Effect(root, "FxElecDamage", Vector3(0, 0.5f, 0), Color(1.0f, 1.0f, 0.4f), 16, 3.0f, 0.08f, 0.25f, false);
    unit.FxGainGold =
        Effect(root, "FxGainGold", Vector3(0, 1.2f, 0), Color(1.0f, 0.85f, 0.2f), 12, 1.5f, 0.1f, 0.5f, false);
    unit.FxRevive =
        Effect(root, "FxRevive", Vector3(0, 0.2f, 0), Color(0.5f, 1.0f, 0.95f), 40, 2.5f, 0.18f, 1.0f, false);

    // Skills: the general aura, the speed streaks, the two heals, the invulnerability, the shield and the
    // blackout's start with its reach on the ground.
    unit.FxSkillActive =
        Effect(root, "FxSkillActive", Vector3(0, 0.1f, 0), Color(0.4f, 0.7f, 1.0f), 8, 0.3f, 0.2f, 1.2f, true);
    unit.FxSkillMoveSpeed = Effect(root, "FxSkillMoveSpeed", Vector3(0, 0.3f, 0), Color(0.9f, 0.95f, 1.0f), 10,
                                   0.9f, 0.08f, 0.4f, true);
    unit.FxSkillHealLv1 =
        Effect(root, "FxSkillHealLv1", Vector3(0, 1.0f, 0), Color(0.4f, 1.0f, 0.5f), 14, 1.2f, 0.12f, 0.7f, false);
    unit.FxSkillHealLv2 =
        Effect(root, "FxSkillHealLv2", Vector3(0, 1.0f, 0), Color(0.3f, 1.0f, 0.4f), 30, 1.8f, 0.16f, 0.9f, false);
    unit.FxSkillUnbeatable = Effect(root, "FxSkillUnbeatable", Vector3(0, 0.9f, 0), Color(1.0f, 0.9f, 0.35f), 16,
                                    0.5f, 0.2f, 0.8f, true);
    unit.FxSkillShield = Effect(root, "FxSkillShield", Vector3(0, 0.9f, 0), Color(0.5f, 0.85f, 1.0f), 16, 0.4f,
                                0.22f, 1.0f, true);
    unit.FxSkillBlackOutStart = Effect(root, "FxSkillBlackOutStart", Vector3(0, 0.5f, 0),
                                       Color(0.25f, 0.2f, 0.35f), 30, 4.0f, 0.25f, 0.8f, false);
    // A disc of radius 7 at scale 1: the skill scales it to its reach over 7.
    GameObject* area = LookKit::Node("BlackOutArea", &unit.FxSkillBlackOutStart->GetTransform(), Vector3(0, -0.48f, 0));
    // Height 0.5 - 0.48 puts the disc 0.02 above the root's origin. As a descendant of the
    // blackout effect's node, it is hidden and shown with it.
    LookKit::Shape(engine::PrimitiveType::Disc, "Reach", &area->GetTransform(), Vector3::Zero(),
                   Vector3(14, 1, 14), Color(0.2f, 0.15f, 0.3f));
    // The parent node is handed out, not the disc, so that its scale multiplies the disc's own 14:
    // a scale of 0.5 gives a reach of 3.5.
    unit.TrfBlackOutArea = &area->GetTransform();
}
