// Every template drawn once, from above, on a headless screen: one of each kind laid out in rows.
#include "../HeadlessRun.h"

#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "game/content/ContentBundles.h"
#include "game/level_objects/BaseCamUnit.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/stage/LaserTrapData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector3;

// Six columns at this spacing put the cell centres at x from -6.5 to 6.5, symmetric about the
// camera.
constexpr int Columns = 6;
constexpr float Spacing = 2.6f;

// Where a named template was laid. Tests look the cell up by name, so they do not depend on how
// many templates come before it.
struct Placed {
    std::string Name;
    Vector3 At;
};

// SetUp does all the drawing: it lays out the templates, adjusts some, runs the engine and
// captures one image. The tests only read pixels from that image.
class TemplateLooks : public HeadlessRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartScreen());

        engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camera = camGo->AddComponent<engine::Camera>();
        // An orthographic view from straight above keeps a point at the same pixel whatever its
        // height, so a sample offset in y stays over the same spot of its cell.
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(15.0f);
        camera->SetBackgroundColor(Color(0.05f, 0.05f, 0.07f));
        camGo->GetTransform().SetPosition(Vector3(0, 40, 0));
        camGo->GetTransform().SetEulerAngles(Vector3(90, 0, 0));

        const ResourcePrefabBundle bundle = ContentBundles::MakePrefabBundle();
        // Puts the next template into the next free cell, filling rows from the left. Item 7 lands
        // in column 1 of row 1: x = (1 - 2.5) * 2.6 = -3.9 and z = 12 - 2.86 = 9.14. The assertion
        // leaves only this lambda, before either push, so the two lists stay in step.
        const auto lay = [&](const std::string& name, const ObjectTemplate& t) {
            const int i = static_cast<int>(placed.size());
            const Vector3 at((static_cast<float>(i % Columns) - (Columns - 1) * 0.5f) * Spacing, 0,
                             12.0f - static_cast<float>(i / Columns) * Spacing * 1.1f);
            engine::GameObject* go = t.Instantiate();
            ASSERT_NE(go, nullptr) << name;
            go->GetTransform().SetPosition(at);
            placed.push_back({name, at});
            objects.push_back(go);
        };
        // Names count from 1, so "Door2" is the entry at index 1 of its list.
        const auto layList = [&](const std::string& name, const std::vector<ObjectTemplate>& list) {
            for (size_t i = 0; i < list.size(); ++i)
                lay(name + std::to_string(i + 1), list[i]);
        };
        layList("Ground", bundle.GoResGroundList);
        layList("Wall", bundle.GoResWallList);
        layList("Door", bundle.GoResDoorList);
        layList("DoorButton", bundle.GoResDoorButtonList);
        lay("Glass", bundle.GoResGlassWall);
        lay("ElecTrap", bundle.GoResElecTrap);
        lay("LaserTrap", bundle.GoResLaserTrap);
        lay("Buzzer", bundle.GoResBuzzer);
        lay("DropGold", bundle.GoResDropGold);
        lay("DropGoldBundle", bundle.GoResDropGoldBundle);
        lay("SecureCam", bundle.GoResSecureCam);
        lay("Turret", bundle.GoResTurret);
        layList("CrashProp", bundle.GoResCrashPropList);
        layList("Prop", bundle.GoResPropList);
        layList("BombBarrel", bundle.GoResBombBarrelList);
        layList("Light", bundle.GoResLightList);
        layList("Player", bundle.GoResPlayerList);
        layList("Enemy", bundle.GoResEnemyList);
        layList("Boss", bundle.GoResBossList);
        layList("Bullet", bundle.GoResBulletList);
        // The effects go by their template's own name, as they have no list to be numbered from.
        for (const ObjectTemplate* fx :
             {&bundle.GoResFxHit, &bundle.GoResFxExplosion, &bundle.GoResFxTurret,
              &bundle.GoResFxBrokenShieldLv1, &bundle.GoResFxBrokenShieldLv2, &bundle.GoResFxPlayerEnding})
            lay(fx->Name(), *fx);

        // Pieces laid flat or shrunk to their cell, as their records would.
        for (size_t i = 0; i < placed.size(); ++i) {
            engine::Transform& t = objects[i]->GetTransform();
            if (placed[i].Name.starts_with("Ground")) {
                t.SetEulerAngles(Vector3(90, 0, 0));
                t.SetLocalScale(Vector3(2.2f, 2.2f, 1));
            } else if (placed[i].Name.starts_with("Wall")) {
                t.SetLocalScale(Vector3(2.2f, 2, 0.5f));
            } else if (placed[i].Name == "LaserTrap") {
                // The emitter held over its own cell.
                const LaserTrapData record(placed[i].At, Vector3::Zero(), Vector3::One(), placed[i].At,
                                           placed[i].At, 3);
                objects[i]->GetComponent<LaserTrapUnit>()->Init(&record);
            } else if (auto* fx = objects[i]->GetComponent<engine::ParticleSystem>()) {
                // Looping at a steady rate keeps the effect emitting until the capture, where a
                // short burst could be over already.
                fx->Loop = true;
                fx->RateOverTime = 40;
                fx->Play(true);
            }
        }
        // The engine has to run after the changes above, or the captured picture would not show
        // them.
        platform->Run(*engine, 20);
        image = platform->Capture();
        // The file is there for a person to look at; the checks read the image in memory. Without
        // the variable it goes to the system's temporary folder.
        const char* dir = std::getenv("STEALTH_SCREENSHOT_DIR");
        const std::filesystem::path png =
            std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
            "template_looks.png";
        image.WritePng(png.string());
    }
    // An unknown name is recorded as a failure and the origin returned, so the test goes on. A
    // fatal assertion could not be used in a function that returns a value.
    Vector3 Of(const std::string& name) const {
        for (const Placed& p : placed)
            if (p.Name == name) return p.At;
        ADD_FAILURE() << "nothing laid out as " << name;
        return Vector3::Zero();
    }
    // The drawn pixel of a world point.
    Color32 PixelAt(Vector3 world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        // Screen y grows upwards while image rows grow downwards, hence the flip: in an image 1280
        // high, y = 0 is row 1279.
        return image.At(static_cast<int>(s.x), image.Height - 1 - static_cast<int>(s.y));
    }
    // The largest difference over red, green and blue, with alpha left out: channels off by 2, 0
    // and 5 give 5. The bytes are subtracted as ints, so a negative difference does not wrap.
    static int Distance(Color32 a, Color b) {
        const Color32 c = b.ToBytes();
        return std::max({std::abs(a.r - c.r), std::abs(a.g - c.g), std::abs(a.b - c.b)});
    }

    engine::Camera* camera = nullptr;
    std::vector<Placed> placed;
    // Runs parallel to `placed`: the same index means the same piece in both.
    std::vector<engine::GameObject*> objects;
    engine::FrameImage image;
};

