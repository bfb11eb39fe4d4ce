#include "PlatformFixture.h"

#include "DrawScene.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/SceneDrawer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

int Diff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct DrawSceneTest : PlatformFixture {
    draw_test::DrawScene scene;
    void SetUp() override {
        PlatformFixture::SetUp();
        scene = draw_test::BuildDrawScene();
        Frames(3);
    }
    // Frame pixel (from the top left) of a world point.
    std::array<int, 2> PixelOf(Vector3 world) const {
        const Vector3 s = scene.camera.Get()->WorldToScreenPoint(world);
        return {static_cast<int>(std::floor(s.x)), 1280 - 1 - static_cast<int>(std::floor(s.y))};
    }
    // The screen rectangle (x, y from the top, width, height) of a graphic's rect.
    static SDL_Rect ScreenRect(Graphic& g) {
        const auto corners = g.GetRectTransform()->GetWorldCorners();
        const int left = static_cast<int>(std::lround(corners[0].x)),
                  right = static_cast<int>(std::lround(corners[2].x));
        const int top = static_cast<int>(std::lround(corners[2].y)),
                  bottom = static_cast<int>(std::lround(corners[0].y));
        return {left, 1280 - top, right - left, top - bottom};
    }
};

TEST_F(DrawSceneTest, ConeIsSeenOverTheFloorAheadOfTheUnit) {
    const Vector3 unit = scene.unit.Get()->GetTransform().Position();
    const Vector3 ahead = Vector3(unit.x, 0.03f, unit.z) + scene.coneDirection * (scene.coneLength * 0.6f);
    const auto [x, y] = PixelOf(ahead);
    const Color32 withCone = platform->Capture().At(x, y);

    GameObject* cone = engine->FindGameObject("VisionCone");
    ASSERT_NE(cone, nullptr);
    cone->SetActive(false);
    Frames(1);
    const Color32 floor = platform->Capture().At(x, y);

    const Color c = draw_test::ConeColor;
    auto blend = [&](float cone, uint8_t under) {
        return static_cast<int>(std::lround(cone * 255.0f * c.a + under * (1.0f - c.a)));
    };
    EXPECT_NEAR(withCone.r, blend(c.r, floor.r), 3);
    EXPECT_NEAR(withCone.g, blend(c.g, floor.g), 3);
    EXPECT_NEAR(withCone.b, blend(c.b, floor.b), 3);
    EXPECT_GT(withCone.r, withCone.g + 60);
}

TEST_F(DrawSceneTest, UnitStandsOverItsOwnCone) {
    const Vector3 top = scene.unit.Get()->GetTransform().Position() + Vector3(0, 0.8f, 0);
    const auto [x, y] = PixelOf(top);
    const Color32 p = platform->Capture().At(x, y);
    // The unit is blue; the red cone must not be drawn over it.
    EXPECT_GT(p.b, p.r + 100);
}

TEST_F(DrawSceneTest, ButtonShowsItsColour) {
    const SDL_Rect r = ScreenRect(*scene.buttonImage.Get());
    const FrameImage frame = platform->Capture();
    const Color32 expected = draw_test::ButtonColor.ToBytes();
    // Off the label, away from the rounded corners.
    for (auto [x, y] : {std::pair{r.x + 30, r.y + r.h / 2}, std::pair{r.x + r.w - 30, r.y + r.h / 2}})
        EXPECT_LE(Diff(frame.At(x, y), expected), 1) << x << "," << y;
    // Just outside it, no button colour.
    EXPECT_GT(Diff(frame.At(r.x - 4, r.y + r.h / 2), expected), 40);
}

TEST_F(DrawSceneTest, TitleTextIsDrawnCentredInItsRect) {
    const SDL_Rect r = ScreenRect(*scene.title.Get());
    const FrameImage frame = platform->Capture();
    const Color32 yellow = draw_test::TitleColor.ToBytes();
    int minX = 10000, minY = 10000, maxX = -1, maxY = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 720; ++x)
            if (Diff(frame.At(x, y), yellow) <= 8) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no title pixels";
    EXPECT_GE(minX, r.x);
    EXPECT_LE(maxX, r.x + r.w);
    EXPECT_GE(minY, r.y);
    EXPECT_LE(maxY, r.y + r.h);
    EXPECT_NEAR((minX + maxX) / 2.0, r.x + r.w / 2.0, 4.0);
    EXPECT_NEAR((minY + maxY) / 2.0, r.y + r.h / 2.0, 6.0);
    // Capital letters of a 56-pixel font: about 41 pixels high.
    EXPECT_NEAR(maxY - minY, 41, 5);
    EXPECT_GT(maxX - minX, 300);
}

