/*
 * Tests that walking a TList stays valid while the list changes under it, and that Remove works by
 * object identity. listOf fills a list with n shared Items numbered 0 to n-1 and keeps the owning
 * pointers in keep, so a test can name any element and remove it.
 */
#include <gtest/gtest.h>

#include "platform/tlist.h"

namespace {

struct Item {
    int id;
};

plat::TList<Item> listOf(int n, std::vector<std::shared_ptr<Item>>& keep) {
    plat::TList<Item> list;
    for (int i = 0; i < n; ++i) {
        keep.push_back(std::make_shared<Item>(Item{i}));
        list.AddLast(keep.back());
    }
    return list;
}

TEST(TList, WalkSurvivesRemovingTheElementJustVisited) {
    std::vector<std::shared_ptr<Item>> keep;
    auto list = listOf(6, keep);
    std::vector<int> visited;
    for (auto item : list.Walk()) {
        visited.push_back(item->id);
        // Removing the element just visited skips nothing. Removing the evens leaves 1, 3, 5.
        if (item->id % 2 == 0) list.Remove(item);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.First()->id, 1);
}

TEST(TList, WalkSurvivesRemovingOtherElementsAndClear) {
    std::vector<std::shared_ptr<Item>> keep;
    auto list = listOf(5, keep);
    std::vector<int> visited;
    for (auto item : list.Walk()) {
        visited.push_back(item->id);
        if (item->id == 1) list.Remove(keep[3]);  // one not yet visited
        if (item->id == 4) list.Clear();
    }
    // 3 was removed before it was reached, so it is never visited, and Clear after 4 ends the
    // walk.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(TList, RemoveTakesTheSameObjectOnlyOnce) {
    std::vector<std::shared_ptr<Item>> keep;
    auto list = listOf(3, keep);
    list.AddLast(keep[1]);
    EXPECT_TRUE(list.Remove(keep[1]));
    EXPECT_EQ(list.Count(), 3);
    // The list was 0,1,2,1. It is now 0,2,1, so Remove took the earlier occurrence.
    EXPECT_EQ(list.At(2)->id, 1);
    auto stranger = std::make_shared<Item>(Item{9});
    // An object that was never added is not found, so Remove returns false.
    EXPECT_FALSE(list.Remove(stranger));
}

}  // namespace
