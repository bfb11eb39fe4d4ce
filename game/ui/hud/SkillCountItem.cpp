/*
 * Switches the lit object alone; a dark pip is that object hidden.
 */
#include "game/ui/hud/SkillCountItem.h"

void SkillCountItem::SetState(bool on) {
    if (engine::GameObject* lit = fields_.Require(GoActiveUI.Get(), *this, "SkillCountItem.GoActiveUI"))
        lit->SetActive(on);
}
