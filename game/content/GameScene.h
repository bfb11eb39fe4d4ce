// The game's scene: the managers, the main camera with its follow and fade, the screen with its camera,
// the in-game display and the joystick, the floor with its start marker, the light, the pools with every
// template and the floor layouts, the sound manager's clips, the data hooks and the local services.
// The game flow starts at the saved stage and sub-stage on the first frame.
#pragma once

#include "engine/scene/Handle.h"
#include "game/services/LocalServices.h"

#include <filesystem>

namespace engine {
class Camera;
class GameObject;
} // namespace engine
class FloatingJoystick;
class GameCameraManager;
class GameDataManager;
class GameMainManager;
class GameUIManager;
class MapUnit;
class ResourceManager;

struct GameSceneOptions {
    // The save files and the local services' files.
    std::filesystem::path DataFolder;
    // Where F<n>.json are read from; empty: the repository's assets/floors.
    std::filesystem::path FloorFolder;
};

struct GameScene {
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<GameCameraManager> CameraManager;
    engine::Handle<engine::Camera> UICamera;
    engine::Handle<FloatingJoystick> JoyStick;
    engine::Handle<GameDataManager> Data;
    engine::Handle<MapUnit> Map;
    engine::Handle<ResourceManager> Resources;
    engine::Handle<GameUIManager> Hud;
    engine::Handle<GameMainManager> Main;
    LocalServices Services;

    // Builds the scene in the current engine.
    static GameScene Build(const GameSceneOptions& options);
};
