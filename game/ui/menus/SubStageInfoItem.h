// One row of the stage map: a floor or a supply icon, coloured done, current or still to come; the
// current floor row lights up after a delay and then lets the map fold away.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/ui/menus/SubStageState.h"
#include "game/ui/widgets/VelmoraTweenColor.h"

class StageInfoFrame;

class SubStageInfoItem : public engine::Component {
public:
    engine::Handle<engine::Image> ImgSupply;
    // Its object is the floor icon.
    engine::Handle<VelmoraTweenColor> DctColorBattle;
    engine::Handle<engine::GameObject> GoSupply;
    engine::Handle<engine::GameObject> GoFloor;

    void Init(StageInfoFrame* frame, bool isSupply, SubStageState state, float delay);

    SubStageState State() const { return state_; }
    bool IsSupplyRow() const { return isSupply_; }

private:
    SubStageState state_ = SubStageState::None;
    bool isSupply_ = false;
};