TEST_F(DrawSceneTest, CanvasGroupAlphaFadesTheButton) {
    auto* group = scene.button.Get()->GetGameObject().AddComponent<CanvasGroup>();
    group->Alpha = 0.0f;
    Frames(1);
    const SDL_Rect r = ScreenRect(*scene.buttonImage.Get());
    EXPECT_GT(Diff(platform->Capture().At(r.x + 30, r.y + r.h / 2), draw_test::ButtonColor.ToBytes()), 40);
}

TEST_F(DrawSceneTest, CameraBrightnessDarkensTheSceneButNotTheCanvas) {
    const Vector3 unit = scene.unit.Get()->GetTransform().Position();
    const auto [x, y] = PixelOf(unit + Vector3(0, 0.8f, 0));
    const SDL_Rect button = ScreenRect(*scene.buttonImage.Get());
    const Color32 lit = platform->Capture().At(x, y);
    for (float b : {0.5f, 0.0f}) {
        scene.camera.Get()->SetBrightness(b);
        Frames(1);
        const FrameImage frame = platform->Capture();
        EXPECT_NEAR(frame.At(x, y).b, std::lround(lit.b * b), 2) << b;
        EXPECT_LE(Diff(frame.At(button.x + 30, button.y + button.h / 2), draw_test::ButtonColor.ToBytes()), 1)
            << b;
    }
}

TEST_F(DrawSceneTest, ClickOnTheButtonThroughSdlEventsRunsItsHandler) {
    const SDL_Rect r = ScreenRect(*scene.buttonImage.Get());
    const Vector2 centre(static_cast<float>(r.x + r.w / 2), static_cast<float>(1280 - (r.y + r.h / 2)));
    Click(centre);
    EXPECT_EQ(*scene.clicks, 1);
    Click({centre.x, centre.y + 300}); // above the button: the floor
    EXPECT_EQ(*scene.clicks, 1);
}

TEST_F(DrawSceneTest, DrawsTheSameFrameTwice) {
    // With time stopped the frame depends on the state alone: pixels are reproducible.
    engine->SetTimeScale(0);
    Frames(1);
    const FrameImage a = platform->Capture();
    Frames(1);
    EXPECT_EQ(a.Rgba, platform->Capture().Rgba);
}

// A window draws on its own renderer through a frame texture, with the same calls as offscreen. The
// dummy video driver has no accelerated renderer, so the window falls back to the software one, whose
// pixels are the offscreen frame's exactly; the frame shows in the window and drawing goes on after.
TEST_F(DrawSceneTest, WindowFallsBackToTheSoftwareRendererAndDrawsTheOffscreenFrame) {
    engine->SetTimeScale(0);
    Frames(1);
    const FrameImage offscreen = platform->Capture();
    std::shared_ptr<DrawTarget> window = DrawTarget::CreateForWindow(platform->Window(), 720, 1280);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->OnWindow());
    EXPECT_EQ(window->RendererName(), "software");
    EXPECT_FALSE(window->Accelerated());
    FrameDrawer& drawer = *engine->FindSystem<FrameDrawer>();
    drawer.SetTarget(window);
    for (int frame = 0; frame < 2; ++frame) {
        drawer.DrawFrame();
        EXPECT_EQ(window->Capture().Rgba, offscreen.Rgba) << "frame " << frame;
        int w = 0, h = 0;
        window->OutputSize(w, h);
        window->Present(SDL_Rect{0, 0, w, h});
    }
    // The window now shows the frame: the button's colour at the button.
    SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
    ASSERT_NE(shown, nullptr);
    const SDL_Rect r = ScreenRect(*scene.buttonImage.Get());
    Color32 pixel{0, 0, 0, 255};
    SDL_LockSurface(shown);
    const auto* row = static_cast<const uint8_t*>(shown->pixels) + (r.y + r.h / 2) * shown->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + (r.x + 30) * shown->format->BytesPerPixel),
               shown->format, &pixel.r, &pixel.g, &pixel.b);
    SDL_UnlockSurface(shown);
    EXPECT_LE(Diff(pixel, draw_test::ButtonColor.ToBytes()), 1);
    drawer.SetTarget(platform->Target());
}

