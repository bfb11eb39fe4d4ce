/*
 * Makes the templates from which players, enemies, bosses and bullets are spawned. Each factory
 * checks its index or type and returns a template whose lambda builds the whole object later, when
 * it is asked for one. Units start from Figure, which gives them a root with layer, tag and
 * capsule and a "Visual" child; the lambda then adds the unit's component and fills its fields
 * with the points, effects and helpers it uses. Enemies and bosses share one animator controller
 * per sort, and StatePose turns the animator's state into movement of the visual. AddTo puts all
 * templates into the prefab bundle.
 */
#include "game/content/UnitTemplates.h"

#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "game/content/AgentLooks.h"
#include "game/content/AgentRig.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/content/LookKit.h"
#include "game/content/StatePose.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/PathAgent.h"
#include "game/player/BulletUnit.h"
#include "game/player/PlayerUnit.h"

#include <fmt/format.h>

#include <iterator>

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using LookKit::GlowShape;
using LookKit::Shape;

namespace {

// A standing figure looking along +z: body, head, a visor that shows where it faces, and a chest point.
GameObject* Figure(const std::string& name, Transform* parent, Color body, Color visor, float size, int layer,
                   const char* tag) {
    // The names "Visual", "Body" and "Head" given here are looked up again by the factories, which
    // use the result without a null check, so renaming one means changing both places.
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(layer);
    go->SetTag(tag);
    GameObject* visual = LookKit::Node("Visual", &go->GetTransform());
    // Only the visual is scaled, not the root, so children of the root keep plain units. StatePose
    // writes the visual's position and rotation but not its scale, so the size survives every
    // pose.
    visual->GetTransform().SetLocalScale(Vector3(size, size, size));
    Shape(PrimitiveType::Cylinder, "Body", &visual->GetTransform(), Vector3(0, 0.55f, 0),
          Vector3(0.7f, 0.55f, 0.7f), body);
    // The head takes the body's colour raised by 15 percent, for example 0.20 to 0.23, to stand
    // out from the body when seen from above.
    Shape(PrimitiveType::Sphere, "Head", &visual->GetTransform(), Vector3(0, 1.3f, 0),
          Vector3(0.55f, 0.55f, 0.55f), Color(body.r * 1.15f, body.g * 1.15f, body.b * 1.15f));
    GlowShape(PrimitiveType::Cube, "Visor", &visual->GetTransform(), Vector3(0, 1.35f, 0.24f),
              Vector3(0.4f, 0.12f, 0.12f), visor);
    // The capsule sits on the unscaled root, so its measures are multiplied by the size here. Its
    // centre is at half its height, which puts its foot on the root's origin: at size 1.8 the
    // height is 2.88 and the centre 1.44.
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.35f * size);
    capsule->SetHeight(1.6f * size);
    capsule->SetCenter(Vector3(0, 0.8f * size, 0));
    return go;
}

// Indexed by ally number minus one. The length is fixed by PlayerKinds: too many colours fail to
// compile, but too few leave default colours at the end without an error.
const Color AllyColors[UnitTemplates::PlayerKinds] = {
    {0.20f, 0.50f, 0.95f}, {0.15f, 0.75f, 0.85f}, {0.35f, 0.35f, 0.90f}, {0.10f, 0.65f, 0.60f},
    {0.45f, 0.60f, 1.00f}, {0.55f, 0.40f, 0.95f}, {0.20f, 0.85f, 0.70f}, {0.60f, 0.80f, 0.95f}};
// Indexed by boss number minus one, with its length fixed by BossKinds in the same way.
const Color BossColors[UnitTemplates::BossKinds] = {{0.80f, 0.15f, 0.10f},
                                                    {0.60f, 0.10f, 0.35f},
                                                    {0.90f, 0.40f, 0.05f},
                                                    {0.50f, 0.05f, 0.05f},
                                                    {0.95f, 0.25f, 0.45f}};

