// Runs a callback so that nothing it throws crosses into the caller: frame hooks, routines, tweens,
// contact and pointer handlers all go through here, and the frame goes on.
#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Runs f; what it throws is logged as an error ("<what> threw: <message>") and goes no further. `what`
// is text, or a function giving the text, called only when something was thrown (so a hot path
// formats nothing). True when f returned normally.
template <typename What, typename F> bool GuardedCall(What&& what, F&& f) {
    auto describe = [&what]() -> std::string {
        if constexpr (std::is_invocable_v<What&>)
            return std::string(what());
        else
            return std::string(std::string_view(what));
    };
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        Log::Error("{} threw: {}", describe(), e.what());
    } catch (...) {
        Log::Error("{} threw an unknown exception", describe());
    }
    return false;
}

} // namespace engine
