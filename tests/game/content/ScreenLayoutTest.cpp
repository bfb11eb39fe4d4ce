// Every screen of the game laid out headless and read as a player would: no text spills out of its box,
// covers another or shows nothing or a key, every icon has its picture, and in play the HUD keeps to
// the screen's margins. Each screen is written as a PNG into the folder the log names.
#include "SceneRun.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LayerMask.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAdNetworkPanel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameScene.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::Vector2;

// Screen pixels from the bottom left; the canvas is the 720 x 1280 screen.
struct Box {
    float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Contains(const Box& o, float slack = 1.0f) const {
        return o.X0 >= X0 - slack && o.X1 <= X1 + slack && o.Y0 >= Y0 - slack && o.Y1 <= Y1 + slack;
    }
    Box Inset(float dx, float dy) const { return {X0 + dx, Y0 + dy, X1 - dx, Y1 - dy}; }
    bool Overlaps(const Box& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
    float Width() const { return X1 - X0; }
    float Height() const { return Y1 - Y0; }
};

constexpr float ScreenW = 720, ScreenH = 1280;
// The HUD's bands: play is framed between them.
constexpr float TopMargin = 210, BottomMargin = 220;

// Where a local rect of a rect transform lands on the screen (the UI is never turned).
Box OnScreen(const engine::RectTransform& rt, const engine::Rect& local) {
    const auto c = rt.GetWorldCorners();
    const engine::Rect r = rt.GetRect();
    const float sx = r.Width > 0 ? (c[2].x - c[0].x) / r.Width : 0;
    const float sy = r.Height > 0 ? (c[2].y - c[0].y) / r.Height : 0;
    const float x = c[0].x + (local.x - r.x) * sx, y = c[0].y + (local.y - r.y) * sy;
    return {x, y, x + local.Width * sx, y + local.Height * sy};
}
Box OnScreen(const engine::RectTransform& rt) {
    return OnScreen(rt, rt.GetRect());
}

struct Drawn {
    const engine::Graphic* G = nullptr;
    const engine::RectTransform* Rt = nullptr;
    Box Area;
    float Alpha = 0;
    std::string Path;
};

// The visible graphics of the open canvases, in the order they are drawn.
class Layout {
public:
    explicit Layout(const std::vector<engine::RectTransform*>& roots) {
        for (engine::RectTransform* root : roots)
            if (root && root->GetGameObject().ActiveInHierarchy()) Walk(root->GetTransform(), "");
    }
    const std::vector<Drawn>& Items() const { return items_; }

