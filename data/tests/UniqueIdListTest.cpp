#include "UniqueIdList.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Ids that name no object: the list only compares and hashes them.
AcDbObjectId idOf(int number)
{
    return AcDbObjectId().setFromOldId(number);
}

AcDbObjectIdArray idsOf(std::initializer_list<int> numbers)
{
    AcDbObjectIdArray ids;
    for (const int number : numbers)
        ids.append(idOf(number));
    return ids;
}

} // namespace

TEST(UniqueIdListTest, KeepsTheOrderOfInsertionWhenIdsAreRemovedAndAppendedAgain)
{
    UniqueIdList list;
    for (int number = 1; number <= 6; ++number)
        list.append(idOf(number));
    list.remove(idOf(2));
    list.append(idOf(4));
    EXPECT_EQ(list.ids(), idsOf({1, 3, 4, 5, 6}));
    // Back at the end, though its old place is still held.
    list.append(idOf(2));
    EXPECT_EQ(list.ids(), idsOf({1, 3, 4, 5, 6, 2}));
    // Enough removals to close up the places left behind.
    for (const int number : {1, 3, 4, 5})
        list.remove(idOf(number));
    list.remove(idOf(7));
    EXPECT_EQ(list.ids(), idsOf({6, 2}));
    list.append(idOf(3));
    EXPECT_EQ(list.ids(), idsOf({6, 2, 3}));
    EXPECT_TRUE(list.contains(idOf(2)));
    EXPECT_FALSE(list.contains(idOf(5)));
}
