/*
 * Assembles the two resource bundles and returns them by value. Materials and one-shot effects are
 * made here, while the unit, floor, door and level object templates are added by their own makers.
 * The icon lists are filled by loops whose push order fixes each entry's index, so reordering a
 * loop or a mark changes which icon a key finds. The skill pip is a template too: its lambda
 * builds a new object each time it is run.
 */
#include "game/content/ContentBundles.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/DoorTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/content/FloorTemplates.h"
#include "game/content/GameLayers.h"
#include "game/content/IconArt.h"
#include "game/content/LevelObjectTemplates.h"
#include "game/content/UnitTemplates.h"
#include "game/ui/hud/SkillCountItem.h"

using engine::Color;
using IconArt::Mark;

namespace {

// See-through strength comes from the colour's alpha; shader and render queue are the same for
// each material made here.
std::shared_ptr<engine::Material> Transparent(const char* name, Color color) {
    auto m = engine::Material::Create(name, "Unlit/Transparent");
    m->SetColor(color);
    m->SetRenderQueue(3000);
    return m;
}

// Sizes the mark array below. A mark too many fails to compile, but one too few compiles and
// leaves a zero-valued mark at the end.
constexpr int WeaponKinds = 5;
constexpr int BuffKinds = 14;

} // namespace

ResourcePrefabBundle ContentBundles::MakePrefabBundle() {
    // The templates put their objects on these layers.
    GameLayers::Register();
    ResourcePrefabBundle b;
    // Sight reads as a warm light on the cool grey floors, and as an alarm red once the agent is found.
    b.MatVisionWhite = Transparent("VisionWhite", Color(1.0f, 0.92f, 0.35f, 0.6f));
    b.MatVisionRed = Transparent("VisionRed", Color(1.0f, 0.1f, 0.06f, 0.55f));
    // Made from a name alone, so it keeps the material defaults, while its cloaked partner is
    // transparent at alpha 0.3.
    b.MatAndroidNormal = engine::Material::Create("AndroidNormal");
    b.MatAndroidCloaking = Transparent("AndroidCloaking", Color(0.6f, 0.85f, 1.0f, 0.3f));

    b.GoResFxHit = EffectTemplates::Hit();
    b.GoResFxExplosion = EffectTemplates::Explosion();
    b.GoResFxTurret = EffectTemplates::TurretShot();
    b.GoResFxBrokenShieldLv1 = EffectTemplates::BrokenShield(1);
    b.GoResFxBrokenShieldLv2 = EffectTemplates::BrokenShield(2);
    b.GoResFxPlayerEnding = EffectTemplates::PlayerEnding();

    // Each kind's templates, put in by the file that makes them.
    UnitTemplates::AddTo(b);
    FloorTemplates::AddTo(b);
    DoorTemplates::AddTo(b);
    LevelObjectTemplates::AddTo(b);
    return b;
}

ResourceUITexBundle ContentBundles::MakeUITexBundle() {
    ResourceUITexBundle b;
    const Color settings(0.25f, 0.45f, 0.75f);
    // Two icons per setting, flag false and then true, so setting i owns entries 2i and 2i + 1:
    // the speaker (i = 1) has 2 and 3.
    for (Mark mark : {Mark::Note, Mark::Speaker, Mark::Vibrate}) {
        b.SprGameSettingIconList.push_back(IconArt::Icon(settings, mark, false));
        b.SprGameSettingIconList.push_back(IconArt::Icon(settings, mark, true));
    }
    const Mark weapons[WeaponKinds] = {Mark::Blade, Mark::Pistol, Mark::Rifle, Mark::Rocket, Mark::Seeker};
    for (Mark mark : weapons)
        b.SprWeaponIconList.push_back(IconArt::Icon(Color(0.3f, 0.32f, 0.38f), mark));
    // Bosses share colour and mark; only the last argument, 2 for the first boss, tells their
    // icons apart.
    for (int n = 1; n <= UnitTemplates::BossKinds; ++n)
        b.SprBossIconList.push_back(IconArt::Icon(Color(0.7f, 0.12f, 0.12f), Mark::Crown, false, n + 1));
    // n - 1 turns the key, which starts at 1, into a wheel position from 0 to 13. The last
    // argument cycles 5, 6, 7, 4, so neighbouring buffs differ in more than colour.
    for (int n = 1; n <= BuffKinds; ++n)
        b.SprBuffIconList.push_back(
            IconArt::Icon(IconArt::WheelColor(n - 1, BuffKinds), Mark::Star, false, 4 + n % 4));
    for (int n = 1; n <= UnitTemplates::PlayerKinds; ++n)
        b.SprSkillIconList.push_back(
            IconArt::Icon(IconArt::WheelColor(n - 1, UnitTemplates::PlayerKinds), Mark::Star, false, 3 + n));
    b.SprGoldIcon = IconArt::Icon(Color(0.95f, 0.7f, 0.1f), Mark::Coin);
    b.SprDiamondIcon = IconArt::Icon(Color(0.2f, 0.75f, 0.95f), Mark::Diamond);
    b.SprAdvertisementIcon = IconArt::Icon(Color(0.2f, 0.7f, 0.3f), Mark::Play);
    b.SprArrowUpIcon = IconArt::Icon(Color(0.35f, 0.38f, 0.45f), Mark::ArrowUp);
    b.SprArrowDownIcon = IconArt::Icon(Color(0.35f, 0.38f, 0.45f), Mark::ArrowDown);
    auto pip = IconArt::Icon(Color(0.2f, 0.8f, 1.0f), Mark::Pip);
    // The pip is captured by value because the lambda runs after this function has returned.
    b.GoSkillCountItem = ObjectTemplate("SkillCountItem", [pip](engine::Transform* parent) {
        // A null parent, or one without a RectTransform, is passed on as a null parent rect.
        engine::RectTransform* parentRect =
            parent ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        engine::RectTransform* rt = engine::RectTransform::Create("SkillCountItem", parentRect);
        rt->SetSizeDelta(engine::Vector2(24, 24));
        auto* dark = rt->GetGameObject().AddComponent<engine::Image>();
        dark->SetSprite(pip);
        dark->SetColor(Color(0.25f, 0.28f, 0.34f, 0.9f));
        dark->RaycastTarget = false;
        // The lit part over the dark pip.
        engine::RectTransform* lit = engine::RectTransform::Create("Active", rt);
        // Anchors at opposite corners with no extra size make the lit part cover its 24 by 24
        // parent exactly, and follow it if it is resized.
        lit->SetAnchors({0, 0}, {1, 1});
        lit->SetSizeDelta({0, 0});
        auto* litImage = lit->GetGameObject().AddComponent<engine::Image>();
        litImage->SetSprite(pip);
        litImage->RaycastTarget = false;
        // A new item therefore shows only the dark pip until its component activates this object.
        lit->GetGameObject().SetActive(false);
        rt->GetGameObject().AddComponent<SkillCountItem>()->GoActiveUI = &lit->GetGameObject();
        return &rt->GetGameObject();
    });
    return b;
}