    // A graphic drawn later, nearly opaque, that hides the whole box.
    bool Hidden(size_t index, const Box& box) const {
        for (size_t j = index + 1; j < items_.size(); ++j) {
            const Drawn& d = items_[j];
            if (dynamic_cast<const engine::Image*>(d.G) && d.Alpha >= 0.99f && d.Area.Contains(box, 0.0f))
                return true;
        }
        return false;
    }

private:
    void Walk(const engine::Transform& t, const std::string& parent) {
        const engine::GameObject& go = t.GetGameObject();
        if (!go.ActiveSelf()) return;
        const engine::Vector3 scale = t.LossyScale();
        if (std::abs(scale.x) < 0.05f || std::abs(scale.y) < 0.05f) return;
        const std::string path = parent + "/" + go.Name();
        const auto* rt = go.GetComponent<engine::RectTransform>();
        for (const engine::Graphic* g : go.GetComponents<engine::Graphic>()) {
            if (!rt || !g->Enabled()) continue;
            const float alpha = g->GetColor().a * engine::CanvasGroup::GroupAlpha(go);
            if (alpha < 0.05f) continue;
            items_.push_back({g, rt, OnScreen(*rt), alpha, path});
        }
        for (int i = 0; i < t.ChildCount(); ++i)
            Walk(*t.GetChild(i), path);
    }
    std::vector<Drawn> items_;
};

// A text of the same style, to measure pieces of another.
engine::Text& Probe(const engine::Text& like) {
    static engine::Handle<engine::Text> probe;
    if (!probe) {
        engine::GameObject* go = engine::GameObject::Create("TextProbe");
        go->SetActive(false);
        probe = go->AddComponent<engine::Text>();
    }
    probe->SetFontSize(like.FontSize());
    probe->SetBold(like.Style().Bold);
    probe->SetFont(like.Font());
    probe->SetLineSpacing(like.Style().LineSpacing);
    return *probe;
}

// Lines the drawer would give the text in its box (greedy word wrap), and whether a word is too wide.
struct Wrapped {
    int Lines = 0;
    bool WordTooWide = false;
};
Wrapped Wrap(const engine::Text& text, float width) {
    engine::Text& probe = Probe(text);
    Wrapped out;
    std::string rest = text.GetText();
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = std::min(rest.find('\n', start), rest.size());
        const std::string para = rest.substr(start, end - start);
        std::string line;
        size_t i = 0;
        int lines = 1;
        while (i < para.size()) {
            size_t j = para.find(' ', i);
            if (j == std::string::npos) j = para.size();
            const std::string word = para.substr(i, j - i);
            probe.SetText(word);
            if (probe.Measure().x > width + 1.0f) out.WordTooWide = true;
            const std::string joined = line.empty() ? word : line + " " + word;
            probe.SetText(joined);
            if (!line.empty() && probe.Measure().x > width + 1.0f) {
                ++lines;
                line = word;
            } else {
                line = joined;
            }
            i = j + 1;
        }
        out.Lines += lines;
        start = end + 1;
    }
    return out;
}

