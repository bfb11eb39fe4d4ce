// A vertical gauge drawn as a filled image: its first child is a marker that rides up the rect with the
// fill and fades out near both ends, and a gauge set to use the gray material shows gray until full.
// It is laid out only when OnValueChanged is called (bound in the scene).
#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class ImageCustom : public engine::Image {
public:
    static constexpr const char* GrayKeyword = "_TOGGLE_GRAY";

    bool isUsingGrayMat = false;

    void OnValueChanged();

    void Awake() override;

private:
    // Takes again whichever reference is missing.
    void FetchReferences();

    engine::Handle<engine::Transform> markerTransform;
    engine::Handle<engine::Image> ownImage;
    engine::Handle<engine::Image> markerImage;
    engine::Rect cachedRect;
};
