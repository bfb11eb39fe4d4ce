// Guards for reading JSON the game cannot trust to be its own: a file may be damaged or edited by hand.
// The JSON reader takes any nesting, yet writing or walking a value recursively overflows the stack on
// a few thousand levels; and one number beyond the double range makes the reader reject the whole text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    // Far deeper than any file of the game nests, and far from the depth where recursion runs out.
    static constexpr int MaxDepth = 64;

    // Whether arrays and objects nest deeper than `maxDepth` (brackets inside strings do not count).
    static bool NestsDeeperThan(std::string_view text, int maxDepth = MaxDepth);

    // The text with every number beyond the double range written as null, so that only those values
    // are unreadable; `replaced` tells how many there were. Numbers too small to keep are left alone
    // (the reader takes them as zero).
    static std::string NullOutOfRangeNumbers(std::string_view text, int& replaced);
};

} // namespace engine