class ScreenLayoutTest : public SceneRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartScreen());
        BuildScene();
        hud = scene.Hud.Get();
        data = scene.Data.Get();
        // Only the screens looked at are drawn.
        drawer_ = engine->FindSystem<engine::FrameDrawer>();
        drawer_->SetDrawEachFrame(false);
        folder_ = std::filesystem::current_path() / "screen_layout";
        std::filesystem::create_directories(folder_);
    }

    // The screen drawn and saved, then read: every fault found is a failure naming the screen.
    void Check(const std::string& screen, bool inPlay = false) {
        SCOPED_TRACE(screen);
        Frames(1);
        drawer_->DrawFrame();
        const std::filesystem::path file = folder_ / (screen + ".png");
        platform->SaveScreenshot(file.string());
        std::cout << "[screen] " << file.string() << "\n";

        std::vector<engine::RectTransform*> roots;
        for (engine::Canvas* canvas : engine->FindObjectsOfType<engine::Canvas>())
            if (auto* rt = canvas->GetGameObject().GetComponent<engine::RectTransform>();
                rt && !canvas->GetTransform().Parent())
                roots.push_back(rt);
        std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) {
            return a->GetGameObject().template GetComponent<engine::Canvas>()->SortingOrder <
                   b->GetGameObject().template GetComponent<engine::Canvas>()->SortingOrder;
        });
        const Layout layout(roots);
        const std::regex id("[A-Za-z0-9]+_[A-Za-z0-9_]+|\\{[0-9]\\}");
        struct Shown {
            const engine::Text* T;
            Box Block;
            std::string Path;
        };
        std::vector<Shown> texts;
        for (size_t i = 0; i < layout.Items().size(); ++i) {
            const Drawn& d = layout.Items()[i];
            if (const auto* img = dynamic_cast<const engine::Image*>(d.G)) {
                if (!img->OverrideSprite() && !layout.Hidden(i, d.Area.Inset(2, 2)))
                    ADD_FAILURE() << "an image without its picture: " << d.Path;
                continue;
            }
            const auto* text = dynamic_cast<const engine::Text*>(d.G);
            if (!text) continue;
            const engine::Rect r = text->GetPixelAdjustedRect();
            const bool wraps = text->HorizontalOverflow == engine::Text::HorizontalWrapMode::Wrap;
            const Wrapped w = Wrap(*text, wraps ? r.Width : 1e6f);
            Probe(*text).SetText("Ag");
            const float lineH = Probe(*text).Measure().y;
            Box block = OnScreen(*d.Rt, text->TextBlockRect());
            if (wraps && block.Width() > d.Area.Width()) {
                // Wrapped, the block is as wide as the box and as tall as its lines.
                const float h =
                    lineH * static_cast<float>(w.Lines) * d.Area.Height() / std::max(r.Height, 1.0f);
                const float top = text->Alignment() == engine::TextAnchor::UpperLeft
                                      ? d.Area.Y1
                                      : (block.Y0 + block.Y1 + h) * 0.5f;
                block = {d.Area.X0, top - h, d.Area.X1, top};
            }
            if (!Box{0, 0, ScreenW, ScreenH}.Overlaps(block)) continue;
            if (layout.Hidden(i, d.Area.Overlaps(block) ? block.Inset(2, 4) : d.Area)) continue;
            if (text->GetText().empty()) {
                // An empty line on its own draws nothing; on a plate or a button it is a hole.
                const engine::Transform* parent = d.Rt->GetTransform().Parent();
                const auto* plate = parent ? parent->GetGameObject().GetComponent<engine::Image>() : nullptr;
                if (plate && plate->Enabled() && plate->GetColor().a > 0.05f)
                    ADD_FAILURE() << "an empty text: " << d.Path;
                continue;
            }
            if (std::regex_search(text->GetText(), id))
                ADD_FAILURE() << "a key for a text: \"" << text->GetText() << "\" at " << d.Path;
            if (w.WordTooWide || (!wraps && text->Measure().x > r.Width + 1.0f) ||
                lineH * static_cast<float>(w.Lines) > r.Height + lineH * 0.25f)
                ADD_FAILURE() << "\"" << text->GetText() << "\" does not fit its box (" << r.Width << " x "
                              << r.Height << ") at " << d.Path;
            const Box glyphs = Box{block.X0, block.Y0, block.X1, block.Y1}.Inset(0, lineH * 0.15f);
            if (glyphs.X0 < -1 || glyphs.X1 > ScreenW + 1 || glyphs.Y0 < -1 || glyphs.Y1 > ScreenH + 1)
                ADD_FAILURE() << "\"" << text->GetText() << "\" runs off the screen at " << d.Path;
            for (const Shown& other : texts)
                if (other.Block.Overlaps(glyphs))
                    ADD_FAILURE() << "\"" << text->GetText() << "\" (" << d.Path << ") lies over \""
                                  << other.T->GetText() << "\" (" << other.Path << ")";
            texts.push_back({text, glyphs, d.Path});
        }
        if (!inPlay) return;
        // The HUD's frames keep to the bands above and below the play.
        for (const Drawn& d : layout.Items()) {
            const Box& a = d.Area;
            if (!IsHudFrame(d.Rt->GetGameObject()) || !Box{0, 0, ScreenW, ScreenH}.Overlaps(a)) continue;
            if (a.Y0 < ScreenH - TopMargin - 1 && a.Y1 > BottomMargin + 1 && a.X1 > 0 && a.X0 < ScreenW)
                ADD_FAILURE() << "a HUD frame over the play: " << d.Path << " spans y " << a.Y0 << " to "
                              << a.Y1;
        }
    }

    bool IsHudFrame(const engine::GameObject& go) const {
        const engine::Transform& t = go.GetTransform();
        for (engine::GameObject* frame :
             {hud->EnemyCntInfo ? &hud->EnemyCntInfo->GetGameObject() : nullptr,
              hud->BossHpInfo ? &hud->BossHpInfo->GetGameObject() : nullptr,
              hud->InGameStageInfo ? &hud->InGameStageInfo->GetGameObject() : nullptr, hud->GoKillAlert.Get(),
              hud->GoCommonUI.Get(), hud->GoReadyStateBtns.Get()})
            if (frame && (&t == &frame->GetTransform() || t.IsChildOf(frame->GetTransform()))) return true;
        return false;
    }

    // Where a ground point shows in the last drawn frame, or false outside the play between the bands.
    bool OnPlay(engine::Vector3 world, int& x, int& y) const {
        const engine::Vector3 p = scene.MainCamera.Get()->WorldToScreenPoint(world);
        if (p.z <= 0 || p.x < 2 || p.x > ScreenW - 2 || p.y < BottomMargin || p.y > ScreenH - TopMargin)
            return false;
        x = static_cast<int>(p.x);
        y = static_cast<int>(ScreenH) - 1 - static_cast<int>(p.y);
        return true;
    }
    engine::FrameImage Draw(const std::string& screen) {
        drawer_->DrawFrame();
        const std::filesystem::path file = folder_ / (screen + ".png");
        platform->SaveScreenshot(file.string());
        std::cout << "[screen] " << file.string() << "\n";
        return platform->Capture();
    }
    // A cone on the screen: a point inside it against the floor just behind its unit, and the floor
    // past a wall that cut one of its rays. False when the cone shows neither.
    struct ConeSight {
        engine::Color32 Inside, Floor, PastWall;
        bool HasWall = false;
    };
    bool ReadCone(const engine::FrameImage& frame, const BaseVisionCone& cone, ConeSight& out) const {
        const auto* renderer = cone.GetGameObject().GetComponent<engine::MeshRenderer>();
        const auto* filter = cone.GetGameObject().GetComponent<engine::MeshFilter>();
        if (!renderer || !renderer->IsActiveAndEnabled() || !filter || !filter->SharedMesh()) return false;
        const std::vector<engine::Vector3>& v = filter->SharedMesh()->Vertices();
        if (v.size() < 3) return false;
        const engine::Transform& t = cone.GetTransform();
        const engine::Vector3 apex = t.TransformPoint(v[0]);
        const engine::Vector3 mid = t.TransformPoint(v[v.size() / 2]);
        const engine::Vector3 ahead = mid - apex;
        if (ahead.Magnitude() < 1.5f) return false;
        int x = 0, y = 0, fx = 0, fy = 0;
        if (!OnPlay(apex + ahead * 0.6f, x, y) || !OnPlay(apex - ahead.Normalized() * 1.2f, fx, fy))
            return false;
        out.Inside = frame.At(x, y);
        out.Floor = frame.At(fx, fy);
        float full = 0;
        for (size_t i = 1; i < v.size(); ++i)
            full = std::max(full, v[i].Magnitude());
        for (size_t i = 1; i < v.size() && !out.HasWall; ++i) {
            const float len = v[i].Magnitude();
            if (len > full - 0.5f || len < 1.0f) continue;
            const engine::Vector3 end = t.TransformPoint(v[i]);
            const engine::Vector3 dir = (end - apex).Normalized();
            // Only a wall or a door: past a crate lies its own wood.
            if (!engine::Physics::RaycastAny(
                    apex, dir, len + 0.05f, engine::LayerMask::GetMask({"Wall", "ButtonDoor", "FinishDoor"})))
                continue;
            int px = 0, py = 0;
            // Past a wall's thickness.
            if (OnPlay(end + dir * 0.8f, px, py)) {
                out.PastWall = frame.At(px, py);
                out.HasWall = true;
            }
        }
        return true;
    }
    static bool Warm(engine::Color32 c) { return c.r > c.b + 60; }
    static int Diff(engine::Color32 a, engine::Color32 b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }

    // Stage 1's boss floor, its start button pressed: the camera on the boss.
    void StartBossIntro() {
        data->SetCurrSubStage(4);
        scene.Main.Get()->OnSubStageStart();
        Frames(40);
        CloseLobbyMenus();
        scene.Map.Get()->OnPushDoorButton(DoorType::Green);
        Frames(150);
    }

    void Tap(Vector2 at) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    static Vector2 Centre(const engine::GameObject& go) {
        const Box b = OnScreen(*go.GetComponent<engine::RectTransform>());
        return {(b.X0 + b.X1) * 0.5f, (b.Y0 + b.Y1) * 0.5f};
    }

    GameUIManager* hud = nullptr;
    GameDataManager* data = nullptr;

