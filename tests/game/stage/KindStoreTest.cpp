#include "game/stage/KindStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The floor binds its named lists to the store's objects once, so an object must stay where it is
// however many kinds come after it, and each store keeps its own.
TEST(KindStore, EachTypeHasOneObjectThatStaysPutAndEachStoreItsOwn) {
    KindStore store;
    std::vector<int>& numbers = store.Get<std::vector<int>>();
    numbers.push_back(7);
    store.Put(std::string("kept"));
    for (int i = 0; i < 3; ++i)
        store.Get<std::vector<std::string>>().push_back("more");
    store.Get<std::vector<double>>();

    EXPECT_EQ(&store.Get<std::vector<int>>(), &numbers);
    EXPECT_EQ(numbers, std::vector<int>{7});
    EXPECT_EQ(store.Existing<std::string>(), "kept");
    EXPECT_EQ(store.Get<std::vector<std::string>>().size(), 3u);

    KindStore other;
    EXPECT_TRUE(other.Get<std::vector<int>>().empty());
    other.Put(std::string("its own"));
    EXPECT_EQ(store.Existing<std::string>(), "kept");
}

} // namespace
