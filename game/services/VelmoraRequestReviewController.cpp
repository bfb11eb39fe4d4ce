/*
 * Counts play time and shown requests in the save store and uses them to decide when the rating
 * popup may appear. Awake builds the save keys and opens a stretch of play; pause, focus and quit
 * notices close it and add its minutes to the saved time. IsRequestReview checks acceptance and
 * the request limit before the designers' condition, then shows the popup and keeps the caller's
 * callback. No runs that callback at once, while OK leaves it for the next OpenStretch, when the
 * player comes back.
 */
#include "game/services/VelmoraRequestReviewController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/LinkOpener.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/core/StringHelpers.h"
#include "game/services/ServiceBackends.h"
#include "game/sound/GameSoundManager.h"

#include <fmt/format.h>

#include <charconv>

namespace {

void PlayClick() {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::Click, 0.0f);
}

// Whether the saved list ("3,12,") holds the stage as a whole entry.
bool StageListHas(std::string_view saved, int stage) {
    // Each entry must parse completely and match as a number, so stage 1 is not found in "3,12,".
    // The comma at the end leaves an empty rest, which ends the loop.
    while (!saved.empty()) {
        const size_t comma = saved.find(',');
        const std::string_view entry = saved.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        if (error == std::errc() && end == entry.data() + entry.size() && value == stage) return true;
        if (comma == std::string_view::npos) break;
        saved.remove_prefix(comma + 1);
    }
    return false;
}

} // namespace

void VelmoraRequestReviewController::Awake() {
    MonoSingletonDontDestory::Awake();
    // A duplicate that is not the kept instance stops here, so it neither touches the popup nor
    // starts counting time.
    if (Instance() != this) return;
    HidePopup();
    if (engine::Text* text = TxtPopup.Get())
        text->SetText(StringHelpers::UnescapeLineBreaks(Data.StrPopupText));
    OpenStretch();
    InitReviewKeys();
}

engine::SaveStore* VelmoraRequestReviewController::Store() const {
    return ServiceBackends::Current().Save.get();
}

std::string VelmoraRequestReviewController::GetStoreUrl() const {
    return fmt::format("{}/store/apps/details?id={}", StoreHost, PackageName);
}

std::string VelmoraRequestReviewController::GetReviewKeyPrefix() const {
    return fmt::format("ReqReviewKey_{0}", GetStoreUrl());
}

// The keys contain the store address, so a changed PackageName starts with fresh counters and no
// recorded acceptance.
void VelmoraRequestReviewController::InitReviewKeys() {
    const std::string prefix = GetReviewKeyPrefix();
    AcceptKey = fmt::format("acceptreview{0}", prefix);
    RequestCountKey = fmt::format("requestcount{0}", prefix);
    StageConditionKey = fmt::format("stagecondition{0}", prefix);
    PlayTimeKey = fmt::format("reviewplaytime{0}", prefix);
    if (!Store()) {
        engine::Log::Error("VelmoraRequestReviewController: no save store; no review is requested");
        return;
    }
    if (!Store()->HasKey(PlayTimeKey)) Store()->SetFloat(PlayTimeKey, 0.0f);
}

// Uses the store without a null check, as the other small readers and writers here do; callers
// test Store() first.
bool VelmoraRequestReviewController::IsReviewAccepted() const {
    return Store()->HasKey(AcceptKey) && Store()->GetInt(AcceptKey, 0) == 1;
}

void VelmoraRequestReviewController::SetReviewAccepted() {
    Store()->SetInt(AcceptKey, 1);
}

// With a limit of 3, saved counts 0 to 2 still allow a request and 3 ends them. A missing key
// counts as zero requests, so a limit of 0 or less allows none.
bool VelmoraRequestReviewController::IsRequestCountOver() const {
    if (!Store()->HasKey(RequestCountKey)) return Data.MaxRequestCount <= 0;
    return Store()->GetInt(RequestCountKey, 0) >= Data.MaxRequestCount;
}

// Saved minutes plus the stretch still open: 10 saved and 300 seconds running give 15.
float VelmoraRequestReviewController::GetPlayTimeMinutes() const {
    const float running =
        stretchOpen_ ? static_cast<float>(engine::Clock::NowUnixSeconds() - PlayStartTime) / 60.0f : 0.0f;
    return Store()->GetFloat(PlayTimeKey, 0.0f) + running;
}