private:
    std::filesystem::path folder_;
    engine::FrameDrawer* drawer_ = nullptr;
};

TEST_F(ScreenLayoutTest, EveryScreenReadsWhole) {
    data->SetGold(1250);
    Frames(60);
    // A stage's start: the character panel, an agent for sale, then the weapon choice under it.
    ASSERT_TRUE(hud->GoCharacterUI() && hud->GoCharacterUI()->ActiveSelf());
    Check("character_panel");
    CharacterPanel& panel = *hud->PnCharacter.Get();
    panel.OnClickNext();
    Frames(20);
    Check("character_panel_for_sale");
    panel.OnContentsPanelControl(true);
    Frames(40);
    Check("character_panel_skill");
    panel.OnContentsPanelControl(false);
    Frames(40);
    panel.OnClickPrev();
    Frames(5);
    panel.OnClickSelect();
    Frames(150);
    Check("weapon_choice");

    // The weapon choice's free offer: the local advertisement.
    scene.Services.AdNetwork->ShowRewarded("Rewarded_Android");
    Frames(30);
    Check("advertisement");
    Frames(400);
    scene.Services.AdNetwork->PressClose();
    Frames(30);

    hud->OnClickGoodShopControl(true);
    Frames(60);
    Check("shop");
    hud->OnClickGoodShopControl(false);
    hud->PnSupply->GetGameObject().SetActive(false);
    Frames(30);
    Check("lobby");

    hud->OnClickSetting();
    Frames(30);
    Check("settings");
    hud->OnClickCloseSetting();
    Frames(30);
    hud->GoExitAlertUI->SetActive(true);
    Frames(30);
    Check("exit_alert");
    hud->OnClickExitAlertNo();
    Frames(30);

    // Play on floor 1: every frame of the HUD at once.
    GameMainManager& main = *scene.Main.Get();
    main.OnOpenStartDoor();
    Frames(40);
    hud->GoKillAlert->SetActive(true);
    hud->TxtKillAlert->SetText("TRIPLE KILL!");
    Check("play_floor1", true);
    Frames(200);
    Check("play_floor1_map_folded", true);

    hud->OnResultGame(false);
    Frames(200);
    Check("result_failed");
    hud->GoResultUI->SetActive(false);

    // The supply stop after the second floor.
    data->SetCurrSubStage(3);
    main.OnSubStageStart();
    Frames(150);
    ASSERT_TRUE(hud->PnSupply->IsSupply());
    Check("supply_stop");
    hud->PnSupply->GetGameObject().SetActive(false);

    // The boss floor: its intro, then play with the boss's gauge.
    StartBossIntro();
    Check("boss_intro");
    Frames(250);
    hud->GoKillAlert->SetActive(true);
    Check("play_boss", true);

    hud->OnResultGame(true);
    Frames(300);
    Check("result_won");
}

} // namespace