// The states every enemy plays, with the events its attack and hit reaction raise.
std::shared_ptr<engine::AnimatorController> EnemyController() {
    // Built on the first call and shared by every enemy afterwards; a change to it would show on
    // all of them. Each enemy still has its own Animator and so its own current state.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = engine::AnimatorController::Create("Enemy");
        // The state names have to be words StatePose knows, alone or with "_" and a suffix; under
        // another name the figure would stand still.
        c->AddState("idle", engine::AnimationClip::Create("idle", 1.6f, true));
        c->AddState("walk", engine::AnimationClip::Create("walk", 0.9f, true));
        c->AddState("run", engine::AnimationClip::Create("run", 0.5f, true));
        auto attack = engine::AnimationClip::Create("attack", 0.8f, true);
        // Event times are fractions of the clip, not seconds: 0.95 would lie beyond the end of a
        // clip 0.8 long. The shot comes at 0.35 * 0.8 = 0.28 and the end of the attack at 0.76.
        // The event names are plain strings, so the compiler does not notice when one no longer
        // fits its receiver.
        attack->AddEvent(0.35f, "OnAttack");
        attack->AddEvent(0.95f, "OnAttackEnd");
        c->AddState("attack", attack);
        auto hit = engine::AnimationClip::Create("hit", 0.5f, false);
        hit->AddEvent(0.9f, "OnTakeHitEnd");
        c->AddState("hit", hit);
        c->AddState("die", engine::AnimationClip::Create("die", 0.8f, false));
        c->SetDefaultState(0, "idle");
        return c;
    }();
    return controller;
}

// One entry per enemy kind, in ENEMY_INDEX order: its body colour and a headgear, so kinds differ by
// shape as well as colour from above.
struct EnemyLook {
    Color Body;
    PrimitiveType MarkShape;
    const char* MarkName;
    Vector3 MarkPosition;
    Vector3 MarkScale;
};
// The length is left open on purpose of the count: EnemyKinds() reads it from here, so a new row
// adds a new kind. Row 0 belongs to enemy index 1, and putting a row in the middle renumbers those
// after it. Positions and scales are local to the visual.
const EnemyLook EnemyLooks[] = {
    {{0.85f, 0.25f, 0.20f}, PrimitiveType::Cylinder, "Cap", {0, 1.55f, 0}, {0.6f, 0.05f, 0.6f}},
    {{0.90f, 0.45f, 0.15f}, PrimitiveType::Cube, "Helmet", {0, 1.55f, 0}, {0.5f, 0.15f, 0.5f}},
    {{0.65f, 0.15f, 0.15f}, PrimitiveType::Cube, "Shoulders", {0, 1.0f, 0}, {0.95f, 0.15f, 0.35f}},
    {{0.95f, 0.60f, 0.25f}, PrimitiveType::Sphere, "Pack", {0, 0.8f, -0.35f}, {0.45f, 0.5f, 0.3f}},
    {{0.75f, 0.30f, 0.45f}, PrimitiveType::Cube, "Crest", {0, 1.65f, 0}, {0.1f, 0.25f, 0.55f}},
    {{0.55f, 0.20f, 0.10f}, PrimitiveType::Cube, "Armour", {0, 0.6f, 0}, {0.85f, 0.5f, 0.85f}},
};

// The boss's states; one attack clip per second of the attack interval (the boss plays it slower the
// longer its interval), its firing frame inside it.
std::shared_ptr<engine::AnimatorController> BossController() {
    // Shared by all bosses in the way the enemies share theirs. It has a roar but no walk.
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = engine::AnimatorController::Create("Boss");
        c->AddState("idle", engine::AnimationClip::Create("idle", 1.6f, true));
        c->AddState("run", engine::AnimationClip::Create("run", 0.5f, true));
        c->AddState("roar", engine::AnimationClip::Create("roar", 1.5f, false));
        auto attack = engine::AnimationClip::Create("attack", 1.0f, true);
        // The clip is 1.0 long, so here the fraction 0.4 is also the time of the shot at normal
        // speed.
        attack->AddEvent(0.4f, "OnAttack");
        attack->AddEvent(0.95f, "OnAttackEnd");
        c->AddState("attack", attack);
        auto hit = engine::AnimationClip::Create("hit", 0.8f, false);
        // The name differs from the enemies' "OnTakeHitEnd", so the two controllers cannot be
        // exchanged.
        hit->AddEvent(0.95f, "OnHitEnd");
        c->AddState("hit", hit);
        auto die = engine::AnimationClip::Create("die", 1.2f, false);
        // Raised just before the clip ends, at 0.98 * 1.2 = 1.176, when StatePose has long
        // finished the fall.
        die->AddEvent(0.98f, "OnDeathEnd");
        c->AddState("die", die);
        c->SetDefaultState(0, "idle");
        return c;
    }();
    return controller;
}

