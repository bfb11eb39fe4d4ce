/*
 * Assembles the running game out of code instead of a stored scene. Build creates the layers, save
 * store, data manager and services first, then the cameras, light, map and resource pools, then
 * the screen with its HUD and menus, and at the end the advertising helpers and the main manager.
 * The helpers above it each make one object tree and return the part that Build has to wire up.
 * Later steps use what earlier ones made, for instance the HUD takes its icons from the resource
 * bundle, so the order of the steps matters.
 */
#include "game/content/GameScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/SecretSettings.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteShapes.h"
#include "engine/ui/Text.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameDataBinding.h"
#include "game/content/GameLayers.h"
#include "game/content/HudTemplates.h"
#include "game/content/LookKit.h"
#include "game/content/MenuScreens.h"
#include "game/core/GameSetting.h"
#include "game/data/GameDataManager.h"
#include "game/player/FloatingJoystick.h"
#include "game/services/AdsManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/VelmoraInterstitialAdsController.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GameCameraManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <memory>
#include <utility>

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The canvas scaler and the screen's camera both use this size; they must agree for points to map
// from the play field onto the overlay.
constexpr Vector2 ReferenceScreen{720.0f, 1280.0f};
constexpr float StickRingSize = 220.0f;
constexpr float StickKnobSize = 96.0f;

// A component added with its fields set before its object wakes, as a scene would hold it.
template <typename T, typename F> T* AddConfigured(const char* name, F&& setup) {
    GameObject* object = GameObject::Create(name);
    // Must come before AddComponent: on an active object the component would wake at once and see
    // its default fields. Setup runs before this function returns, so it may capture the caller's
    // locals by reference.
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    setup(*component);
    object->SetActive(true);
    return component;
}

RectTransform* Stretched(const char* name, RectTransform* parent) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Anchors at opposite corners with no extra size make the rectangle follow its parent at any
    // resolution.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

engine::Camera* MakeMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(Color(0.06f, 0.07f, 0.09f));
    cam->SetFarClipPlane(200.0f);
    // The follow view tilts ahead so the agent stands in the lower part of the play between the HUD's
    // bands: more of the way ahead shows than of the floor behind.
    auto* follow = go->AddComponent<GameCameraManager>();
    // Taken as an offset from the agent, this puts the camera 12 up and 4.2 behind. Pitched down
    // by 60 degrees, its centre ray meets the floor about 6.9 ahead of the camera (12 / tan 60),
    // so roughly 2.7 ahead of the agent.
    follow->CamFollowPos = Vector3(0, 12, -4.2f);
    follow->CamFollowAngle = Vector3(60, 0, 0);
    return cam;
}

// The screen's own camera: it draws no world layer. It sees the screen one unit to a pixel, so a point
// of the play field taken back through it lands on the overlay where the main camera shows that point.
engine::Camera* MakeUICamera() {
    GameObject* go = GameObject::Create("UICamera");
    // Centred at (360, 640) with a half height of 640, the view covers y 0 to 1280, and x 0 to 720
    // on a 9:16 screen.
    go->GetTransform().SetPosition({ReferenceScreen.x * 0.5f, ReferenceScreen.y * 0.5f, -100.0f});
    go->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->SetCullingMask(0);
    // Clearing nothing keeps the main camera's picture, over which this camera comes because of
    // its greater depth.
    cam->SetClearFlags(engine::CameraClearFlags::Nothing);
    cam->SetDepth(10.0f);
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(ReferenceScreen.y * 0.5f);
    return cam;
}

RectTransform* MakeCanvas() {
    RectTransform* root = RectTransform::Create("Canvas");
    root->GetGameObject().AddComponent<engine::Canvas>();
    auto* scaler = root->GetGameObject().AddComponent<engine::CanvasScaler>();
    scaler->UiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = ReferenceScreen;
    // Halfway between fitting the width and fitting the height, so neither side alone sets the
    // scale on screens of another shape.
    scaler->MatchWidthOrHeight = 0.5f;
    return root;
}