namespace {

// Floor 1 in play, then the boss's intro: a cone reads as a warm light on the grey floor, and the floor
// past a wall that cut one of its rays, where that lies in the play, shows none of it.
TEST_F(ScreenLayoutTest, ConesStandOutFromTheFloorAndStopAtTheWall) {
    Frames(30);
    CloseLobbyMenus();
    GameMainManager& main = *scene.Main.Get();
    main.OnOpenStartDoor();
    Frames(120);
    bool seen = false, wallSeen = false;
    for (int frame = 0; frame < 600 && !(seen && wallSeen); frame += 10) {
        Frames(10);
        for (const auto& unit : scene.Map.Get()->CurrEnemyUnitList) {
            EnemyUnit* enemy = unit.Get();
            if (!enemy || !enemy->CurrVisionCone) continue;
            const engine::FrameImage image = Draw("cone_floor1");
            ConeSight sight;
            if (!ReadCone(image, *enemy->CurrVisionCone.Get(), sight)) continue;
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            seen = true;
            EXPECT_TRUE(Warm(sight.Inside))
                << int(sight.Inside.r) << "," << int(sight.Inside.g) << "," << int(sight.Inside.b);
            EXPECT_GE(Diff(sight.Inside, sight.Floor), 60);
            if (sight.HasWall) {
                wallSeen = true;
                Draw("cone_floor1_at_wall");
                EXPECT_FALSE(Warm(sight.PastWall))
                    << int(sight.PastWall.r) << "," << int(sight.PastWall.g) << "," << int(sight.PastWall.b);
            }
            break;
        }
    }
    EXPECT_TRUE(seen) << "no cone came into the play";
    if (!wallSeen) std::cout << "[cone] no ray cut by a wall lay in the play on floor 1\n";

    // The boss floor's intro, with the boss's cone.
    StartBossIntro();
    const engine::FrameImage intro = Draw("cone_boss_intro");
    BossUnit* boss = scene.Map.Get()->CurrBoss.Get();
    ASSERT_TRUE(boss && boss->CurrVisionCone);
    ConeSight sight;
    if (ReadCone(intro, *boss->CurrVisionCone.Get(), sight)) {
        EXPECT_TRUE(Warm(sight.Inside));
        EXPECT_GE(Diff(sight.Inside, sight.Floor), 60);
        if (sight.HasWall) {
            EXPECT_FALSE(Warm(sight.PastWall));
        }
    } else {
        std::cout << "[cone] the boss's cone is not in sight during its intro\n";
    }
}

} // namespace

