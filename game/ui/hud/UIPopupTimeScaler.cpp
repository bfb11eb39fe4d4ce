#include "game/ui/hud/UIPopupTimeScaler.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <vector>

namespace {

// The shown pausing popups. Handles, so a popup destroyed without being hidden (a torn-down scene)
// stops counting by itself.
std::vector<engine::Handle<UIPopupTimeScaler>>& Open() {
    static std::vector<engine::Handle<UIPopupTimeScaler>> open;
    std::erase_if(open, [](const engine::Handle<UIPopupTimeScaler>& h) { return !h.IsAlive(); });
    return open;
}

} // namespace

int UIPopupTimeScaler::OpenCount() {
    return static_cast<int>(Open().size());
}

void UIPopupTimeScaler::OnEnable() {
    auto& open = Open();
    if (std::any_of(open.begin(), open.end(), [this](const auto& h) { return h.Is(this); })) return;
    open.emplace_back(this);
    if (open.size() == 1) engine::Time::SetTimeScale(0.0f);
}

void UIPopupTimeScaler::OnDisable() {
    auto& open = Open();
    const auto before = open.size();
    std::erase_if(open, [this](const auto& h) { return h.Is(this); });
    if (before > 0 && open.empty()) engine::Time::SetTimeScale(1.0f);
}