// The floating stick: a touch anywhere on the screen places the ring there.
FloatingJoystick* MakeJoystick(RectTransform* parent) {
    RectTransform* area = Stretched("JoyStick", parent);
    auto* catcher = area->GetGameObject().AddComponent<engine::Image>();
    // Invisible, but still an image that can be hit: it is what receives the touches for the whole
    // area.
    catcher->SetColor(Color(0, 0, 0, 0));
    RectTransform* ring = RectTransform::Create("Background", area);
    // Anchored to the area's lower left corner, so the ring's anchored position is counted from
    // there and can be put at any point of the screen.
    ring->SetAnchors({0, 0}, {0, 0});
    ring->SetSizeDelta({StickRingSize, StickRingSize});
    auto* ringImage = ring->GetGameObject().AddComponent<engine::Image>();
    ringImage->SetSprite(engine::SpriteShapes::Ring(128, 12));
    ringImage->SetColor(Color(1, 1, 1, 0.55f));
    // The ring and the knob let touches through, so that they reach the area's image, on whose
    // object the stick component sits.
    ringImage->RaycastTarget = false;
    // A child of the ring, so the knob moves with it and its own position is an offset from the
    // ring's centre.
    RectTransform* knob = RectTransform::Create("Handle", ring);
    knob->SetSizeDelta({StickKnobSize, StickKnobSize});
    auto* knobImage = knob->GetGameObject().AddComponent<engine::Image>();
    knobImage->SetSprite(engine::SpriteShapes::Circle(96));
    knobImage->SetColor(Color(1, 1, 1, 0.8f));
    knobImage->RaycastTarget = false;
    auto* stick = area->GetGameObject().AddComponent<FloatingJoystick>();
    stick->Background = ring;
    stick->Knob = knob;
    return stick;
}

// A bar of `size` on a dark back, filled from the left.
SlicedFilledImage* MakeBar(const char* name, RectTransform* parent, Vector2 at, Vector2 size, Color fill) {
    // The bar is two objects, the dark back and the fill inside it. The fill is returned, so a
    // caller that wants to hide the whole bar has to go to its parent.
    RectTransform* back = RectTransform::Create(name, parent);
    back->SetSizeDelta(size);
    back->SetAnchoredPosition(at);
    auto* backImage = back->GetGameObject().AddComponent<engine::Image>();
    backImage->SetSprite(engine::SpriteShapes::Square());
    backImage->SetColor(Color(0.05f, 0.05f, 0.08f, 0.8f));
    backImage->RaycastTarget = false;
    RectTransform* inner = RectTransform::Create("Fill", back);
    inner->SetAnchors({0, 0}, {1, 1});
    // Leaves a margin of 2 on each side, through which the back shows as a frame.
    inner->SetSizeDelta({-4, -4});
    auto* image = inner->GetGameObject().AddComponent<SlicedFilledImage>();
    image->SetSprite(engine::SpriteShapes::Square());
    image->SetColor(fill);
    image->RaycastTarget = false;
    image->SetFillAmount(1.0f);
    return image;
}

// The agent's status bar: hit points, the three skill timers under them and the skill pips' row.
CharStatBar* MakeStatBar(RectTransform* parent) {
    RectTransform* root = RectTransform::Create("CharStatBar", parent);
    root->SetAnchors({0, 0}, {0, 0});
    root->SetSizeDelta({110, 60});
    auto* bar = root->GetGameObject().AddComponent<CharStatBar>();
    bar->ImgHpBar = MakeBar("HpBar", root, {0, 40}, {110, 16}, Color(0.3f, 0.9f, 0.45f));
    // Makes one timer bar and sets both of its handles: the fill, whose amount changes, and the
    // whole bar, which is shown and hidden. Each starts hidden.
    const auto timer = [&](const char* name, float y, Color c, engine::Handle<engine::GameObject>& go,
                           engine::Handle<SlicedFilledImage>& fill) {
        SlicedFilledImage* image = MakeBar(name, root, {0, y}, {110, 8}, c);
        fill = image;
        // The parent is the back made by MakeBar; switching off the fill alone would leave an
        // empty dark bar on show.
        go = &image->GetTransform().Parent()->GetGameObject();
        go.Get()->SetActive(false);
    };
    // The timers are 8 high and 10 apart, which leaves gaps of 2. The top one ends at 32, just
    // where the hit-point bar begins (40 less half of 16).
    timer("UnbeatableBar", 28, Color(1.0f, 0.85f, 0.3f), bar->GoUnbeatableBar, bar->ImgUnbeatableBar);
    timer("BlackOutBar", 18, Color(0.6f, 0.45f, 1.0f), bar->GoBlackOutBar, bar->ImgBlackOutBar);
    timer("RecoveryBar", 8, Color(0.4f, 1.0f, 0.8f), bar->GoRecoveryBar, bar->ImgRecoveryBar);
    RectTransform* pips = RectTransform::Create("SkillCountGroup", root);
    pips->SetSizeDelta({110, 14});
    pips->SetAnchoredPosition({0, 58});
    auto* row = pips->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    row->CellSize = {14, 14};
    row->Spacing = {4, 0};
    row->ChildAlignment = engine::TextAnchor::MiddleCenter;
    // One row, centred, so pips are added sideways. Six fit into the width of 110 (6 x 14 + 5 x 4
    // = 104); a seventh would need 122 and stick out.
    row->ConstraintMode = engine::GridLayoutGroup::Constraint::FixedRowCount;
    row->ConstraintCount = 1;
    pips->GetGameObject().SetActive(false);
    bar->GoSkillCountGroup = &pips->GetGameObject();
    return bar;
}

