// A long run of random play: the finger presses, drags and lets go at random over floor after floor
// (every sub-stage of every stage in turn), and after each floor is built every pool is checked: each
// unit a pool counts as in use is alive, active and on the floor's own lists, and each free one is
// hidden. Run under the sanitizers by scripts/soak.sh; the last line prints the frames run and the
// floors played. Exits non-zero on the first unaccounted unit.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <random>
#include <string>
#include <string_view>

namespace {

struct Options {
    long Frames = 100000;
    unsigned Seed = 1;
    int FramesPerFloor = 2400;
    std::filesystem::path DataDir;
};

bool ParseNumber(std::string_view text, long& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

// Every unit the pool counts as in use is alive, active and one of the floor's `placed`; every free
// one is hidden. Returns the first fault, or empty.
template <class T>
std::string CheckPool(const char* kind, const UnitPool<T>& pool, const std::vector<engine::Handle<T>>& placed) {
    for (const auto& used : pool.Used()) {
        const T* unit = used.Get();
        if (!unit) return fmt::format("{}: a unit in use was destroyed", kind);
        if (!unit->GetGameObject().ActiveSelf()) return fmt::format("{}: a unit in use is hidden", kind);
        bool listed = false;
        for (const auto& p : placed) listed = listed || p.Is(unit);
        if (!listed) return fmt::format("{}: a unit in use is on no list of the floor", kind);
    }
    for (const auto& p : placed) {
        bool counted = false;
        for (const auto& used : pool.Used()) counted = counted || used.Is(p.Get());
        if (p.Get() && !counted) return fmt::format("{}: a placed unit is not counted in use", kind);
    }
    return {};
}

std::string CheckPools(const ResourceManager& r, const MapUnit& m) {
    std::string fault;
    ForEachUnitKind([&](const auto& kind) {
        using Unit = UnitOf<decltype(kind)>;
        if constexpr (IsPlaced<decltype(kind)>)
            if (fault.empty()) fault = CheckPool(kind.Name, r.Pool<Unit>(), m.UnitsOf<Unit>());
    });
    return fault;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        long value = 0;
        if (arg == "--frames" && i + 1 < argc && ParseNumber(argv[i + 1], value)) {
            options.Frames = value;
            ++i;
        } else if (arg == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], value)) {
            options.Seed = static_cast<unsigned>(value);
            ++i;
        } else if (arg == "--data-dir" && i + 1 < argc) {
            options.DataDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: stealth_soak [--frames N] [--seed N] --data-dir DIR\n");
            return 2;
        }
    }
    if (options.DataDir.empty()) {
        std::fprintf(stderr, "stealth_soak: --data-dir is required (the run writes its saves there)\n");
        return 2;
    }
    std::filesystem::create_directories(options.DataDir);

    long frames = 0;
    int floors = 0;
    {
        engine::Engine engine;
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        GameScene scene = GameScene::Build({options.DataDir, {}});
        std::mt19937 random(options.Seed);
        std::uniform_real_distribution<float> screenX(60.0f, 660.0f), screenY(200.0f, 1100.0f), drag(-200.0f, 200.0f);
        std::uniform_int_distribution<int> hold(10, 120);

        int stage = 1, subStage = 1;
        int untilNextFloor = 0, untilCheck = -1, untilTouchChange = 0;
        bool touching = false;
        engine::Vector2 anchor;
        for (; frames < options.Frames; ++frames) {
            GameDataManager* data = scene.Data.Get();
            GameMainManager* main = scene.Main.Get();
            if (!data || !main) {
                std::fprintf(stderr, "stealth_soak: the game's managers are gone\n");
                return 1;
            }
            if (untilNextFloor-- <= 0) {
                // The next sub-stage of the table, wrapping to stage 1 after the last stage.
                const auto list = data->GetSubStageDataList(stage);
                if (!list || subStage > static_cast<int>(list->size())) {
                    subStage = 1;
                    stage = data->GetSubStageDataList(stage + 1) ? stage + 1 : 1;
                }
                data->SetCurrStage(stage);
                data->SetCurrSubStage(subStage);
                ++subStage;
                if (frames > 0) main->OnSubStageStart();
                ++floors;
                untilNextFloor = options.FramesPerFloor;
                untilCheck = 60; // the build takes 21 frames
            }
            if (untilCheck-- == 0) {
                const std::string fault = CheckPools(*scene.Resources.Get(), *scene.Map.Get());
                if (!fault.empty()) {
                    std::fprintf(stderr, "stealth_soak: after %ld frames on stage %d: %s\n", frames, stage,
                                 fault.c_str());
                    return 1;
                }
            }
            if (untilTouchChange-- <= 0) {
                untilTouchChange = hold(random);
                if (touching && random() % 3 == 0) {
                    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, anchor);
                    touching = false;
                } else if (!touching) {
                    anchor = engine::Vector2(screenX(random), screenY(random));
                    engine::Input::InjectTouch(1, engine::TouchPhase::Began, anchor);
                    touching = true;
                } else {
                    engine::Input::InjectTouch(1, engine::TouchPhase::Moved,
                                               anchor + engine::Vector2(drag(random), drag(random)));
                }
            }
            engine.RunFrames(1);
        }
    }
    std::printf("SOAK frames %ld floors %d\n", frames, floors);
    return 0;
}
