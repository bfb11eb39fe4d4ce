/*
 * Checks how the game settings are read from JSON, completed with secrets from a lookup function,
 * and replaced by defaults when the file is unusable. Log captures run alongside, because the
 * warnings, the number of errors and the absence of secret values in the log are part of what is
 * promised. Two short tests at the end cover the component that holds the settings and the copy of
 * a transform's placement.
 */
#include "game/core/GameSetting.h"
#include "game/core/GameManager.h"
#include "game/core/TransformSnapshot.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using Orvane::GameSetting;
using Orvane::GameSettingSharedInfo;

namespace {

// Has 86 characters, the same length as the 43 + 43 text that LooksLikeAdSdkKey accepts in a later
// test.
const std::string kSdkKey(86, 'k');

// Answers the two key names used by the shared info and gives nullopt for others; the second
// argument is ignored.
std::optional<std::string> FakeSecrets(std::string_view name, std::string_view) {
    if (name == GameSettingSharedInfo::AdSdkKeyName) return kSdkKey;
    if (name == GameSettingSharedInfo::AttributionDevKeyName) return std::string("attr-secret");
    return std::nullopt;
}

} // namespace

TEST(GameSetting, FreshSharedInfoHoldsThePlacementIdsAndNoKey) {
    const GameSettingSharedInfo info;
    EXPECT_EQ(info.adPlacementID_AOS_Reward, "Rewarded_Android");
    EXPECT_EQ(info.adPlacementID_AOS_Interstitial, "Interstitial_Android");
    EXPECT_EQ(info.adPlacementID_AOS_Banner, "Banner_Android");
    EXPECT_EQ(info.adPlacementID_IOS_Reward, "Rewarded_IOS");
    EXPECT_EQ(info.adPlacementID_IOS_Interstitial, "Interstitial_IOS");
    EXPECT_EQ(info.adPlacementID_IOS_Banner, "Banner_IOS");
    EXPECT_TRUE(info.adSdkKey.empty());
    EXPECT_TRUE(info.attributionDevKey.empty());
}

TEST(GameSetting, StoreUrlFollowsTheSharedInfo) {
    engine::LogCapture log;
    GameSetting setting;
    // With no shared info attached the getter gives an empty string and logs one error, so a
    // caller need not test SharedInfo first.
    EXPECT_EQ(setting.StoreURL(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    setting.SharedInfo = std::make_shared<GameSettingSharedInfo>();
    setting.SharedInfo->playStoreURL = "https://store/one";
    EXPECT_EQ(setting.StoreURL(), "https://store/one");
}

TEST(GameSetting, RepositorySettingsFileLoadsAndHoldsNoSecret) {
    engine::LogCapture log;
    // Reads the real settings file from the source tree. The lookup is null, so nothing outside
    // the file could fill the key that is checked to be empty below.
    const auto setting = GameSetting::LoadFromFile(
        std::filesystem::path(STEALTH_SOURCE_DIR) / GameSetting::DefaultFile, nullptr);
    ASSERT_TRUE(setting->SharedInfo);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0); // a key written in the file would warn
    EXPECT_FALSE(setting->StoreURL().empty());
    EXPECT_TRUE(setting->SharedInfo->adSdkKey.empty());
}

TEST(GameSetting, SecretsComeFromTheLookupAndAreNeverLogged) {
    engine::LogCapture log;
    // The file and the lookup both offer adSdkKey. The lookup's value must win, and the file's
    // value only causes a warning that names the file and the field.
    const auto setting = GameSetting::FromJsonText(
        R"({"BuildTarget":"PRODUCTION","SharedInfo":{"adSdkKey":"from-file","playStoreURL":"u"}})", "s.json",
        FakeSecrets);
    EXPECT_EQ(setting->BuildTarget, Orvane::BuildKind::PRODUCTION);
    EXPECT_EQ(setting->SharedInfo->adSdkKey, kSdkKey);
    EXPECT_EQ(setting->SharedInfo->attributionDevKey, "attr-secret");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "s.json holds adSdkKey"));
    // Looks through the whole log for the secrets from the lookup and also for the refused value
    // from the file, since a warning could easily quote it.
    for (const engine::LogEntry& e : log.Entries()) {
        EXPECT_EQ(e.Text.find("from-file"), std::string::npos);
        EXPECT_EQ(e.Text.find(kSdkKey), std::string::npos);
        EXPECT_EQ(e.Text.find("attr-secret"), std::string::npos);
    }
}

TEST(GameSetting, MalformedOrMissingFileGivesTheDefaults) {
    engine::LogCapture log;
    // Unparsable text and a missing file each log one error, which makes the 2 counted below, and
    // both still return a setting with its shared info filled in.
    const auto broken = GameSetting::FromJsonText("{", "bad.json", nullptr);
    EXPECT_EQ(broken->SharedInfo->adPlacementID_AOS_Reward, "Rewarded_Android");
    const auto missing = GameSetting::LoadFromFile("/nonexistent/GameSetting.json", nullptr);
    EXPECT_TRUE(missing->SharedInfo);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(GameSettingSharedInfo::LooksLikeAdSdkKey("short"));
    // Letters and hyphens mixed are accepted at this length, so the check does not demand letters
    // alone.
    EXPECT_TRUE(GameSettingSharedInfo::LooksLikeAdSdkKey(std::string(43, 'a') + std::string(43, '-')));
}

TEST(GameManager, HoldsTheSettingAsset) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("GameManager");
    auto* manager = object->AddComponent<Orvane::GameManager>();
    manager->settings = std::make_shared<GameSetting>();
    EXPECT_EQ(manager->settings->BuildTarget, Orvane::BuildKind::DEV);
}

TEST(TransformSnapshot, CopiesTheWorldPlacementAtThatMoment) {
    engine::Engine engine;
    auto* parent = engine::GameObject::Create("p");
    // The parent is only moved, so the child's world position is (1,0,0) + (0,0,2) = (1,0,2). The
    // angle -90 reads back as 270.
    parent->GetTransform().SetPosition({1, 0, 0});
    auto* child = engine::GameObject::Create("c", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({0, 0, 2});
    child->GetTransform().SetEulerAngles({0, -90, 0});
    const TransformSnapshot snapshot(child->GetTransform());
    // Moves the child after the snapshot was taken; a snapshot that referred to the transform
    // would now show (9,9,9).
    child->GetTransform().SetPosition({9, 9, 9});
    EXPECT_TRUE(engine::Vector3::Approximately(snapshot.Position, {1, 0, 2}));
    EXPECT_TRUE(engine::Vector3::Approximately(snapshot.EulerAngles, {0, 270, 0}, 1e-3f));
}