// What the kind carries: a cannon for the aimed shot, a four-barrelled gun for the fan, a glowing ring of
// its element for a spread; the muzzle flash or the spread's cloud of the same colour.
void AddBossKindLook(BossUnit& boss, Transform& visual) {
    // The look follows from boss.BossIndex, which has to be set before this is called.
    const Color dark(0.12f, 0.1f, 0.1f);
    // The muzzle hangs on the visual, so it follows the poses and the scale: at a size of 1.8 its
    // height of 0.8 becomes 1.44 in the boss's own space.
    GameObject* muzzle = LookKit::Node("AtkPoint", &visual, Vector3(0.45f, 0.8f, 0.8f));
    boss.TransAtkPoint = &muzzle->GetTransform();
    switch (BossUnit::AttackTypeOf(boss.BossIndex)) {
    case BossAttackType::MultiShot:
        // Four barrels 0.06 apart, centred on the muzzle's x of 0.45. A cylinder stands upright,
        // so the turn of 90 degrees about x lays it along the firing direction.
        for (float x : {-0.09f, -0.03f, 0.03f, 0.09f})
            Shape(PrimitiveType::Cylinder, "Barrel", &visual, Vector3(0.45f + x, 0.8f, 0.5f),
                  Vector3(0.05f, 0.3f, 0.05f), dark)
                ->GetTransform()
                .SetLocalEulerAngles(Vector3(90, 0, 0));
        boss.FxMuzzle = LookKit::Burst(*muzzle, Color(1.0f, 0.6f, 0.9f), 10, 2.5f, 0.14f, 0.15f);
        break;
    case BossAttackType::Spread: {
        // Index 3 gets pale blue and index 4 green; any other boss that spreads gets orange. Ring,
        // core and cloud all take this one colour.
        const Color element = boss.BossIndex == 3   ? Color(0.55f, 0.85f, 1.0f)
                              : boss.BossIndex == 4 ? Color(0.45f, 0.95f, 0.25f)
                                                    : Color(1.0f, 0.45f, 0.1f);
        GlowShape(PrimitiveType::Cylinder, "ElementRing", &visual, Vector3(0, 0.6f, 0),
                  Vector3(0.9f, 0.03f, 0.9f), element);
        GlowShape(PrimitiveType::Sphere, "ElementCore", &visual, Vector3(0, 1.0f, 0.3f),
                  Vector3(0.22f, 0.22f, 0.22f), element);
        // The cloud hangs on the boss's root and not on the visual, so it neither tilts with the
        // poses nor grows with the scale.
        GameObject* area = LookKit::Node("SpreadArea", &boss.GetTransform(), Vector3(0, 0.5f, 0));
        auto* cloud = LookKit::Burst(*area, element, 30, 3.0f, 0.35f, 1.2f);
        // FxMuzzle is a looping cloud for this attack type alone, so here it goes on until it is
        // stopped, while the other types get a flash.
        cloud->Loop = true;
        boss.FxMuzzle = cloud;
        break;
    }
    // Takes the aimed shot and every attack type without a case of its own, so FxMuzzle is set for
    // each boss.
    default:
        Shape(PrimitiveType::Cylinder, "Cannon", &visual, Vector3(0.45f, 0.8f, 0.5f),
              Vector3(0.14f, 0.3f, 0.14f), dark)
            ->GetTransform()
            .SetLocalEulerAngles(Vector3(90, 0, 0));
        boss.FxMuzzle = LookKit::Burst(*muzzle, Color(1.0f, 0.8f, 0.3f), 8, 2.0f, 0.2f, 0.15f);
        break;
    }
}

} // namespace

ObjectTemplate UnitTemplates::Player(int allyIndex) {
    // Ally numbers start at 1. Anything outside 1 to PlayerKinds gives an empty template, which
    // also keeps the colour lookup below inside its array.
    if (allyIndex < 1 || allyIndex > PlayerKinds) return {};
    // The index is captured by value because the lambda runs after this function has returned.
    return ObjectTemplate(fmt::format("Player{}", allyIndex), [allyIndex](Transform* parent) {
        GameObject* go = Figure(fmt::format("Player{}", allyIndex), parent, AllyColors[allyIndex - 1],
                                Color(0.85f, 1.0f, 1.0f), 1.0f, GameLayers::PlayerUnit, "PlayerUnit");
        // The agent runs on the character mover, which stands in for the figure's capsule.
        engine::CapsuleCollider* capsule = go->GetComponent<engine::CapsuleCollider>();
        // The mover takes its measures from the capsule, so a change in Figure reaches the player
        // too. They have to be read before the capsule is destroyed.
        auto* mover = go->AddComponent<engine::CharacterController>();
        mover->SetRadius(capsule->Radius());
        mover->SetHeight(capsule->Height());
        mover->SetCenter(capsule->Center());
        // Removed at once and not at the end of the frame, so the finished player does not carry
        // two colliders of the same shape.
        engine::DestroyImmediate(capsule);
        auto* agent = go->AddComponent<PlayerUnit>();
        agent->Controller = mover;
        // The component and its Controller are in place before the looks and the rig are built, as
        // both are given the agent. The player gets no StatePose and no animator here.
        AgentLooks::Build(*go, *agent);
        AgentRig::Build(*go, *go->GetTransform().Find("Visual"), *agent);
        return go;
    });
}