struct ProjectionCase {
    bool Orthographic;
    Vector3 CameraPosition, CameraEuler, Point;
};

TEST_F(PlatformFixture, DrawerProjectsLikeTheCamera) {
    const ProjectionCase cases[] = {
        {false, {0, 17, -9}, {62, 0, 0}, {1, 0, 2}},
        {false, {3, 5, -2}, {30, 40, 0}, {-2, 1, 6}},
        {true, {0, 10, 0}, {90, 0, 0}, {4, 0, -3}},
    };
    for (const ProjectionCase& c : cases) {
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->SetOrthographic(c.Orthographic);
        cam->GetTransform().SetPosition(c.CameraPosition);
        cam->GetTransform().SetEulerAngles(c.CameraEuler);
        const ViewProjection view = ViewProjection::Of(*cam, 1280);
        SDL_FPoint p;
        float depth = 0;
        ASSERT_TRUE(view.Project(c.Point, p, depth));
        const Vector3 s = cam->WorldToScreenPoint(c.Point);
        EXPECT_NEAR(p.x, s.x, 1e-2f);
        EXPECT_NEAR(p.y, 1280.0f - s.y, 1e-2f);
        EXPECT_NEAR(depth, s.z, 1e-3f);
        DestroyImmediate(&cam->GetGameObject());
    }
}

// A floor larger than the view reaches behind the camera: the part in front must still show.
TEST_F(PlatformFixture, SurfacesReachingBehindTheCameraAreClippedNotDropped) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->GetGameObject().SetTag("MainCamera");
    cam->SetBackgroundColor(Color::Black());
    for (bool ortho : {false, true}) {
        cam->SetOrthographic(ortho);
        cam->GetTransform().SetPosition({0, 17, -9});
        cam->GetTransform().SetEulerAngles({62, 0, 0});
        GameObject* floor = GameObject::Create("Floor");
        floor->GetTransform().SetLocalScale({200, 200, 1});
        floor->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::SharedMesh(PrimitiveType::Quad));
        auto mat = Material::Create("floor", "Unlit/Color");
        mat->SetColor(Color(0.2f, 0.8f, 0.3f));
        floor->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        floor->GetTransform().SetEulerAngles({90, 0, 0}); // the quad faces up
        Frames(1);
        const FrameImage f = platform->Capture();
        for (const auto [x, y] : {std::array{360, 640}, std::array{360, 1200}, std::array{40, 100}})
            EXPECT_LE(Diff(f.At(x, y), mat->GetColor().ToBytes()), 1)
                << (ortho ? "orthographic" : "perspective") << " at " << x << ", " << y;
        DestroyImmediate(floor);
    }
}

// A run whose frames nobody sees draws only when asked, and then the state of its last frame.
TEST_F(PlatformFixture, FramesAreDrawnOnlyOnDemandWhenEachFrameDrawingIsOff) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetBackgroundColor(Color(0.2f, 0.4f, 0.6f));
    FrameDrawer& drawer = *engine->FindSystem<FrameDrawer>();
    drawer.SetDrawEachFrame(false);
    Frames(5);
    EXPECT_EQ(drawer.FramesDrawn(), 0);
    EXPECT_GT(Diff(platform->Capture().At(360, 640), cam->BackgroundColor().ToBytes()), 40)
        << "nothing drawn yet";
    drawer.DrawFrame();
    EXPECT_EQ(drawer.FramesDrawn(), 1);
    EXPECT_LE(Diff(platform->Capture().At(360, 640), cam->BackgroundColor().ToBytes()), 1);
}

