/*
 * Checks that an event calls a listener only while its owner lives, whether the owner dies between
 * calls, during one or before it is added. Listeners add the event's argument to a counter, so the
 * totals show which calls arrived.
 */
#include "engine/ui/UIEvent.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Panel : public Component {
public:
    int Clicks = 0;
};

struct UIEventTest : ::testing::Test {
    // Must stay the first member: members initialise in order, and the panels are created in the
    // current engine.
    Engine engine;
    UIEvent<int> event;
    Panel* first = GameObject::Create("first")->AddComponent<Panel>();
    Panel* second = GameObject::Create("second")->AddComponent<Panel>();
};

} // namespace

TEST_F(UIEventTest, AListenerIsDroppedOnceItsOwnerIsDestroyed) {
    int unowned = 0;
    event.AddListener(*first, [p = first](int n) { p->Clicks += n; });
    event.AddListener(*second, [p = second](int n) { p->Clicks += n; });
    event.AddListener(Unowned, [&unowned](int n) { unowned += n; });
    event.Invoke(1);
    DestroyImmediate(&first->GetGameObject());
    event.Invoke(2);
    EXPECT_EQ(first->Clicks, 1); // its memory lives to the end of the frame
    EXPECT_EQ(second->Clicks, 3);
    EXPECT_EQ(unowned, 3);
    EXPECT_EQ(event.ListenerCount(), 2);
    engine.Step();
    event.Invoke(4);
    EXPECT_EQ(second->Clicks, 7);
}

TEST_F(UIEventTest, AnOwnerDestroyedByAnEarlierListenerIsNotCalled) {
    // Relies on listeners running in the order added, so second dies before its turn.
    event.AddListener(*first, [this](int) { DestroyImmediate(second); });
    event.AddListener(*second, [p = second](int n) { p->Clicks += n; });
    event.Invoke(1);
    EXPECT_EQ(second->Clicks, 0);
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST_F(UIEventTest, AnOwnerAlreadyDestroyedAddsNothing) {
    DestroyImmediate(first);
    // An id of 0 means that no listener was added.
    EXPECT_EQ(event.AddListener(*first, [](int) {}), 0u);
    EXPECT_EQ(event.ListenerCount(), 0);
}
