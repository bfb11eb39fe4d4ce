#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Counted : public Component {
public:
    int Updates = 0, LateUpdates = 0;
    void Update() override { ++Updates; }
    void LateUpdate() override { ++LateUpdates; }
};

// Switches another component off and on again from its own update (a pooled effect re-armed).
class Toggler : public Component {
public:
    Component* Target = nullptr;
    void Update() override {
        Target->SetEnabled(false);
        Target->SetEnabled(true);
    }
    void LateUpdate() override { Update(); }
};

} // namespace

TEST(FrameOrder, EachComponentUpdatesAtMostOnceAFrame) {
    // The toggled component is either already updated this frame or still ahead in the list.
    for (bool toggledFirst : {true, false}) {
        SCOPED_TRACE(toggledFirst);
        Engine engine;
        Counted* counted = nullptr;
        Toggler* toggler = nullptr;
        if (toggledFirst) counted = GameObject::Create("c")->AddComponent<Counted>();
        toggler = GameObject::Create("t")->AddComponent<Toggler>();
        if (!toggledFirst) counted = GameObject::Create("c")->AddComponent<Counted>();
        toggler->Target = counted;
        engine.Step();
        EXPECT_EQ(counted->Updates, 1);
        EXPECT_EQ(counted->LateUpdates, 1);
        engine.RunFrames(2);
        EXPECT_EQ(counted->Updates, 3);
        EXPECT_EQ(counted->LateUpdates, 3);
    }
}
