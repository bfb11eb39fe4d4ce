/*
 * Builds the one scene that the drawing tests measure, first the world and then the canvas over
 * it. Positions, sizes and colours are fixed, so that a test can work out which pixel shows what.
 * BuildDrawScene creates the objects in the current engine and returns handles to those the tests
 * ask about, along with the cone's direction and length and a click counter shared with the
 * button. Other objects are reachable by name only, as the tests do with "VisionCone".
 */
#include "DrawScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace draw_test {
namespace {

constexpr int TilesX = 7, TilesZ = 12;
constexpr float TileSize = 2.0f;

MeshRenderer* Box(const char* name, Vector3 centre, Vector3 size, Color color) {
    GameObject* go = Primitives::CreatePrimitive(PrimitiveType::Cube, name);
    go->GetTransform().SetPosition(centre);
    go->GetTransform().SetLocalScale(size);
    auto* r = go->GetComponent<MeshRenderer>();
    // Neighbouring floor slabs differ in colour, so this relies on the material belonging to this
    // renderer alone; if the cubes shared one, the last colour set would win.
    r->GetMaterial()->SetColor(color);
    return r;
}

// Both anchors are the same point, so the size delta is the full size and does not stretch with
// the parent. The position counts from that point with y upwards: -90 from a top anchor lies below
// the top edge, 150 from a bottom anchor above the bottom edge.
RectTransform* Rect(const char* name, RectTransform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

} // namespace

DrawScene BuildDrawScene() {
    DrawScene scene;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetFieldOfView(50);
    cam->SetBackgroundColor(Color(0.08f, 0.09f, 0.12f));
    camGo->GetTransform().SetPosition({0, 17, -9});
    // Pitched down by 62 degrees from a height of 17, the view's centre meets the floor 17 /
    // tan(62) = 9 units ahead, close to the world's origin.
    camGo->GetTransform().SetEulerAngles({62, 0, 0});
    scene.camera = Handle<Camera>(cam);

    // The floor: a checker of slabs whose tops lie at y = 0.
    for (int x = 0; x < TilesX; ++x)
        for (int z = 0; z < TilesZ; ++z) {
            const bool dark = (x + z) % 2 == 0;
            // Columns are centred on x = 0, from (0 - 3) * 2 = -6 to 6. Rows run from z = -6 to
            // 16, mostly ahead of the unit. The factor 0.96 below leaves a gap of 0.08 between
            // slabs.
            const Vector3 centre((static_cast<float>(x) - (TilesX - 1) * 0.5f) * TileSize, -0.1f,
                                 (static_cast<float>(z) - 3.0f) * TileSize);
            Box("Floor", centre, {TileSize * 0.96f, 0.2f, TileSize * 0.96f},
                dark ? Color(0.36f, 0.38f, 0.42f) : Color(0.46f, 0.48f, 0.52f));
        }
    // Walls and a crate.
    Box("Wall", {-4.0f, 1.0f, 9.0f}, {6.0f, 2.0f, 0.6f}, Color(0.55f, 0.5f, 0.62f));
    Box("Wall", {5.0f, 1.0f, 4.0f}, {0.6f, 2.0f, 8.0f}, Color(0.55f, 0.5f, 0.62f));
    Box("Crate", {-4.5f, 0.6f, 1.5f}, {1.2f, 1.2f, 1.2f}, Color(0.7f, 0.5f, 0.25f));

    // The unit: a cylinder with a head, looking along +z.
    GameObject* unit = Primitives::CreatePrimitive(PrimitiveType::Cylinder, "Unit");
    unit->GetTransform().SetPosition({0, 0.8f, -2.0f});
    unit->GetTransform().SetLocalScale({1.0f, 0.8f, 1.0f});
    unit->GetComponent<MeshRenderer>()->GetMaterial()->SetColor(Color(0.2f, 0.45f, 0.95f));
    scene.unit = Handle<GameObject>(unit);

    // Its vision cone: a fan of 60 degrees, 7 units long, just above the floor.
    scene.coneDirection = Vector3::Forward();
    scene.coneLength = 7.0f;
    std::vector<Vector3> rim;
    const int rays = 31;
    for (int i = 0; i < rays; ++i) {
        // From +x towards +z, as the fan expects: 60 to 120 degrees from +x.
        const float a = (60.0f + 60.0f * static_cast<float>(i) / (rays - 1)) * 3.14159265f / 180.0f;
        rim.push_back(Vector3(std::cos(a), 0, std::sin(a)) * scene.coneLength);
    }
    GameObject* cone = GameObject::Create("VisionCone");
    // Same x and z as the unit, but not its child: moving the unit would leave the cone behind.
    // The height of 0.03 keeps it off the floor's surface at y = 0.
    cone->GetTransform().SetPosition({0, 0.03f, -2.0f});
    cone->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Fan(rim));
    // Unlit, so the lamp does not tint it: the tests expect plain blending of ConeColor, in red
    // 255 * 0.55 = 140 plus 0.45 of the floor's value.
    auto coneMat = Material::Create("Cone", "Unlit/Transparent");
    coneMat->SetColor(ConeColor);
    coneMat->SetRenderQueue(3000);
    cone->AddComponent<MeshRenderer>()->SetSharedMaterial(coneMat);

