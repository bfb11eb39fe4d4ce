// The store links, service keys and advertisement placement ids of the game's setting set. The two keys
// are secrets: GameSetting fills them from the secrets file or the environment, never from assets.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

class GameSettingSharedInfo {
public:
    std::string DefaultIcon; // the icon's resource name
    std::string playStoreCompanyURL = "https://play.google.com/store/search?q=pub:Orvane&c=apps";
    std::string playStoreURL;
    std::string itunesAppID;
    std::string itunesURL;
    std::string attributionDevKey;
    bool getConversionData = false;
    std::string adSdkKey;
    std::string adPlacementID_AOS_Reward = "Rewarded_Android";
    std::string adPlacementID_AOS_Interstitial = "Interstitial_Android";
    std::string adPlacementID_AOS_Banner = "Banner_Android";
    std::string adPlacementID_IOS_Reward = "Rewarded_IOS";
    std::string adPlacementID_IOS_Interstitial = "Interstitial_IOS";
    std::string adPlacementID_IOS_Banner = "Banner_IOS";

    static constexpr std::string_view AdSdkKeyName = "adSdkKey";
    static constexpr std::string_view AdSdkKeyEnv = "STEALTH_AD_SDK_KEY";
    static constexpr std::string_view AttributionDevKeyName = "attributionDevKey";
    static constexpr std::string_view AttributionDevKeyEnv = "STEALTH_ATTRIBUTION_DEV_KEY";

    // 86 characters of letters, digits, '-' and '_', the form the ad network issues.
    static bool LooksLikeAdSdkKey(std::string_view key);
};

} // namespace Orvane