bool VelmoraRequestReviewController::IsRequestReview(int stage, std::function<void()> onDone) {
    if (!Store() || IsReviewAccepted() || IsRequestCountOver()) return false;
    PendingReviewCallback = std::move(onDone);
    switch (Data.ConditionType) {
    case ReviewConditionType::Time:
        if (GetPlayTimeMinutes() < Data.PlayTimeCondition) return false;
        ShowReviewPopup();
        // The running stretch restarts together with the saved time; otherwise the next
        // CloseStretch would add the minutes already spent on this request.
        PlayStartTime = engine::Clock::NowUnixSeconds();
        Store()->SetFloat(PlayTimeKey, 0.0f);
        return true;
    case ReviewConditionType::Stage: {
        bool listed = false;
        for (int s : Data.StageConditionList)
            listed = listed || s == stage;
        if (!listed) return false;
        if (!Store()->HasKey(StageConditionKey)) Store()->SetString(StageConditionKey, "");
        const std::string saved = Store()->GetString(StageConditionKey, "");
        if (StageListHas(saved, stage)) return false;
        ShowReviewPopup();
        // Appends to the list read above, so "3," becomes "3,12," after stage 12, and each listed
        // stage asks once.
        Store()->SetString(StageConditionKey, fmt::format("{0}{1}", saved, fmt::format("{0},", stage)));
        return true;
    }
    case ReviewConditionType::None:
        break;
    }
    return false;
}

void VelmoraRequestReviewController::ShowReviewPopup() {
    if (engine::GameObject* popup = GoReqReviewPopup.Get()) popup->SetActive(true);
    // The request is counted on showing, so one answered with No also uses up part of
    // MaxRequestCount.
    const int count = Store()->HasKey(RequestCountKey) ? Store()->GetInt(RequestCountKey, 0) + 1 : 1;
    Store()->SetInt(RequestCountKey, count);
}

void VelmoraRequestReviewController::HidePopup() {
    if (engine::GameObject* popup = GoReqReviewPopup.Get()) popup->SetActive(false);
}

void VelmoraRequestReviewController::OnClickStar(int index) {
    PlayClick();
    // Index 2 lights stars 0, 1 and 2. The signed comparison lets a negative index switch them all
    // off.
    for (size_t i = 0; i < GoStarList.size(); ++i)
        if (engine::GameObject* star = GoStarList[i].Get()) star->SetActive(static_cast<int>(i) <= index);
}

void VelmoraRequestReviewController::OnClickReviewOk() {
    PlayClick();
    HidePopup();
    if (Store()) SetReviewAccepted();
    // Raised before the link is opened, so the resume or focus notice that follows finds it set.
    callbackOnReturn_ = true;
    if (engine::LinkOpener* opener = ServiceBackends::Current().LinkOpener.get()) {
        if (!opener->OpenUrl(GetStoreUrl())) engine::Log::Warning("The store page could not be opened");
    } else {
        engine::Log::Warning("No link opener is installed; the store page is not opened");
    }
}

void VelmoraRequestReviewController::OnClickReviewNo() {
    PlayClick();
    HidePopup();
    RunPendingCallback();
}

void VelmoraRequestReviewController::RunPendingCallback() {
    // Lowered before the callback runs, so a second notice of the same return does not run it
    // again.
    callbackOnReturn_ = false;
    // Taken first: the callback may ask again.
    std::function<void()> callback = std::move(PendingReviewCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    PendingReviewCallback = nullptr;
    if (callback) callback();
}

bool VelmoraRequestReviewController::CountsPlayTime() const {
    return Store() && Data.ConditionType == ReviewConditionType::Time && !IsReviewAccepted() &&
           !IsRequestCountOver();
}

// Pause, focus loss and quit can all report the same departure; the first one closes the stretch
// and the others find it closed. The flag drops even when the time no longer counts.
void VelmoraRequestReviewController::CloseStretch() {
    if (!stretchOpen_) return;
    stretchOpen_ = false;
    if (!CountsPlayTime()) return;
    const float minutes = static_cast<float>(engine::Clock::NowUnixSeconds() - PlayStartTime) / 60.0f;
    Store()->SetFloat(PlayTimeKey, Store()->GetFloat(PlayTimeKey, 0.0f) + minutes);
}

void VelmoraRequestReviewController::OpenStretch() {
    // Comes before the open-stretch test, so a waiting callback runs even if the stretch was never
    // closed.
    if (callbackOnReturn_) RunPendingCallback();
    if (stretchOpen_) return; // a second resume notice of the same return to the game
    PlayStartTime = engine::Clock::NowUnixSeconds();
    stretchOpen_ = true;
}

void VelmoraRequestReviewController::OnApplicationPause(bool paused) {
    paused ? CloseStretch() : OpenStretch();
}

void VelmoraRequestReviewController::OnApplicationFocus(bool focused) {
    focused ? OpenStretch() : CloseStretch();
}

void VelmoraRequestReviewController::OnApplicationQuit() {
    MonoSingletonDontDestory::OnApplicationQuit();
    CloseStretch();
}
