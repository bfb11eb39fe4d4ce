// A tween's string id made on the stack (a name and a number, as a unit names its own tweens), so that
// starting, testing and killing a tween by its id allocates nothing.
#pragma once

#include <fmt/format.h>

#include <string_view>

namespace engine {

class TweenName {
public:
    static constexpr size_t Capacity = 80;

    // Longer text is cut at Capacity characters.
    template <typename... Args> explicit TweenName(fmt::format_string<Args...> format, Args&&... args) {
        size_ = fmt::format_to_n(text_, Capacity, format, std::forward<Args>(args)...).out - text_;
    }

    std::string_view View() const { return {text_, size_}; }
    operator std::string_view() const { return View(); }

private:
    char text_[Capacity];
    size_t size_ = 0;
};

} // namespace engine
