/*
 * Checks a gauge whose marker child follows the fill level and whose material carries a gray
 * keyword until the gauge is full. The tests build a gauge under a canvas, set its fill, and call
 * OnValueChanged before reading the marker or the keyword. The marker is found as the gauge's
 * first child.
 */
#include "game/ui/widgets/ImageCustom.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// A 40 x 200 gauge centred on its pivot (its rect runs from y -100 to 100) with a tinted marker child.
struct ImageCustomTest : ::testing::Test {
    engine::Engine engine;
    engine::RectTransform* canvas = nullptr;

    void SetUp() override {
        canvas = engine::RectTransform::Create("Canvas");
        canvas->GetGameObject().AddComponent<engine::Canvas>();
    }

    ImageCustom* MakeGauge(Vector2 size, bool withMarker) {
        engine::RectTransform* gauge = engine::RectTransform::Create("Gauge", canvas);
        gauge->SetSizeDelta(size);
        // The marker is added before the component, so it already exists when the component is
        // created; the late marker test reverses that order.
        if (withMarker) AddMarker(*gauge);
        return gauge->GetGameObject().AddComponent<ImageCustom>();
    }
    static engine::Image* AddMarker(engine::RectTransform& gauge) {
        engine::RectTransform* marker = engine::RectTransform::Create("Marker", &gauge);
        marker->SetSizeDelta({40, 10});
        // A sideways offset other than zero makes it visible if moving the marker also resets its
        // x.
        marker->SetAnchoredPosition({7, 0});
        auto* img = marker->GetGameObject().AddComponent<engine::Image>();
        img->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
        return img;
    }
    static engine::Image& Marker(ImageCustom& gauge) {
        // Needs a gauge that has its marker: the child and its image are dereferenced without a
        // check.
        return *gauge.GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Image>();
    }
};

struct MarkerCase {
    float Fill;
    float Y;
    float Alpha;
};

TEST_F(ImageCustomTest, MarkerRidesWithTheFillAndFadesAtBothEnds) {
    ImageCustom* gauge = MakeGauge({40, 200}, true);
    // The height is -100 + 200 * fill, so 0.25 gives -50 and 0.995 gives 99. The fade is steeper
    // at the bottom: 0.01 above empty gives alpha 0.102, or 10.2 per unit of fill, while 0.005
    // below full gives 0.0255, or 5.1 per unit.
    const MarkerCase cases[] = {
        {0.0f, -100, 0}, {0.5f, 0, 1},         {1.0f, 100, 0},
        {0.25f, -50, 1}, {0.01f, -98, 0.102f}, {0.995f, 99, 0.0255f},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fill " << c.Fill);
        gauge->SetFillAmount(c.Fill);
        gauge->OnValueChanged();
        engine::Image& marker = Marker(*gauge);
        const engine::Vector3 p = marker.GetTransform().LocalPosition();
        EXPECT_NEAR(p.y, c.Y, 1e-3f);
        EXPECT_NEAR(p.x, 7, 1e-4f) << "only the height moves";
        const engine::Color col = marker.GetColor();
        EXPECT_NEAR(col.a, c.Alpha, 1e-3f);
        EXPECT_FLOAT_EQ(col.r, 0.2f);
        EXPECT_FLOAT_EQ(col.g, 0.4f);
        EXPECT_FLOAT_EQ(col.b, 0.6f);
    }
}

struct GrayCase {
    bool UsingGray;
    float Fill;
    bool GrayBefore;
    bool GrayAfter;
};

TEST_F(ImageCustomTest, GrayKeywordUntilFull) {
    // At 0.99 the keyword keeps whatever state it had, which is why that fill appears with both
    // starting states. At 0.98 it is switched on and at 1 switched off; without gray it is
    // switched off even at half fill.
    const GrayCase cases[] = {
        {true, 0.0f, false, true}, {true, 0.98f, false, true}, {true, 0.99f, false, false},
        {true, 0.99f, true, true}, {true, 1.0f, true, false},  {false, 0.5f, true, false},
    };
    ImageCustom* gauge = MakeGauge({40, 200}, true);
    auto material = engine::Material::Create("Gauge", "UI/Gray");
    gauge->SetMaterial(material);
    for (const GrayCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "gray " << c.UsingGray << " fill " << c.Fill << " before " << c.GrayBefore);
        // The cases share one material, so the starting state is set each time and does not depend
        // on the case before.
        if (c.GrayBefore)
            material->EnableKeyword(ImageCustom::GrayKeyword);
        else
            material->DisableKeyword(ImageCustom::GrayKeyword);
        gauge->isUsingGrayMat = c.UsingGray;
        gauge->SetFillAmount(c.Fill);
        gauge->OnValueChanged();
        EXPECT_EQ(material->IsKeywordEnabled(ImageCustom::GrayKeyword), c.GrayAfter);
    }
}

// Created with no marker and a rect of zero height, it picks both up once they exist.
TEST_F(ImageCustomTest, LateMarkerAndRectAreFetchedOnTheNextChange) {
    ImageCustom* gauge = MakeGauge({40, 0}, false);
    gauge->SetFillAmount(1);
    // With no marker and no height yet, this call has to get through without either.
    gauge->OnValueChanged();
    auto* rt = gauge->GetRectTransform();
    AddMarker(*rt);
    rt->SetSizeDelta({40, 200});
    // The fill is not set again: the position comes from the stored fill of 1 and the new height,
    // -100 + 200 = 100.
    gauge->OnValueChanged();
    EXPECT_NEAR(Marker(*gauge).GetTransform().LocalPosition().y, 100, 1e-3f);
}

} // namespace