    // A warm light by the crate and a shot trail towards the wall.
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->GetTransform().SetPosition({-4.5f, 1.5f, 3.5f});
    auto* light = lamp->AddComponent<Light>();
    light->SetColor(Color(1.0f, 0.6f, 0.2f));
    // The crate is about 2.2 away and is lit; the unit, about 7.1 away, is out of range and keeps
    // its own blue.
    light->SetRange(5.0f);
    light->SetIntensity(1.2f);

    GameObject* trail = GameObject::Create("ShotLine");
    auto* line = trail->AddComponent<LineRenderer>();
    // The shot ends just short of the right wall, whose near face is at x = 5 - 0.3 = 4.7. The
    // sparks below sit on the same end point.
    const Vector3 shot[] = {{0.4f, 1.0f, -2.0f}, {4.6f, 1.0f, 1.0f}};
    line->SetPositions(shot);
    line->SetStartWidth(0.12f);
    line->SetEndWidth(0.04f);
    line->SetStartColor(Color(1.0f, 1.0f, 0.6f, 1.0f));
    line->SetEndColor(Color(1.0f, 0.8f, 0.3f, 0.3f));

    GameObject* sparks = GameObject::Create("Sparks");
    sparks->GetTransform().SetPosition({4.6f, 1.0f, 1.0f});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // Looping keeps particles coming however many frames a test runs before it captures.
    ps->Loop = true;
    ps->Duration = 0.5f;
    ps->StartColor = Color(1.0f, 0.9f, 0.4f);
    ps->StartSize = 0.25f;
    ps->StartSpeed = 2.5f;

    // The overlay: the title at the top, a bar and the button at the bottom.
    RectTransform* root = RectTransform::Create("Canvas");
    root->GetGameObject().AddComponent<Canvas>();
    auto* scaler = root->GetGameObject().AddComponent<CanvasScaler>();
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // In a frame of 720 by 1280 the scale is 1, so canvas units are pixels and the tests can
    // compare text and rectangles with pixel counts directly.
    scaler->ReferenceResolution = {720, 1280};
    scaler->MatchWidthOrHeight = 0.5f;

    RectTransform* titleRt = Rect("Title", root, {0.5f, 1.0f}, {0, -90}, {640, 80});
    auto* title = titleRt->GetGameObject().AddComponent<Text>();
    title->SetText("SHADOW RUN");
    title->SetFontSize(56);
    title->SetBold(true);
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetColor(TitleColor);
    title->RaycastTarget = false;
    scene.title = Handle<Text>(title);

    RectTransform* barBack = Rect("BarBack", root, {0.5f, 1.0f}, {0, -160}, {420, 26});
    auto* back = barBack->GetGameObject().AddComponent<Image>();
    back->SetSprite(SpriteShapes::RoundedRect(32, 32, 12));
    back->SetType(Image::Type::Sliced);
    back->SetColor(Color(0, 0, 0, 0.55f));
    // Leaves a border of 4 units of the dark back on each side. At 0.7 the visible part is 412 *
    // 0.7 = 288 wide.
    RectTransform* barFill = Rect("BarFill", barBack, {0.5f, 0.5f}, {0, 0}, {412, 18});
    auto* fill = barFill->GetGameObject().AddComponent<Image>();
    fill->SetSprite(SpriteShapes::Square());
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.7f);
    fill->SetColor(Color(0.9f, 0.25f, 0.3f));

    RectTransform* buttonRt = Rect("PlayButton", root, {0.5f, 0.0f}, {0, 150}, {360, 120});
    auto* image = buttonRt->GetGameObject().AddComponent<Image>();
    image->SetSprite(SpriteShapes::RoundedRect(64, 64, 24));
    image->SetType(Image::Type::Sliced);
    image->SetColor(ButtonColor);
    auto* button = buttonRt->GetGameObject().AddComponent<Button>();
    // The listener holds its own reference to the counter, not to the local scene, which is gone
    // once this function returns. Copies of the returned DrawScene therefore see the same count.
    std::shared_ptr<int> clicks = scene.clicks;
    button->OnClick.AddListener(*button, [clicks] { ++*clicks; });
    scene.button = Handle<Button>(button);
    scene.buttonImage = Handle<Image>(image);

    RectTransform* labelRt = Rect("Label", buttonRt, {0.5f, 0.5f}, {0, 0}, {340, 100});
    auto* label = labelRt->GetGameObject().AddComponent<Text>();
    label->SetText("PLAY");
    label->SetFontSize(48);
    label->SetBold(true);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::White());
    // The label lies over the middle of the button, where the tests click; left as a target it
    // would be hit in place of the button's image.
    label->RaycastTarget = false;
    scene.buttonLabel = Handle<Text>(label);
    return scene;
}

} // namespace draw_test
