// The game's one entry point for advertisements: a rewarded or interstitial request with a callback per
// outcome (true success, false failure). The request ends with the first outcome of the kind asked for,
// or with false when the advertisement never reports back; at most one callback of a request runs.
#pragma once

#include "game/core/MonoSingletonDontDestory.h"

#include <functional>
#include <map>
#include <optional>

class GameAdsHelper : public MonoSingletonDontDestory<GameAdsHelper> {
public:
    using Callback = std::function<void()>;
    using CallbackMap = std::map<bool, Callback>;

    // An advertisement on screen that reports no end by then ends its request with false (unscaled time
    // while the application is not paused: an advertisement watched in the background is not late).
    static constexpr float AdTimeoutSeconds = 30.0f;
    // After the game resumes, how long an advertisement on screen may still take to report its end.
    static constexpr float ResumeGraceSeconds = 2.0f;

    // The pending request's callbacks; none when no request is pending.
    std::optional<CallbackMap> CallbackDict;

    // Starts the ads manager and subscribes to its outcome events; once.
    void Init();
    void OnRewardedAd(CallbackMap callbacks);
    void OnInterstitialAd(CallbackMap callbacks);
    bool IsRewardedReady() const;
    bool isInterstitialReady() const;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    enum class Kind { Rewarded, Interstitial };

    // An outcome event of the ads manager of `kind`.
    void OnAdEvent(Kind kind, bool result);
    // Ends the pending request: its map is dropped before its callback runs, so the callback may make
    // a new request.
    void InvokeAdCallback(bool result, bool hideIndicator);
    void StartWaiting(Kind kind);
    void OnResume();

    bool initialized_ = false;
    Kind pendingKind_ = Kind::Rewarded;
    // An advertisement of the pending request is on screen and its end is awaited.
    bool waiting_ = false;
    float waitedSeconds_ = 0.0f;
    std::optional<float> resumeGraceLeft_;
    bool paused_ = false;
};