// A dark screen with its word, shown while a floor is being built.
GameObject* MakeLoadingDisplay(RectTransform* parent) {
    RectTransform* panel = Stretched("LoadingUI", parent);
    // Fully opaque, so nothing of the half-built floor shows through.
    panel->GetGameObject().AddComponent<engine::Image>()->SetColor(Color(0.03f, 0.03f, 0.05f, 1.0f));
    RectTransform* label = RectTransform::Create("Label", panel);
    label->SetSizeDelta({600, 80});
    auto* text = label->GetGameObject().AddComponent<engine::Text>();
    text->SetText("LOADING");
    text->SetFontSize(44);
    text->SetBold(true);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(Color(0.85f, 0.88f, 0.95f));
    text->RaycastTarget = false;
    panel->GetGameObject().SetActive(false);
    return &panel->GetGameObject();
}

// The room of a supply stop: a floor to stand on around the agent's start there, with a few crates.
GameObject* MakeSupplyRoom(engine::Transform* map) {
    GameObject* room = LookKit::Node("SupplyRoom", map);
    // The slab is 0.2 thick and centred at -0.1, so its top lies at height 0. It reaches from -6.5
    // to 3.5 in x and z.
    GameObject* floor = LookKit::Shape(engine::PrimitiveType::Cube, "Floor", &room->GetTransform(),
                                       {-1.5f, -0.1f, -1.5f}, {10.0f, 0.2f, 10.0f}, LookKit::Palette::Floor);
    // The layer makes the slab count as ground for rays and contacts, as the ground tiles do; the
    // collider gives them something to hit.
    floor->SetLayer(GameLayers::Ground);
    floor->AddComponent<engine::BoxCollider>();
    // The crates are 0.8 high and centred at 0.4, so they stand on the slab's top.
    for (const Vector3 at :
         {Vector3(-4.6f, 0.4f, 0.4f), Vector3(-3.7f, 0.4f, 0.9f), Vector3(2.0f, 0.4f, 0.5f)})
        LookKit::Shape(engine::PrimitiveType::Cube, "Crate", &room->GetTransform(), at, {0.8f, 0.8f, 0.8f},
                       LookKit::Palette::Gold);
    // Built once with the map and kept switched off; the map unit holds it for when it is needed.
    room->SetActive(false);
    return room;
}

// The won stage's firework: bursts of gold in front of the game camera, in the band between the top bar
// and the result popup.
engine::ParticleSystem* MakeFirework(engine::Camera& camera) {
    // Parented to the camera, so the effect keeps its place on the screen however the view moves.
    GameObject* go = LookKit::Node("FxFirework", &camera.GetTransform(), {0.0f, 10.0f, 9.0f});
    engine::ParticleSystem* fx = LookKit::Burst(*go, LookKit::Palette::Gold, 50, 3.5f, 0.3f, 1.0f);
    fx->Loop = true;
    // Shorter than the particles' lifetime of 1.0, so a new burst starts before the last one has
    // faded.
    fx->Duration = 0.8f;
    go->SetActive(false);
    return fx;
}

} // namespace

