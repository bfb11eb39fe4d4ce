// Scene fields of a HUD element that the scene left unwired: each is reported once per element as a
// configuration error, and the step that needs it is skipped.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <string_view>
#include <vector>

class SceneFieldCheck {
public:
    // The value itself; when it is null, logs (the first time for this field) and gives null.
    template <typename T> T* Require(T* value, const engine::Component& owner, std::string_view field) {
        if (!value) Report(owner, field);
        return value;
    }

    void Report(const engine::Component& owner, std::string_view field) {
        if (std::find(reported_.begin(), reported_.end(), field) != reported_.end()) return;
        reported_.push_back(field);
        engine::Log::Error("{}: {} is not set up in the scene; that part of the display is skipped",
                           owner.Name(), field);
    }

private:
    // Field names are string literals, so views of them stay valid.
    std::vector<std::string_view> reported_;
};
