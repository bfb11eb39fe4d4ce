// The range-tested look-up the template and icon bundles share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The entry at a 0-based position, or nothing outside the list (the position is 64-bit, so an index
// taken from a table minus one never overflows).
template <class T> const T* BundleEntry(const std::vector<T>& list, int64_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}
