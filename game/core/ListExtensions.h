// Extensions on growable lists.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

class ListExtensions {
public:
    // Removes and returns the last element; an empty list raises std::out_of_range.
    template <typename T> static T PopLast(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("PopLast on an empty list");
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }
};
