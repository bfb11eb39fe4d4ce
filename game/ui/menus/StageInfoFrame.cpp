/*
 * Lays out one row per sub-stage and slides the grid between a folded position, y equal to its
 * height, and an unfolded one at y 0. Init makes missing rows, sets their states and, in scroll
 * mode, starts the grid folded and calls OnClickScrollControl to open it. The current row's
 * highlight later calls the same method to fold it, provided IsAutoScroll is still set.
 */
#include "game/ui/menus/StageInfoFrame.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/menus/SubStageInfoItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

void StageInfoFrame::Init(bool scroll) {
    isScrollMode_ = scroll;
    const GameDataManager* data = GameDataManager::Instance();
    if (engine::Text* title = TxtStage.Get()) title->SetText(fmt::format("STAGE\n{0}", data ? data->CurrStage() : 1));
    const auto codes = data ? data->GetCurrSubStageDataList() : std::nullopt;
    const int n = codes ? static_cast<int>(codes->size()) : 0;
    // CurrSubStage counts from 1, rows from 0: sub-stage 3 gives 2, so rows 0 and 1 are complete
    // and row 2 is current.
    const int current = data ? data->CurrSubStage() - 1 : 0;

    // Rows for a longer stage, kept for later stages.
    while (static_cast<int>(SubItemList.size()) < n && RowTemplate) {
        engine::Transform* parent = RectTrfGridGroup ? &RectTrfGridGroup->GetTransform() : nullptr;
        engine::GameObject* made = RowTemplate.Instantiate(parent);
        SubStageInfoItem* row = made ? made->GetComponent<SubStageInfoItem>() : nullptr;
        // Without a new row the list would not grow and the loop would never end.
        if (!row) break;
        SubItemList.emplace_back(row);
    }

    // Walking backwards while moving each row to the front leaves them in list order. The shown
    // rows are then sent to the end one by one, so 5 rows with n of 3 end up as 3, 4, 0, 1, 2.
    for (auto it = SubItemList.rbegin(); it != SubItemList.rend(); ++it)
        if (SubStageInfoItem* row = it->Get()) {
            row->GetTransform().SetAsFirstSibling();
            row->GetGameObject().SetActive(false);
        }
    for (int i = 0; i < static_cast<int>(SubItemList.size()); ++i) {
        SubStageInfoItem* row = SubItemList[i].Get();
        if (!row || i >= n) continue;
        const SubStageState state = i > current    ? SubStageState::InComplete
                                    : i == current ? SubStageState::Current
                                                   : SubStageState::Complete;
        row->GetGameObject().SetActive(true);
        row->Init(this, (*codes)[i].IsSupply(), state, 1.0f);
        row->GetTransform().SetAsLastSibling();
    }

    if (!isScrollMode_ || n == 0) return;
    engine::RectTransform* grid = RectTrfGridGroup.Get();
    if (!grid) return;
    if (!gridLayout_) gridLayout_ = grid->GetComponent<engine::GridLayoutGroup>();
    float h = 0.0f;
    // Three cells of 100, spacing 10 and padding 5 at top and bottom give 300 + 20 + 10 = 330.
    if (const engine::GridLayoutGroup* layout = gridLayout_.Get())
        h = layout->CellSize.y * n + layout->Spacing.y * (n - 1) + layout->Padding.top + layout->Padding.bottom;
    grid->SetSizeDelta({grid->SizeDelta().x, h});
    grid->SetAnchoredPosition({0.0f, h});
    isUnfolded_ = false;
    OnClickScrollControl();
    // Set after the call, which clears it as for a player's press.
    IsAutoScroll = true;
}

void StageInfoFrame::OnClickScrollControl() {
    VelmoraTweenPosition* move = DctPositionFrame.Get();
    engine::RectTransform* grid = RectTrfGridGroup.Get();
    if (!isScrollMode_ || !move || !grid) return;
    IsAutoScroll = false;
    move->KillTween();
    const engine::Vector2 at = grid->AnchoredPosition();
    move->StartPosition = {at.x, at.y, 0.0f};
    const float y = at.y;
    const float h = grid->GetRect().Height;
    // The share of the full height still to cover; no height means no distance.
    const auto share = [h](float distance) { return h > 0.0f ? std::max(0.0f, distance / h) : 0.0f; };
    const ResourceManager* resources = ResourceManager::Instance();
    if (isUnfolded_) {
        isUnfolded_ = false;
        if (engine::Image* arrow = ImgScrollBtn.Get(); arrow && resources)
            arrow->SetSprite(resources->ResUITexBundle.SprArrowDownIcon);
        move->EndPosition = {0.0f, h, 0.0f};
        // At h 400 and y 100, folding covers 300, so a ScrollTime of 0.5 gives 0.375 s; unfolding
        // covers 100 and takes 0.125 s.
        move->Duration = std::max(0.0f, ScrollTime * share(std::fabs(h - y)));
        move->EaseType = engine::Ease::InBack;
    } else {
        isUnfolded_ = true;
        if (engine::Image* arrow = ImgScrollBtn.Get(); arrow && resources)
            arrow->SetSprite(resources->ResUITexBundle.SprArrowUpIcon);
        move->EndPosition = {0.0f, 0.0f, 0.0f};
        move->Duration = std::max(0.0f, ScrollTime * share(y));
        move->EaseType = engine::Ease::OutBack;
    }
    move->RunTween();
}
