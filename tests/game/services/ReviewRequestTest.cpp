/*
 * Checks when the review popup is offered, what each answer of the player does and what is left in
 * the save store. A test builds the controller with Start, asks through IsRequestReview and then
 * presses a button or sends focus and pause events. Play time is measured on the fixture's clock,
 * which moves only when a test adds minutes. The save store outlives Restart, so a test that wants
 * a clean start empties it first.
 */
#include "ServicesFixture.h"

#include "engine/ui/Text.h"
#include "game/services/VelmoraRequestReviewController.h"

#include <string>
#include <vector>

namespace {

struct ReviewRequestTest : ServicesFixture {
    // These raw pointers belong to the engine that was running when Start was called; after
    // Restart they are stale until Start runs again.
    engine::GameObject* popup = nullptr;
    std::vector<engine::GameObject*> stars;

    // The fields are filled in before the controller's creation handler runs, so the handler
    // already sees the popup, the stars and the conditions. The text is optional, as only one test
    // reads it.
    VelmoraRequestReviewController* Start(ReqReviewData data, engine::Text* text = nullptr) {
        popup = engine::GameObject::Create("ReviewPopup");
        // Start may run several times in one test, and pointers from an earlier engine must not
        // get into GoStarList.
        stars.clear();
        for (int i = 0; i < 5; ++i)
            stars.push_back(engine::GameObject::Create(fmt::format("Star{}", i), &popup->GetTransform()));
        return Make<VelmoraRequestReviewController>("Review", [&](VelmoraRequestReviewController& c) {
            c.GoReqReviewPopup = engine::Handle<engine::GameObject>(popup);
            for (engine::GameObject* star : stars)
                c.GoStarList.emplace_back(star);
            c.Data = std::move(data);
            c.TxtPopup = engine::Handle<engine::Text>(text);
        });
    }
    // The message holds a backslash and an n as two characters, not a line break; the controller
    // has to turn them into one.
    static ReqReviewData Stages(std::vector<int> list, int maxRequests = 10) {
        return {"Enjoying the game?\\nRate us!", ReviewConditionType::Stage, std::move(list), 0.0f,
                maxRequests};
    }
    static ReqReviewData PlayTime(float minutes) { return {"", ReviewConditionType::Time, {}, minutes, 10}; }
    // Puts the store-page prefix where {0} stands, giving the full name under which the controller
    // saves. The format is known only at run time, hence fmt::runtime.
    std::string Key(const char* format) const {
        return fmt::format(fmt::runtime(format),
                           "ReqReviewKey_https://play.google.com/store/apps/details?id=com.orvane.shadowrun");
    }
    // The clock counts whole seconds, so 20 minutes add 1200 and a fraction of a second is
    // dropped.
    void Minutes(double minutes) { now += static_cast<int64_t>(minutes * 60.0); }
};

TEST_F(ReviewRequestTest, StageConditionAsksOnceAtEachListedStage) {
    struct Case {
        std::vector<int> List;
        std::vector<int> Requests;
        std::vector<bool> Answers;
        const char* Saved;
    };
    // In the first case stage 4 is not listed and the second 3 was already asked. In the second, 2
    // must still be asked after "12," was saved, so stages are compared as whole entries and not
    // as parts of the text. The saved order is that of asking, not that of the list.
    const Case cases[] = {
        {{3, 5}, {3, 4, 5, 3}, {true, false, true, false}, "3,5,"},
        {{2, 12}, {12, 2, 12, 2}, {true, true, false, false}, "12,2,"},
        {{1, 11, 21}, {21, 11, 1}, {true, true, true}, "21,11,1,"},
    };
    for (const Case& c : cases) {
        // Emptied before the restart, so the new controller finds no stages or counts from the
        // case before.
        save->DeleteAll();
        Restart();
        auto* review = Start(Stages(c.List));
        std::vector<bool> answers;
        for (int stage : c.Requests)
            answers.push_back(review->IsRequestReview(stage, nullptr));
        EXPECT_EQ(answers, c.Answers) << c.Saved;
        EXPECT_EQ(save->GetString(Key("stagecondition{0}")), c.Saved);
    }
}

TEST_F(ReviewRequestTest, RequestLimitAndAcceptanceEndTheRequests) {
    struct Case {
        int MaxRequests;
        std::vector<bool> Answers;
    };
    // A limit of 0 refuses even the first listed stage; a limit of 2 refuses stage 3 although it
    // is listed and not yet asked.
    for (const Case& c : {Case{0, {false, false}}, Case{2, {true, true, false}}}) {
        save->DeleteAll();
        Restart();
        auto* review = Start(Stages({1, 2, 3}, c.MaxRequests));
        std::vector<bool> answers;
        for (int stage = 1; stage <= static_cast<int>(c.Answers.size()); ++stage)
            answers.push_back(review->IsRequestReview(stage, nullptr));
        EXPECT_EQ(answers, c.Answers) << c.MaxRequests;
    }

    save->DeleteAll();
    Restart();
    auto* review = Start(Stages({1, 2}));
    EXPECT_TRUE(review->IsRequestReview(1, nullptr));
    EXPECT_TRUE(popup->ActiveSelf());
    review->OnClickReviewOk();
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_EQ(save->GetInt(Key("acceptreview{0}")), 1);
    EXPECT_EQ(links->Opened, (std::vector<std::string>{
                                 "https://play.google.com/store/apps/details?id=com.orvane.shadowrun"}));
    // Stage 2 is listed, unasked and under the limit of 10, so only the saved acceptance can
    // refuse it.
    EXPECT_FALSE(review->IsRequestReview(2, nullptr));
}

TEST_F(ReviewRequestTest, NoClosesThePopupAndKeepsTheCount) {
    auto* review = Start(Stages({4}));
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_TRUE(review->IsRequestReview(4, nullptr));
    review->OnClickReviewNo();
    EXPECT_FALSE(popup->ActiveSelf());
    // The count goes up when the popup is shown, and refusing does not take it back. Stage 4 is
    // used up as well.
    EXPECT_EQ(save->GetInt(Key("requestcount{0}")), 1);
    EXPECT_FALSE(review->IsRequestReview(4, nullptr));
    EXPECT_TRUE(links->Opened.empty());
}

TEST_F(ReviewRequestTest, DoneCallbackRunsOnceThePlayerIsDone) {
    auto* review = Start(Stages({1, 2}));
    int done = 0;
    review->IsRequestReview(1, [&] { ++done; });
    review->OnClickReviewNo();
    EXPECT_EQ(done, 1);
    review->IsRequestReview(2, [&] { ++done; });
    review->OnClickReviewOk();
    EXPECT_EQ(done, 1); // the store page is open
    // Coming back sends both a focus gain and a resume; the callback must run for the pair once,
    // taking the count from 1 to 2 and not to 3.
    engine->SendApplicationFocus(false);
    engine->SendApplicationFocus(true);
    engine->SendApplicationPause(false);
    EXPECT_EQ(done, 2);
}

TEST_F(ReviewRequestTest, PlayTimeCountsEachStretchOnce) {
    auto* review = Start(PlayTime(30.0f));
    Minutes(20);
    EXPECT_FALSE(review->IsRequestReview(1, nullptr));
    // Leaving the game sends both a pause and a focus loss; coming back both a focus gain and a resume.
    engine->SendApplicationPause(true);
    engine->SendApplicationFocus(false);
    // The pause and the focus loss end the same stretch, so 20 minutes are saved and not 40.
    EXPECT_FLOAT_EQ(save->GetFloat(Key("reviewplaytime{0}")), 20.0f);
    Minutes(120); // away from the game
    engine->SendApplicationFocus(true);
    engine->SendApplicationPause(false);
    // 20 + 9 = 29 minutes is still under 30, which also shows that the 120 minutes away were not
    // counted. Two more make 31.
    Minutes(9);
    EXPECT_FALSE(review->IsRequestReview(1, nullptr));
    Minutes(2);
    EXPECT_TRUE(review->IsRequestReview(1, nullptr));
    // Asking uses up the play time whatever the player answers later.
    EXPECT_FLOAT_EQ(save->GetFloat(Key("reviewplaytime{0}")), 0.0f);
    Minutes(29);
    EXPECT_FALSE(review->IsRequestReview(1, nullptr)); // counted again from 0
}

TEST_F(ReviewRequestTest, PlayTimeIsKeptAcrossStartsAndStopsAfterAcceptance) {
    auto* review = Start(PlayTime(30.0f));
    Minutes(25);
    engine->Shutdown(); // quitting adds the stretch
    EXPECT_FLOAT_EQ(save->GetFloat(Key("reviewplaytime{0}")), 25.0f);
    Restart();
    review = Start(PlayTime(30.0f));
    // 25 saved minutes and 6 new ones make 31, so the limit is passed only if the earlier start
    // was added.
    Minutes(6);
    EXPECT_TRUE(review->IsRequestReview(1, nullptr));
    review->OnClickReviewOk();
    Minutes(60);
    engine->SendApplicationPause(true);
    // After acceptance play time is no longer gathered: the 60 minutes leave the 0 written when
    // the request was made.
    EXPECT_FLOAT_EQ(save->GetFloat(Key("reviewplaytime{0}")), 0.0f);
}

TEST_F(ReviewRequestTest, StarsLightUpToThePressedOneAndTheTextTakesLineBreaks) {
    auto* text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    auto* review = Start(Stages({1}), text);
    EXPECT_EQ(text->GetText(), "Enjoying the game?\nRate us!");
    // The index counts from 0, so pressing star 2 lights three of the five.
    review->OnClickStar(2);
    std::vector<bool> lit;
    for (engine::GameObject* star : stars)
        lit.push_back(star->ActiveSelf());
    EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
}

} // namespace
