/*
 * Decides whether an interstitial is due, using counters in the save store under keys built from
 * ProjectKey. InitAdsData must run first: it builds the keys, counts the play day, picks a row of
 * the day table and refills the free plays. IsInterstitialAds then answers from the remaining
 * count and, in Time mode, from the time since the saved view. Without a table or a store the keys
 * stay empty, which IsInterstitialAds tests before it touches the store.
 */
#include "game/services/VelmoraInterstitialAdsController.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/services/LocalTimeText.h"
#include "game/services/ServiceBackends.h"

#include <fmt/format.h>

void VelmoraInterstitialAdsController::Awake() {
    MonoSingletonDontDestory::Awake();
    // A component that is not the singleton's instance leaves the saved counters alone.
    if (Instance() == this) InitAdsData();
}

engine::SaveStore* VelmoraInterstitialAdsController::Store() const {
    return ServiceBackends::Current().Save.get();
}

void VelmoraInterstitialAdsController::InitAdsData() {
    if (DataList.empty()) {
        engine::Log::Error("Invalid Interstitial Ads Controller Data!!");
        return;
    }
    if (!Store()) {
        engine::Log::Error("VelmoraInterstitialAdsController: no save store; interstitials stay off");
        return;
    }
    ViewKey = fmt::format("{0}_view", ProjectKey);
    LastPlayDayKey = fmt::format("{0}_last", ProjectKey);
    PlayDaysKey = fmt::format("{0}_days", ProjectKey);
    RemainKey = fmt::format("{0}_remain", ProjectKey);

    // With no view saved yet, the interval starts now.
    if (!Store()->HasKey(ViewKey)) SetLastAdsViewDateTimeToNow();

    // A day counts as new only when the calendar moved forward, so setting the clock back (and forth
    // again) adds no play days.
    const std::string today = LocalTimeText::FormatDate(engine::Clock::Now());
    const std::string last = GetLastPlayDay();
    // Dates in this form compare correctly as text: "2026-09-30" is less than "2026-10-01". A
    // saved day that cannot be parsed counts as new.
    const bool newDay = !LocalTimeText::ParseDate(last) || last < today;
    if (newDay) {
        SetPlayDays(GetPlayDays() + 1);
        SetLastPlayDay(today);
    }

    const int playDays = GetPlayDays();
    // The last matching row wins, so rows must be in ascending Day order: with rows for days 1, 3
    // and 7, play day 5 picks the row of day 3.
    for (const AdsData& row : DataList)
        if (row.Day <= playDays) CurrData = row;

    // Follows the row choice because FreeCnt comes from that row. A restart on the same day keeps
    // the saved count, so it gives no free plays back.
    if (newDay || !Store()->HasKey(RemainKey)) SetRemainPlayCount(CurrData.FreeCnt);
}

int VelmoraInterstitialAdsController::GetRemainPlayCount() const {
    return Store()->GetInt(RemainKey, 0);
}

void VelmoraInterstitialAdsController::SetRemainPlayCount(int count) {
    Store()->SetInt(RemainKey, count);
}

int VelmoraInterstitialAdsController::GetPlayDays() const {
    return Store()->GetInt(PlayDaysKey, 0);
}

void VelmoraInterstitialAdsController::SetPlayDays(int days) {
    Store()->SetInt(PlayDaysKey, days);
}

std::string VelmoraInterstitialAdsController::GetLastPlayDay() const {
    return Store()->GetString(LastPlayDayKey, "");
}

void VelmoraInterstitialAdsController::SetLastPlayDay(const std::string& day) {
    if (!Store()->HasKey(LastPlayDayKey) || GetLastPlayDay() != day) Store()->SetString(LastPlayDayKey, day);
}

void VelmoraInterstitialAdsController::SaveLastAdsViewText(const std::string& text) {
    Store()->SetString(ViewKey, text);
}

void VelmoraInterstitialAdsController::SetLastAdsViewDateTimeToNow() {
    if (ViewKey.empty()) return;
    SaveLastAdsViewText(LocalTimeText::FormatDateTime(engine::Clock::Now()));
}

double VelmoraInterstitialAdsController::SecondsSinceLastAdsView() {
    const engine::LocalDate now = engine::Clock::Now();
    const auto view = LocalTimeText::ParseDateTime(Store()->GetString(ViewKey, ""));
    const int64_t seconds = view ? LocalTimeText::SecondsBetween(*view, now) : -1;
    // Unreadable text (-1) and a view time later than now share this path: the interval restarts
    // from now, so even a query may write to the store.
    if (seconds < 0) {
        SaveLastAdsViewText(LocalTimeText::FormatDateTime(now));
        return 0.0;
    }
    return static_cast<double>(seconds);
}

bool VelmoraInterstitialAdsController::TimeIntervalPassed() {
    // The comparison is strict: an interval of 60 has not passed at 60 seconds but has at 61.
    return SecondsSinceLastAdsView() > static_cast<double>(CurrData.IntervalTime);
}

void VelmoraInterstitialAdsController::SubtractRemainPlayCountForAds() {
    if (RemainKey.empty()) return;
    const int remain = GetRemainPlayCount();
    // The count stops at -1, which means the free plays are used up.
    if (remain >= 0) SetRemainPlayCount(remain - 1);
}

bool VelmoraInterstitialAdsController::IsInterstitialAds(bool consume) {
    if (RemainKey.empty()) return false; // no day table: no interstitial, no save key touched
    if (!consume) {
        // Predicts the count after a consuming call without storing it: 1 would become 0, still
        // free, while 0 would become -1, used up.
        const bool freeUsed = GetRemainPlayCount() - 1 < 0;
        switch (AdsType) {
        case AdsIntervalType::Time:
            return freeUsed && TimeIntervalPassed();
        case AdsIntervalType::Stage:
            return freeUsed;
        }
        return false;
    }
    SubtractRemainPlayCountForAds();
    switch (AdsType) {
    case AdsIntervalType::Time:
        // The count stays at -1 here and the view time is not renewed, so the answer remains true
        // until SetLastAdsViewDateTimeToNow restarts the interval.
        return GetRemainPlayCount() < 0 && TimeIntervalPassed();
    case AdsIntervalType::Stage:
        if (GetRemainPlayCount() >= 0) return false;
        // Restarts the stage count. With IntervalStage 3 it becomes 2, the next two consuming
        // calls lower it to 1 and 0 and return false, and the third returns true.
        SetRemainPlayCount(CurrData.IntervalStage - 1);
        return true;
    }
    return false;
}