TEST_F(PlatformFixture, NoCameraDrawsABlackFrame) {
    Frames(1);
    const FrameImage f = platform->Capture();
    EXPECT_EQ(f.At(360, 640), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(engine->FindSystem<FrameDrawer>()->FramesDrawn(), 1);
}

// Runs the game's executable with its save files in a folder of its own; the output and the exit
// status. Each run has its own files, so tests running side by side never share them.
std::pair<std::string, int> RunGame(const std::string& prefix, const std::string& args) {
    const std::string stem = "stealth-platform-test-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / stem;
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "run.out").string();
    const std::string cmd = prefix + " '" + STEALTH_EXECUTABLE + "' " + args + " --data-dir '" +
                            (dir / "save").string() + "' > '" + out + "' 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return {text.str(), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The play command's first screen as a player sees it: a stage begins with the character panel over
// the first floor, its dark frame round the window in which the blue agent turns before its backdrop,
// and the green select button below; the balances' bar keeps the top band.
void ExpectTheFirstScreen(const FrameImage& image, const std::string& where) {
    ASSERT_EQ(image.Width, 720) << where;
    ASSERT_EQ(image.Height, 1280) << where;
    const Color32 frame = image.At(100, 230);
    EXPECT_LT(std::max({frame.r, frame.g, frame.b}), 60) << where << ": the panel's frame";
    EXPECT_LE(Diff(image.At(60, 260), Color32{51, 61, 84, 255}), 8) << where << ": the window's backdrop";
    int agent = 0;
    for (int y = 300; y < 750; ++y)
        for (int x = 250; x < 470; ++x) {
            const Color32 p = image.At(x, y);
            agent += p.b > p.r + 80;
        }
    EXPECT_GT(agent, 300) << where << ": the agent";
    const Color32 select = image.At(360, 1160);
    EXPECT_GT(select.g, select.r + 60) << where << ": the select button";
}

TEST(Game, HeadlessRunWritesTheScreenshotAPlayerWouldSee) {
    const std::string png = (std::filesystem::temp_directory_path() /
                             ("stealth-platform-test-" + std::to_string(::getpid()) + ".png"))
                                .string();
    std::filesystem::remove(png);
    const auto [out, status] = RunGame("", "--headless --frames 90 --screenshot '" + png + "'");
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("frames: 90, simulated time: 1.500 s"), std::string::npos) << out;
    EXPECT_NE(out.find("Table Tarnwick.TableStage:"), std::string::npos) << out; // the game data loaded
    ExpectTheFirstScreen(FrameImage::ReadPng(png), "headless");
    std::filesystem::remove(png);
}

TEST(Game, FramesMustBeAPositiveWholeNumber) {
    for (const char* bad : {"0", "-3", "abc", "12x", ""}) {
        const auto [out, status] = RunGame("", std::string("--headless --frames '") + bad + "'");
        EXPECT_EQ(status, 2) << bad << ": " << out;
        EXPECT_NE(out.find("--frames needs a positive whole number"), std::string::npos) << out;
        EXPECT_EQ(out.find("frames: "), std::string::npos) << bad << ": the game ran";
    }
}

// The game in a real window under Xvfb, on whichever renderer it gets (accelerated where the machine
// has one) and on the software one it falls back to: each draws the frame a player would see.
TEST(Game, RunsItsWindowUnderXvfbOnWhicheverRendererItGets) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh installs the xvfb package)";
    // Asked apart from the game, so that a window the game fails to open is a failure, not a skip.
    if (std::system("xvfb-run -a sh -c 'test -S \"/tmp/.X11-unix/X${DISPLAY#:}\"' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run could not start an X server here";
    const std::string png = (std::filesystem::temp_directory_path() /
                             ("stealth-platform-test-" + std::to_string(::getpid()) + "-window.png"))
                                .string();
    for (const std::string forced : {"", "SDL_RENDER_DRIVER=software"}) {
        std::filesystem::remove(png);
        // SDL unloads the X11 libraries it opened at quit, so their few leaks at exit show up under an
        // unknown module that no suppression can name: leak checks are left to the headless runs here.
        const auto [out, status] =
            RunGame("ASAN_OPTIONS=detect_leaks=0 " + forced +
                        " env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 720x1280x24'",
                    "--frames 120 --screenshot '" + png + "'");
        ASSERT_EQ(status, 0) << out;
        EXPECT_NE(out.find("video driver x11"), std::string::npos) << out;
        EXPECT_NE(out.find("frames: 120,"), std::string::npos) << out;
        // From the start-up line: "..., video driver x11, renderer opengl (accelerated), audio ...".
        const size_t at = out.find(", renderer ");
        ASSERT_NE(at, std::string::npos) << out;
        const std::string renderer = out.substr(at + 2, out.find(',', at + 2) - at - 2);
        std::printf("window under Xvfb%s: %s\n", forced.empty() ? "" : (" with " + forced).c_str(),
                    renderer.c_str());
        ::testing::Test::RecordProperty(forced.empty() ? "renderer" : "forced_renderer", renderer);
        if (!forced.empty()) {
            EXPECT_EQ(renderer, "renderer software (software)");
        }
        // The screenshot is read back from the window's frame.
        ExpectTheFirstScreen(FrameImage::ReadPng(png), renderer);
    }
    std::filesystem::remove(png);
}

} // namespace
} // namespace engine