int UnitTemplates::EnemyKinds() {
    // The count comes from the table itself, so the range check in Enemy and the list made in
    // AddTo follow it without further changes.
    return static_cast<int>(std::size(EnemyLooks));
}

ObjectTemplate UnitTemplates::Enemy(int enemyIndex) {
    // Numbers start at 1; 0, negative numbers and those past the table give an empty template.
    if (enemyIndex < 1 || enemyIndex > EnemyKinds()) return {};
    return ObjectTemplate(fmt::format("Enemy{}", enemyIndex), [enemyIndex](Transform* parent) {
        GameObject* go = Figure(fmt::format("Enemy{}", enemyIndex), parent, EnemyLooks[enemyIndex - 1].Body,
                                Color(1.0f, 0.9f, 0.3f), 1.0f, GameLayers::EnemyUnit, "EnemyUnit");
        Transform& root = go->GetTransform();
        // Found by the name Figure gave it. Parts added to the visual move with the poses, parts
        // added to the root do not.
        Transform& visual = *root.Find("Visual");
        auto* enemy = go->AddComponent<EnemyUnit>();
        enemy->EnemyIndex = enemyIndex;
        // Chest and display points hang on the root, so they hold still while the visual bobs,
        // leans or falls.
        enemy->TransChestPoint = LookKit::Node("ChestPoint", &root, Vector3(0, 0.9f, 0));
        enemy->TransHudPos = &LookKit::Node("HudPos", &root, Vector3(0, 2.1f, 0))->GetTransform();
        for (const char* part : {"Body", "Head"})
            enemy->RenderBodyMeshList.emplace_back(
                visual.Find(part)->GetGameObject().GetComponent<engine::Renderer>());
        // The first renderer in the list is the body's, so this is the body's material and not the
        // lighter one of the head.
        enemy->EnemyNormalMaterial = enemy->RenderBodyMeshList.front()->SharedMaterial();
        const EnemyLook& look = EnemyLooks[enemyIndex - 1];
        Shape(look.MarkShape, look.MarkName, &visual, look.MarkPosition, look.MarkScale,
              Color(0.15f, 0.12f, 0.1f));

        // The gun held in front, its muzzle the start of every shot.
        Shape(PrimitiveType::Cube, "Gun", &visual, Vector3(0.3f, 0.8f, 0.45f), Vector3(0.12f, 0.12f, 0.5f),
              Color(0.15f, 0.15f, 0.15f));
        // The gun reaches from 0.20 to 0.70 along z, so the muzzle at 0.75 lies just in front of
        // its end.
        GameObject* muzzle = LookKit::Node("AtkPoint", &visual, Vector3(0.3f, 0.8f, 0.75f));
        enemy->TransAtkPoint = &muzzle->GetTransform();
        enemy->FxMuzzle = LookKit::Burst(*muzzle, Color(1.0f, 0.8f, 0.3f), 6, 2.0f, 0.12f, 0.12f);
        // The shot's line has two points, its start and its end. Both colours have zero alpha, so
        // it stays invisible until a shot gives it a colour.
        auto* trail = go->AddComponent<engine::LineRenderer>();
        trail->SetPositionCount(2);
        trail->SetStartWidth(0.06f);
        trail->SetEndWidth(0.06f);
        trail->SetStartColor(Color(0, 0, 0, 0));
        trail->SetEndColor(Color(0, 0, 0, 0));
        enemy->TrailLine = trail;

        // Shield rings: one for level one, two for level two.
        GameObject* lv1 = GlowShape(PrimitiveType::Cylinder, "ShieldLv1", &root, Vector3(0, 0.8f, 0),
                                    Vector3(1.1f, 0.04f, 1.1f), Color(0.35f, 0.85f, 1.0f));
        // Level two is an empty node with two rings as children, so one switch shows or hides
        // both, just as for the single ring of level one.
        GameObject* lv2 = LookKit::Node("ShieldLv2", &root);
        for (float y : {0.55f, 1.05f})
            GlowShape(PrimitiveType::Cylinder, "Ring", &lv2->GetTransform(), Vector3(0, y, 0),
                      Vector3(1.2f, 0.04f, 1.2f), Color(0.6f, 0.45f, 1.0f));
        lv1->SetActive(false);
        lv2->SetActive(false);
        enemy->GoShieldLv1 = lv1;
        enemy->GoShieldLv2 = lv2;

        GameObject* blackOut = LookKit::Node("FxBlackOut", &root, Vector3(0, 1.8f, 0));
        auto* blackOutFx = LookKit::Burst(*blackOut, Color(0.3f, 0.3f, 0.35f), 10, 0.6f, 0.2f, 0.8f);
        blackOutFx->Loop = true;
        // The effect loops, but its object is off, so the object has to be switched on before
        // anything shows.
        blackOut->SetActive(false);
        enemy->FxBlackOut = blackOutFx;

        // The route's far end, a marker the map editor moves; hidden in play.
        GameObject* dest = LookKit::Node("PatrolDest", &root);
        enemy->TransPatrolDest = dest;

        // Searching units feel walls, doors, barrels and glass through a small trigger round the body.
        auto* feeler = go->AddComponent<engine::SphereCollider>();
        feeler->SetIsTrigger(true);
        // The feeler is 0.1 wider than the body's capsule of 0.35, so it meets an obstacle shortly
        // before the body touches it.
        feeler->SetRadius(0.45f);
        feeler->SetCenter(Vector3(0, 0.8f, 0));
        // Other enemies are never obstacles: crowded guards need not be paired.
        feeler->SetExcludeLayers(1u << GameLayers::EnemyUnit);

        // The agent starts stopped, so a new enemy stays where it was placed until its movement
        // code releases it.
        auto* agent = go->AddComponent<engine::NavAgent>();
        agent->SetIsStopped(true);
        enemy->PathSetter = go->AddComponent<PathAgent>();

        GameObject* cone = LookKit::Node("VisionCone", &root);
        enemy->CurrVisionCone = cone->AddComponent<BaseVisionCone>();
        // The cone is built ready for use but hidden until the enemy's code switches it on.
        cone->SetActive(false);

        auto* animator = go->AddComponent<engine::Animator>(EnemyController());
        enemy->AnimUnit = animator;
        // StatePose does nothing until it has both handles; the visual is its target so that the
        // root, with collider and navigation, is not moved by a pose.
        auto* pose = go->AddComponent<StatePose>();
        pose->Anim = animator;
        pose->Visual = &visual;
        return go;
    });
}