namespace {

// A wall stood across a floor 1 guard's sight, nearer than its reach: the fan's rays end where the
// obstacle ray cast meets the wall, and on the drawn frame the fan's colour lies on the floor before the
// wall and none of it on the floor past it (read against the same frame drawn without the fan, as coins
// and props are warm too).
TEST_F(ScreenLayoutTest, ConeStopsAtAWallInItsWay) {
    Frames(30);
    CloseLobbyMenus();
    scene.Main.Get()->OnOpenStartDoor();
    Frames(120);
    const ObjectTemplate* wallTemplate = ResourceManager::Instance()->ResPrefabBundle.GetWallTemplate(1);
    ASSERT_TRUE(wallTemplate && *wallTemplate);
    const std::uint32_t obstacles = GameConst::GetObstacleLayerMask(false);
    constexpr float Depth = 0.6f;
    const engine::Camera& camera = *scene.MainCamera.Get();
    // A ground point on the play that the camera sees, nothing solid before it.
    const auto inSight = [&](engine::Vector3 p, int& x, int& y) {
        const engine::Vector3 eye = camera.GetTransform().Position();
        const engine::Vector3 to = p - eye;
        return OnPlay(p, x, y) && !engine::Physics::RaycastAny(eye, to.Normalized(), to.Magnitude() - 0.15f);
    };

    for (const float distance : {2.5f, 4.0f}) {
        SCOPED_TRACE(testing::Message() << "wall at " << distance);
        const std::string screen = "cone_stops_at_wall_" + std::to_string(static_cast<int>(distance * 10));
        bool checked = false;
        for (int frame = 0; frame < 900 && !checked; frame += 5) {
            Frames(5);
            for (const auto& unit : scene.Map.Get()->CurrEnemyUnitList) {
                EnemyUnit* enemy = unit.Get();
                BaseVisionCone* cone = enemy ? enemy->CurrVisionCone.Get() : nullptr;
                auto* renderer = cone ? cone->GetGameObject().GetComponent<engine::MeshRenderer>() : nullptr;
                const float reach = enemy && enemy->TableData ? enemy->TableData->VISION_LENGTH : 0.0f;
                if (!renderer || !renderer->IsActiveAndEnabled() || reach < distance + Depth + 1.0f) continue;
                const engine::Transform& t = cone->GetTransform();
                int x = 0, y = 0;
                if (!OnPlay(t.Position(), x, y) || !OnPlay(t.Position() + t.Forward() * reach, x, y))
                    continue;

                engine::GameObject* wall = wallTemplate->Instantiate();
                engine::Transform& wt = wall->GetTransform();
                wt.SetPosition(t.Position() + t.Forward() * (distance + Depth * 0.5f) -
                               engine::Vector3(0, t.Position().y, 0));
                wt.SetEulerAngles({0, t.EulerAngles().y, 0});
                wt.SetLocalScale({8.0f, 2.0f, Depth});
                Frames(1);
                const engine::Vector3 apex = t.Position(), axis = t.Forward();
                engine::RaycastHit hit;
                std::vector<engine::Vector3> before, past;
                // The guard turned, stopped watching or another obstacle came first: another try.
                if (renderer->IsActiveAndEnabled() &&
                    engine::Physics::Raycast(apex, axis, hit, reach, obstacles) &&
                    hit.GetGameObject() == wall) {
                    for (float s = 1.0f; s < hit.Distance - 0.3f; s += 0.3f)
                        if (inSight(apex + axis * s, x, y)) before.push_back(apex + axis * s);
                    for (float s = hit.Distance + Depth + 0.3f; s < reach - 0.3f; s += 0.3f)
                        if (inSight(apex + axis * s, x, y)) past.push_back(apex + axis * s);
                }
                if (before.empty() || past.empty()) {
                    engine->DestroyImmediate(wall);
                    continue;
                }
                checked = true;
                renderer->SetEnabled(false);
                const engine::FrameImage bare = Draw(screen);
                renderer->SetEnabled(true);
                const engine::FrameImage image = Draw(screen);

                // Every ray ends where the obstacle ray cast along it ends.
                const std::vector<engine::Vector3>& v =
                    cone->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh()->Vertices();
                for (size_t i = 1; i < v.size(); ++i) {
                    const engine::Vector3 ray = t.TransformPoint(v[i]) - apex;
                    engine::RaycastHit met;
                    const bool hits = engine::Physics::Raycast(apex, ray.Normalized(), met, reach, obstacles);
                    EXPECT_NEAR(ray.Magnitude(), hits ? met.Distance : reach, 0.02f) << "ray " << i;
                }
                for (const engine::Vector3& p : before) {
                    inSight(p, x, y);
                    const engine::Color32 c = image.At(x, y);
                    EXPECT_TRUE(Warm(c) && Diff(c, bare.At(x, y)) >= 60)
                        << "no fan before the wall at " << (p - apex).Magnitude() << ": " << int(c.r) << ","
                        << int(c.g) << "," << int(c.b);
                }
                for (const engine::Vector3& p : past) {
                    inSight(p, x, y);
                    const engine::Color32 c = image.At(x, y);
                    EXPECT_LT(Diff(c, bare.At(x, y)), 20)
                        << "the fan past the wall at " << (p - apex).Magnitude() << ": " << int(c.r) << ","
                        << int(c.g) << "," << int(c.b);
                }
                EXPECT_NEAR(hit.Distance, distance, 0.3f);
                engine->DestroyImmediate(wall);
                break;
            }
        }
        EXPECT_TRUE(checked) << "no guard's cone lay in the play with a wall and the floor past it in sight";
    }
}

} // namespace
