/*
 * Collects the stores, the table path and the migration hook given from outside, then builds the
 * manager's parts from them in Awake. The setters keep their values in a Setup system of the
 * current engine, so a store or path given after Awake does not reach a manager already built. The
 * migration hook is different: UpdateRewardCheckAndPlay reads it at each call, and needs the parts
 * that Awake creates.
 */
#include "game/data/GameDataManager.h"

// Registers the data enums by name for the framework's enum look-ups.
#include "game/data/EnumRegistrations.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "engine/store/TableDataFile.h"

namespace {

// What the application or a test gave the manager of this engine; a new engine starts without.
struct Setup : engine::EngineSystem {
    std::shared_ptr<engine::SaveStore> save;
    std::shared_ptr<engine::PreferenceStore> preferences;
    std::optional<std::filesystem::path> tableDataPath;
    GameDataManager::Callback migrationStepHook;
};

// Without an engine there is nothing to set up (a reset after the engine ended sets nothing).
Setup* CurrentSetup() {
    return engine::Engine::HasInstance() ? &engine::Engine::Instance().GetOrAddSystem<Setup>() : nullptr;
}

} // namespace

void GameDataManager::SetSaveStore(std::shared_ptr<engine::SaveStore> store) {
    // A null store is a plain reset and passes silently without an engine; only a real store that
    // would be lost is logged.
    if (Setup* setup = CurrentSetup())
        setup->save = std::move(store);
    else if (store)
        engine::Log::Error("GameDataManager::SetSaveStore without an engine; ignored");
}

void GameDataManager::SetPreferenceStore(std::shared_ptr<engine::PreferenceStore> store) {
    if (Setup* setup = CurrentSetup())
        setup->preferences = std::move(store);
    else if (store)
        engine::Log::Error("GameDataManager::SetPreferenceStore without an engine; ignored");
}

void GameDataManager::SetTableDataPath(std::filesystem::path path) {
    if (Setup* setup = CurrentSetup())
        setup->tableDataPath = path.empty() ? std::nullopt : std::optional(std::move(path));
    else if (!path.empty())
        engine::Log::Error("GameDataManager::SetTableDataPath without an engine; ignored");
}

std::filesystem::path GameDataManager::DefaultTableDataPath() {
    return STEALTH_TABLE_DATA_FILE;
}

void GameDataManager::SetMigrationStepHook(Callback hook) {
    if (Setup* setup = CurrentSetup()) setup->migrationStepHook = std::move(hook);
}

void GameDataManager::Awake() {
    MonoSingletonDontDestory<GameDataManager>::Awake();
    engine::Engine::Instance().GetApplication().TargetFrameRate = 60;

    Setup& setup = *CurrentSetup();
    std::shared_ptr<engine::SaveStore> save =
        setup.save ? setup.save : std::make_shared<engine::SaveStore>(engine::DataFolder::Instance().Path());
    preferences_ = setup.preferences
                       ? setup.preferences
                       : std::make_shared<engine::PreferenceStore>(engine::DataFolder::Instance().Path());

    // Each part is built from the ones before it, so this order is fixed. GameCurrencies keeps a
    // reference to Hooks, not a copy, so hooks filled in after Awake still reach it.
    save_ = std::make_unique<GameSave>(std::move(save), tables_, Hooks);
    currencies_ = std::make_unique<GameCurrencies>(*save_, Hooks);
    rules_ = std::make_unique<GameDataRules>(tables_, *save_, *currencies_, Hooks);

    // The save was handed the tables while they were still unread; they are loaded here so that
    // the repair of the selected ally runs with the rows in place.
    LoadTables(engine::TableDataFile::LoadFile(setup.tableDataPath.value_or(DefaultTableDataPath())));
    save_->RepairSelectedAlly();
}

void GameDataManager::UpdateRewardCheckAndPlay() {
    rules_->UpdateRewardCheckAndPlay(*preferences_, CurrentSetup()->migrationStepHook);
}
