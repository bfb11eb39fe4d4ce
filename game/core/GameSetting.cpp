/*
 * Builds a GameSetting in two steps: plain fields come from the JSON text, then the two keys come
 * from the secret lookup. LoadFromFile only fetches the bytes and passes them to FromJsonText, so
 * both entry points share the same parsing and fallbacks. Unreadable or malformed input is logged,
 * and the caller still gets an object with a SharedInfo.
 */
#include "game/core/GameSetting.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Orvane {

namespace {

using json = nlohmann::json;

// An absent name or a value of another type leaves the field alone, so the class defaults survive;
// an empty string in the file does replace them.
void ReadText(const json& object, const char* name, std::string& field) {
    const auto it = object.find(name);
    if (it != object.end() && it->is_string()) field = it->get<std::string>();
}

void ReadSharedInfo(const json& object, GameSettingSharedInfo& info, std::string_view sourceName) {
    ReadText(object, "DefaultIcon", info.DefaultIcon);
    ReadText(object, "playStoreCompanyURL", info.playStoreCompanyURL);
    ReadText(object, "playStoreURL", info.playStoreURL);
    ReadText(object, "itunesAppID", info.itunesAppID);
    ReadText(object, "itunesURL", info.itunesURL);
    if (const auto it = object.find("getConversionData"); it != object.end() && it->is_boolean())
        info.getConversionData = it->get<bool>();
    ReadText(object, "adPlacementID_AOS_Reward", info.adPlacementID_AOS_Reward);
    ReadText(object, "adPlacementID_AOS_Interstitial", info.adPlacementID_AOS_Interstitial);
    ReadText(object, "adPlacementID_AOS_Banner", info.adPlacementID_AOS_Banner);
    ReadText(object, "adPlacementID_IOS_Reward", info.adPlacementID_IOS_Reward);
    ReadText(object, "adPlacementID_IOS_Interstitial", info.adPlacementID_IOS_Interstitial);
    ReadText(object, "adPlacementID_IOS_Banner", info.adPlacementID_IOS_Banner);
    // Presence alone triggers the warning, even for a null value, and the value is not copied into
    // info.
    for (std::string_view secret :
         {GameSettingSharedInfo::AdSdkKeyName, GameSettingSharedInfo::AttributionDevKeyName})
        if (object.contains(secret))
            engine::Log::Warning(
                "{} holds {}; it is ignored, since secrets come only from the secrets file or the "
                "environment",
                sourceName, secret);
}

void ReadSecrets(GameSettingSharedInfo& info, const SecretLookup& secrets) {
    if (!secrets) return;
    if (auto key = secrets(GameSettingSharedInfo::AdSdkKeyName, GameSettingSharedInfo::AdSdkKeyEnv)) {
        // The form check only warns: a key that fails it is still stored. It must run before the
        // move below empties the key of its content.
        if (!GameSettingSharedInfo::LooksLikeAdSdkKey(*key))
            engine::Log::Warning("The configured {} is not 86 letters, digits, '-' or '_'",
                                 GameSettingSharedInfo::AdSdkKeyName);
        info.adSdkKey = std::move(*key);
    }
    if (auto key = secrets(GameSettingSharedInfo::AttributionDevKeyName,
                           GameSettingSharedInfo::AttributionDevKeyEnv))
        info.attributionDevKey = std::move(*key);
}

} // namespace

// Explicit ranges keep the test independent of the locale. A key of 85 characters fails on its
// size before any character is looked at.
bool GameSettingSharedInfo::LooksLikeAdSdkKey(std::string_view key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

// The result is also empty, with nothing logged, when SharedInfo exists but its playStoreURL was
// not set.
std::string GameSetting::StoreURL() const {
    if (!SharedInfo) {
        engine::Log::Error("GameSetting has no SharedInfo; the store page is unknown");
        return {};
    }
    return SharedInfo->playStoreURL;
}

std::shared_ptr<GameSetting> GameSetting::FromJsonText(std::string_view text, std::string_view sourceName,
                                                       const SecretLookup& secrets) {
    auto setting = std::make_shared<GameSetting>();
    // Created before parsing, because ReadSecrets dereferences it on the failure path too.
    setting->SharedInfo = std::make_shared<GameSettingSharedInfo>();
    // With exceptions turned off, bad text yields a discarded value, tested next. Text such as
    // "[]" parses but is rejected as well, since the fields are looked up by name.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("The settings file {} is not a JSON object; the default settings are used",
                           sourceName);
    } else {
        // The match is exact: "production" in lower case gives DEV, like any other string.
        if (const auto it = root.find("BuildTarget"); it != root.end() && it->is_string())
            setting->BuildTarget =
                it->get<std::string>() == "PRODUCTION" ? BuildKind::PRODUCTION : BuildKind::DEV;
        if (const auto it = root.find("SharedInfo"); it != root.end() && it->is_object())
            ReadSharedInfo(*it, *setting->SharedInfo, sourceName);
    }
    // Runs after either branch, so a malformed file does not cost the keys.
    ReadSecrets(*setting->SharedInfo, secrets);
    return setting;
}

std::shared_ptr<GameSetting> GameSetting::LoadFromFile(const std::filesystem::path& file,
                                                       const SecretLookup& secrets) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("The settings file {} cannot be read; the default settings are used",
                           file.string());
        // An empty object parses cleanly, so only the read error is logged and the secrets are
        // still filled in.
        return FromJsonText("{}", file.string(), secrets);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str(), file.string(), secrets);
}

} // namespace Orvane
