// The desktop stand-in for the ad network: loads complete after a delay, a shown advertisement is a
// full-screen panel (drawn by the UI from Panel()) whose close button appears after a few seconds, and
// the real flow's events follow in order. Nothing happens inside a call: every event is raised from
// Tick(), which the frame drives on unscaled time once the network is added as an engine system
// (Engine::AddSystem), so it runs on while the game is paused.
#pragma once

#include "engine/scene/EngineSystem.h"
#include "engine/services/AdNetwork.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

struct LocalAdNetworkTiming {
    float InitializeSeconds = 0.5f;
    float LoadSeconds = 1.0f;
    float CloseButtonSeconds = 5.0f; // a rewarded advertisement grants its reward when the button shows
    double RevenuePerImpression = 0.001;
    AdReward Reward{"reward", 1};
};

// The full-screen advertisement as the UI should draw it.
struct AdPanel {
    bool Showing = false;
    AdFormat Format = AdFormat::Interstitial;
    std::string PlacementId;
    float SecondsUntilCloseButton = 0.0f;
    bool CloseButtonShown() const { return Showing && SecondsUntilCloseButton <= 0.0f; }
};

class LocalAdNetwork final : public AdNetwork, public EngineSystem {
public:
    explicit LocalAdNetwork(LocalAdNetworkTiming timing = {});

    void SetSdkKey(std::string key) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadInterstitial(std::string_view placementId) override;
    bool IsInterstitialReady(std::string_view placementId) const override;
    void ShowInterstitial(std::string_view placementId) override;

    void LoadRewarded(std::string_view placementId) override;
    bool IsRewardedReady(std::string_view placementId) const override;
    void ShowRewarded(std::string_view placementId) override;

    void CreateBanner(std::string_view placementId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view placementId, Color color) override;
    void ShowBanner(std::string_view placementId) override;
    void HideBanner(std::string_view placementId) override;

    // Advances the delays and raises every event that is due, in the order they arose.
    void Tick(float unscaledDeltaSeconds);
    void BeginFrame() override;

    const AdPanel& Panel() const { return panel_; }
    // The player's close press: hides the panel once its close button shows; false before that.
    bool PressClose();
    // A press on the advertisement itself.
    void PressAd();

    bool BannerShown() const { return banner_ && banner_->Loaded && banner_->Shown; }
    std::string_view BannerPlacementId() const;
    BannerPosition BannerAt() const { return banner_ ? banner_->Position : BannerPosition::TopCenter; }
    Color BannerBackground() const { return banner_ ? banner_->Background : Color(); }
    void PressBanner();

    // Test and play switches: loads (or displays) of the format fail until cleared.
    void SetFailLoads(AdFormat format, bool fail, AdErrorCode code = AdErrorCode::NoFill);
    void SetFailDisplays(AdFormat format, bool fail);

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        SlotState State = SlotState::Empty;
        float SecondsLeft = 0.0f;
    };
    struct Banner {
        std::string PlacementId;
        BannerPosition Position = BannerPosition::TopCenter;
        Color Background;
        bool Loaded = false;
        bool Shown = false;
        bool Paid = false;
        float SecondsLeft = 0.0f;
    };
    struct FailSwitch {
        bool Loads = false;
        AdErrorCode LoadCode = AdErrorCode::NoFill;
        bool Displays = false;
    };

    void Load(AdFormat format, std::string_view placementId);
    bool IsReady(AdFormat format, std::string_view placementId) const;
    void Show(AdFormat format, std::string_view placementId);
    void Queue(AdEventType type, std::string_view placementId, AdErrorCode error = AdErrorCode::None);
    void FinishLoad(AdFormat format, const std::string& placementId, Slot& slot);
    void GrantRewardOnce();
    std::map<std::string, Slot, std::less<>>& Slots(AdFormat format);
    const std::map<std::string, Slot, std::less<>>& Slots(AdFormat format) const;
    FailSwitch& Fail(AdFormat format) { return fail_[static_cast<int>(format)]; }

    LocalAdNetworkTiming timing_;
    bool hasKey_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    float initSecondsLeft_ = 0.0f;
    std::map<std::string, Slot, std::less<>> interstitials_;
    std::map<std::string, Slot, std::less<>> rewarded_;
    std::optional<Banner> banner_;
    AdPanel panel_;
    bool rewardGranted_ = false;
    FailSwitch fail_[3];
    std::vector<AdEvent> outbox_;
};

} // namespace engine