// Needs a current engine, since the services part at the end reads its application info. The
// result holds handles to the scene's objects rather than owning them; only Services is kept by
// value.
GameScene GameScene::Build(const GameSceneOptions& options) {
    GameScene scene;
    // First, so that names and collision rules are in place before any object is put on a layer.
    GameLayers::Register();

    auto save = std::make_shared<engine::SaveStore>(options.DataFolder);
    // Handed over before the data manager is created, so the store is there when the component
    // wakes. The local services get the same store, not a second one on the same folder.
    GameDataManager::SetSaveStore(save);
    auto* data = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    // The sound manager, the map and the HUD don't exist yet; this works because the hooks look
    // them up when they are called.
    BindGameDataHooks(data->Hooks);
    scene.Data = data;
    scene.Services = LocalServices::Install(options.DataFolder, save);

    engine::Camera* main = MakeMainCamera();
    scene.MainCamera = main;
    scene.CameraManager = main->GetComponent<GameCameraManager>();

    GameObject* sun = GameObject::Create("Directional Light");
    sun->GetTransform().SetEulerAngles({55.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(1.0f);

    // The floor's root: every pooled unit and the agent are parented under it.
    auto* map = GameObject::Create("Map")->AddComponent<MapUnit>();
    map->TransStartPoint = &GameObject::Create("StartPoint", &map->GetTransform())->GetTransform();
    map->GoSupply = MakeSupplyRoom(&map->GetTransform());
    scene.Map = map;
    auto* resources = GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    // Both bundles must be filled before the HUD is built further down, because it copies its
    // currency icons out of the second one.
    resources->ResPrefabBundle = ContentBundles::MakePrefabBundle();
    resources->ResUITexBundle = ContentBundles::MakeUITexBundle();
    FloorLayoutLoader::LoadInto(*resources, options.FloorFolder.empty() ? FloorLayoutLoader::DefaultFolder()
                                                                        : options.FloorFolder);
    scene.Resources = resources;

    GameSoundManager::CreateWithSynthesisedSounds();

    engine::Camera* uiCam = MakeUICamera();
    scene.UICamera = uiCam;
    RectTransform* canvas = MakeCanvas();
    RectTransform* inGame = Stretched("InGameUI", canvas);
    scene.JoyStick = MakeJoystick(inGame);
    CharStatBar* statBar = MakeStatBar(inGame);
    GameObject* loading = MakeLoadingDisplay(canvas);
    auto* hud = GameUIManager::Instance();
    hud->UICam = uiCam;
    // The main camera, not the screen's: the brightness filter belongs to the view of the world.
    hud->FilterBrightness = main;
    hud->JoyStick = scene.JoyStick;
    hud->GoInGameUI = &inGame->GetGameObject();
    hud->GoLoadingUI = loading;
    hud->PlayerStatInfo = statBar;
    hud->FxFirework = MakeFirework(*main);
    HudTemplates::Build(*hud, *canvas, *inGame, resources->ResUITexBundle);
    MenuScreens::Build(*canvas, *hud);
    // The result, the fly-ins, the popups and the input block stay over the menus.
    HudTemplates::RaiseOverlays(*hud);
    scene.Hud = hud;

    const engine::ApplicationInfo& app = engine::Engine::Instance().GetApplication();
    const std::filesystem::path secrets = engine::SecretSettings::DefaultFile(app.ProductName);
    // The loader asks the given function for secret values by setting name and environment name.
    // The file's path is captured by value, so the function doesn't depend on this scope.
    std::shared_ptr<Orvane::GameSetting> setting = Orvane::GameSetting::LoadFromFile(
        STEALTH_GAME_SETTING_FILE, [secrets](std::string_view name, std::string_view env) {
            return engine::SecretSettings::Read(name, env, secrets);
        });
    AddConfigured<Orvane::AdsManager>("Orvane.AdsManager", [&](Orvane::AdsManager& ads) {
        ads.kGameSetting = setting;
        ads.kIsInterstitialActive = true;
        ads.kIsRewardVideoActive = true;
    });
    // From the first day: three sub-stages without, then one every third request.
    AddConfigured<VelmoraInterstitialAdsController>("InterstitialAdsController",
                                                    [](VelmoraInterstitialAdsController& rules) {
                                                        rules.ProjectKey = "shadowrun";
                                                        rules.DataList = {{1, 3, 3, 0.0f}};
                                                    });
    GameObject::Create("GameAdsHelper")->AddComponent<GameAdsHelper>();

    // Last: it finds the main camera's controller when created, and starts the run on the first frame.
    scene.Main = GameObject::Create("GameMainManager")->AddComponent<GameMainManager>();
    return scene;
}
