// The stage map: a title with the stage number and one row per sub-stage of the current stage, marked
// done, current or to come. In scroll mode the rows drop into place, the current row lights up and
// the list folds away again unless the player has pressed its arrow.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/stage/ObjectTemplate.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <vector>

class SubStageInfoItem;

class StageInfoFrame : public engine::Component {
public:
    engine::Handle<engine::Image> ImgScrollBtn;
    engine::Handle<engine::Text> TxtStage;
    // Moves the grid of rows.
    engine::Handle<VelmoraTweenPosition> DctPositionFrame;
    // The rows; a longer stage adds rows made by RowTemplate (the scene's copy of the first row) under
    // the grid, and made rows are kept.
    std::vector<engine::Handle<SubStageInfoItem>> SubItemList;
    ObjectTemplate RowTemplate;
    engine::Handle<engine::RectTransform> RectTrfGridGroup;
    // Seconds of a scroll over the grid's full height.
    float ScrollTime = 0.5f;
    // The list still folds by itself when the current row's highlight ends.
    bool IsAutoScroll = true;

    void Init(bool scroll);
    // Folds or unfolds the list from where it stands; a press cancels the automatic fold.
    void OnClickScrollControl();

    bool IsScrollMode() const { return isScrollMode_; }
    bool IsUnfolded() const { return isUnfolded_; }

private:
    bool isScrollMode_ = true;
    bool isUnfolded_ = false;
    engine::Handle<engine::GridLayoutGroup> gridLayout_;
};
