// The game's setting set: build kind and the shared store and service settings, loaded from the settings
// file under assets/settings/ with the secrets added from outside the repository.
#pragma once

#include "game/core/GameSettingSharedInfo.h"
#include "game/core/SecretLookup.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Orvane {

enum class BuildKind { DEV = 0, PRODUCTION = 1 };

// The placement ids are kept per platform; the game reads the AOS ones.
enum class PlatformKind { AOS = 0, IOS = 1 };

class GameSetting {
public:
    BuildKind BuildTarget = BuildKind::DEV;
    std::shared_ptr<GameSettingSharedInfo> SharedInfo;

    static constexpr std::string_view DefaultFile = "assets/settings/GameSetting.json";

    // The Android store page (playStoreURL of SharedInfo); empty, with an error logged, without SharedInfo.
    std::string StoreURL() const;

    // Reads the settings file and asks `secrets` for the two keys. A missing or malformed file logs an
    // error and gives the defaults; keys written in the file itself are ignored (with a warning naming
    // the field, never its value).
    static std::shared_ptr<GameSetting> LoadFromFile(const std::filesystem::path& file,
                                                     const SecretLookup& secrets);
    static std::shared_ptr<GameSetting> FromJsonText(std::string_view text, std::string_view sourceName,
                                                     const SecretLookup& secrets);
};

} // namespace Orvane