TEST_F(TemplateLooks, EachKindShowsItsOwnColourFromAbove) {
    ASSERT_EQ(image.Width, 720);
    ASSERT_EQ(image.Height, 1280);
    // Glowing parts show their exact colour.
    EXPECT_LE(Distance(PixelAt(Of("DoorButton1") + Vector3(0, 0.2f, 0)), Color(0.20f, 0.85f, 0.35f)), 2);
    EXPECT_LE(Distance(PixelAt(Of("DoorButton3") + Vector3(0, 0.2f, 0)), Color(0.95f, 0.20f, 0.20f)), 2);
    EXPECT_LE(Distance(PixelAt(Of("Door2") + Vector3(-0.5f, 2.1f, 0)), Color(0.20f, 0.45f, 1.00f)), 2);
    EXPECT_LE(Distance(PixelAt(Of("DropGold") + Vector3(0.22f, 0.4f, 0)), Color(1.00f, 0.78f, 0.10f)), 2);
    EXPECT_LE(Distance(PixelAt(Of("LaserTrap") + Vector3(0, 1.0f, 0)), Color(1.00f, 0.10f, 0.30f)), 2);
    // Lit bodies: the agent's side cool, the enemies warm, the floor grey.
    const Color32 player = PixelAt(Of("Player1") + Vector3(0, 1.0f, -0.3f));
    // Lighting changes the exact shade, so lit bodies are checked by which channel leads, and by
    // how much.
    EXPECT_GT(player.b, player.r + 60);
    const Color32 enemy = PixelAt(Of("Enemy1") + Vector3(0, 1.0f, -0.3f));
    EXPECT_GT(enemy.r, enemy.b + 60);
    const Color32 ground = PixelAt(Of("Ground1"));
    EXPECT_LE(std::max({ground.r, ground.g, ground.b}) - std::min({ground.r, ground.g, ground.b}), 20);
    // The dark background is nearly grey too and would pass the spread check above; this bound
    // makes sure that a floor was drawn.
    EXPECT_GT(ground.r, 40);
    // The boss stands larger than an enemy: its body still covers a point beyond an enemy's reach.
    EXPECT_GT(PixelAt(Of("Boss1") + Vector3(0.5f, 1.0f, 0)).r, 100);
    // The same offset beside an enemy shows the bare background, so the colour must match the one
    // set on the camera in SetUp.
    EXPECT_LE(Distance(PixelAt(Of("Enemy1") + Vector3(0.5f, 1.0f, 0)), Color(0.05f, 0.05f, 0.07f)), 2);
}

} // namespace
