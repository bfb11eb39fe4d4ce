/*
 * Each public function only picks colours, counts, speeds, sizes and lifetimes; one shared helper
 * turns them into an ObjectTemplate. Nothing is created at that point: the particle object comes
 * into being when the template's function runs with a parent.
 */
#include "game/content/EffectTemplates.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/content/LookKit.h"

using engine::Color;

namespace {

// An effect object whose main burst sits on its root, with an optional second layer below it.
ObjectTemplate Effect(std::string name, Color color, int count, float speed, float size, float lifetime,
                      Color second = Color::Clear(), int secondCount = 0) {
    // Captured by value, because the template runs long after this call's arguments are gone.
    return ObjectTemplate(name, [=](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        LookKit::Burst(*go, color, count, speed, size, lifetime);
        if (secondCount > 0) {
            engine::GameObject* core = LookKit::Node("Core", &go->GetTransform());
            // The core is slower, larger and shorter-lived than the main burst. The explosion's
            // 6.0, 0.35 and 0.8 become 2.4, 0.56 and 0.56 here.
            LookKit::Burst(*core, second, secondCount, speed * 0.4f, size * 1.6f, lifetime * 0.7f);
        }
        return go;
    });
}

} // namespace

ObjectTemplate EffectTemplates::Hit() {
    return Effect("FxHit", Color(1.0f, 0.95f, 0.7f), 14, 3.0f, 0.12f, 0.35f);
}

ObjectTemplate EffectTemplates::Explosion() {
    return Effect("FxExplosion", Color(1.0f, 0.55f, 0.1f), 60, 6.0f, 0.35f, 0.8f, Color(1.0f, 0.9f, 0.4f),
                  20);
}

ObjectTemplate EffectTemplates::TurretShot() {
    return Effect("FxTurret", Color(1.0f, 0.8f, 0.3f), 8, 2.0f, 0.1f, 0.25f);
}

ObjectTemplate EffectTemplates::BrokenShield(int level) {
    if (level == 1) return Effect("FxBrokenShieldLv1", Color(0.5f, 0.85f, 1.0f), 24, 3.5f, 0.15f, 0.5f);
    if (level == 2)
        return Effect("FxBrokenShieldLv2", Color(0.75f, 0.45f, 1.0f), 36, 4.0f, 0.18f, 0.6f, Color(1, 1, 1),
                      10);
    return {};
}

ObjectTemplate EffectTemplates::PlayerEnding() {
    return Effect("FxPlayerEnding", Color(0.4f, 0.95f, 1.0f), 50, 2.5f, 0.2f, 1.0f, Color(1, 1, 1), 20);
}