ObjectTemplate UnitTemplates::Boss(int bossIndex) {
    // Numbers run from 1 to BossKinds; others give an empty template and never reach the colour
    // array.
    if (bossIndex < 1 || bossIndex > BossKinds) return {};
    return ObjectTemplate(fmt::format("Boss{}", bossIndex), [bossIndex](Transform* parent) {
        constexpr float Size = 1.8f;
        GameObject* go = Figure(fmt::format("Boss{}", bossIndex), parent, BossColors[bossIndex - 1],
                                Color(1.0f, 0.3f, 0.9f), Size, GameLayers::BossUnit, "BossUnit");
        Transform& root = go->GetTransform();
        Transform& visual = *root.Find("Visual");
        auto* boss = go->AddComponent<BossUnit>();
        boss->BossIndex = bossIndex;
        // Hangs on the unscaled root, so the size has to be multiplied in: 0.9 * 1.8 = 1.62.
        boss->TransChestPoint = LookKit::Node("ChestPoint", &root, Vector3(0, 0.9f * Size, 0));
        // A crown of spikes marks the boss from above.
        for (int i = 0; i < 5; ++i) {
            GameObject* spike = GlowShape(PrimitiveType::Cube, "Spike", &visual, Vector3(0, 1.6f, 0),
                                          Vector3(0.07f, 0.2f, 0.07f), LookKit::Palette::Yellow);
            // Five turns of 72 degrees make a full circle: 0, 72, 144, 216 and 288.
            spike->GetTransform().SetLocalEulerAngles(Vector3(0, 72.0f * static_cast<float>(i), 0));
            // The move comes after the turn, so each spike goes out along its own direction.
            // Moving first would leave all five on the same spot, only turned.
            spike->GetTransform().Translate(Vector3(0, 0, 0.2f));
        }
        // Has to come after BossIndex is set, since the index decides the weapon and its colours.
        AddBossKindLook(*boss, visual);

        // In root units the crown sits at 1.6 * 1.8 = 2.88, so 3.2 puts the effect just above it.
        GameObject* blackOut = LookKit::Node("FxBlackOut", &root, Vector3(0, 3.2f, 0));
        auto* blackOutFx = LookKit::Burst(*blackOut, Color(0.3f, 0.3f, 0.35f), 12, 0.6f, 0.25f, 0.8f);
        blackOutFx->Loop = true;
        blackOut->SetActive(false);
        boss->FxBlackOut = blackOutFx;

        auto* agent = go->AddComponent<engine::NavAgent>();
        agent->SetIsStopped(true);
        boss->PathSetter = go->AddComponent<PathAgent>();

        // The boss's sight is shown from its first look-around on.
        GameObject* cone = LookKit::Node("VisionCone", &root);
        boss->CurrVisionCone = cone->AddComponent<BaseVisionCone>();

        auto* animator = go->AddComponent<engine::Animator>(BossController());
        boss->AnimUnit = animator;
        // The same pairing as for enemies; "roar" is the one state that bosses alone play.
        auto* pose = go->AddComponent<StatePose>();
        pose->Anim = animator;
        pose->Visual = &visual;
        return go;
    });
}

