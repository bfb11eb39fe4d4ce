// A fresh engine with one overlay canvas over a 720 x 1280 screen.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace engine {

struct UiFixture : ::testing::Test {
    Engine engine;
    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        root = RectTransform::Create("Canvas");
        canvas = root->GetGameObject().AddComponent<Canvas>();
        Canvas::ForceUpdateCanvases();
    }
    // A child of parent (the canvas when null) centred at pos with that size.
    RectTransform* Box(const char* name, Vector2 pos, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : root);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
};

} // namespace engine
