// Asks the player to rate the game in the store after a won stage, when the designers' condition holds
// (one of a list of stages reached, or enough play time), until the player accepted once or the
// request limit is used up. The popup's OK opens the store page.
#pragma once

#include "engine/scene/Handle.h"
#include "game/core/MonoSingletonDontDestory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SaveStore;
class Text;
} // namespace engine

enum class ReviewConditionType { None = 0, Stage = 1, Time = 2 };

struct ReqReviewData {
    std::string StrPopupText;
    ReviewConditionType ConditionType = ReviewConditionType::None;
    std::vector<int> StageConditionList;
    float PlayTimeCondition = 0.0f; // minutes
    int MaxRequestCount = 0;
};

class VelmoraRequestReviewController : public MonoSingletonDontDestory<VelmoraRequestReviewController> {
public:
    static constexpr std::string_view StoreHost = "https://play.google.com";

    // Scene fields.
    engine::Handle<engine::GameObject> GoReqReviewPopup;
    engine::Handle<engine::Text> TxtPopup;
    std::vector<engine::Handle<engine::GameObject>> GoStarList;
    ReqReviewData Data;
    // The application's identifier in the store.
    std::string PackageName = "com.orvane.shadowrun";

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Shows the popup when the condition holds and answers whether it did. `onDone` runs once the player
    // is done with the popup: at No, or on coming back to the game from the store page after OK.
    bool IsRequestReview(int stage, std::function<void()> onDone);
    void OnClickStar(int index);
    void OnClickReviewOk();
    void OnClickReviewNo();

    std::string GetStoreUrl() const;

private:
    void InitReviewKeys();
    std::string GetReviewKeyPrefix() const;
    engine::SaveStore* Store() const;
    bool IsReviewAccepted() const;
    void SetReviewAccepted();
    bool IsRequestCountOver() const;
    bool CountsPlayTime() const;
    float GetPlayTimeMinutes() const;
    // Adds the running stretch of play to the saved time, once.
    void CloseStretch();
    void OpenStretch();
    void ShowReviewPopup();
    void HidePopup();
    void RunPendingCallback();

    std::function<void()> PendingReviewCallback;
    int64_t PlayStartTime = 0; // Unix seconds
    bool stretchOpen_ = false;
    bool callbackOnReturn_ = false;
    std::string AcceptKey, RequestCountKey, StageConditionKey, PlayTimeKey;
};