ObjectTemplate UnitTemplates::Bullet(BulletType type) {
    // Only these two types have a body here; every other one gives an empty template.
    if (type != BulletType::Bullet && type != BulletType::GuideMissile) return {};
    const bool missile = type == BulletType::GuideMissile;
    return ObjectTemplate(missile ? "GuideMissile" : "Bullet", [missile, type](Transform* parent) {
        // The world this bullet flies in keeps it off the level objects' triggers.
        GameLayers::ApplyLayerCollisions();
        GameObject* go = GameObject::Create(missile ? "GuideMissile" : "Bullet", parent);
        go->SetLayer(GameLayers::Bullet);
        auto* bullet = go->AddComponent<BulletUnit>();
        bullet->BulletType = type;
        // The boss's shots fly straight (at where the agent stood); the agent's missile homes and
        // bursts on contact.
        bullet->IsNoneTarget = !missile;
        bullet->IsExplosion = missile;
        if (missile) {
            // The cylinder is laid along z, the direction of flight, and the flame below sits
            // behind it at z = -0.3.
            Shape(PrimitiveType::Cylinder, "Body", &go->GetTransform(), Vector3::Zero(),
                  Vector3(0.18f, 0.25f, 0.18f), Color(0.85f, 0.85f, 0.8f))
                ->GetTransform()
                .SetLocalEulerAngles(Vector3(90, 0, 0));
            GlowShape(PrimitiveType::Sphere, "Flame", &go->GetTransform(), Vector3(0, 0, -0.3f),
                      Vector3(0.2f, 0.2f, 0.25f), Color(1.0f, 0.5f, 0.1f));
        } else {
            GlowShape(PrimitiveType::Sphere, "Slug", &go->GetTransform(), Vector3::Zero(),
                      Vector3(0.16f, 0.16f, 0.3f), Color(1.0f, 0.95f, 0.5f));
        }
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        // The slug is 0.16 thick, so 0.08 is exactly half of that. The missile gets nearly twice
        // the radius and so touches things sooner.
        trigger->SetRadius(missile ? 0.15f : 0.08f);
        trigger->SetIsTrigger(true);
        return go;
    });
}

void UnitTemplates::AddTo(ResourcePrefabBundle& bundle) {
    // The lists keep the order of the numbers, so the factories, which count from 1, decide which
    // unit stands at which place.
    bundle.GoResPlayerList = ContentBundles::Numbered(PlayerKinds, Player);
    bundle.GoResEnemyList = ContentBundles::Numbered(EnemyKinds(), Enemy);
    bundle.GoResBossList = ContentBundles::Numbered(BossKinds, Boss);
    bundle.GoResBulletList =
        ContentBundles::Numbered(2, [](int n) { return Bullet(static_cast<BulletType>(n)); });
}
