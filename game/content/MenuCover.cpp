/*
 * Sets the group's alpha every frame: 0 while the cover is active, otherwise 1, also when there is
 * no cover.
 */
#include "game/content/MenuCover.h"

#include "engine/scene/GameObject.h"

void MenuCover::LateUpdate() {
    engine::CanvasGroup* group = Group.Get();
    if (!group) return;
    const engine::GameObject* cover = Cover.Get();
    group->Alpha = cover && cover->ActiveInHierarchy() ? 0.0f : 1.0f;
}
