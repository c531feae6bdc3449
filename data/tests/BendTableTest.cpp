#include "KOBAR_ApplData.h"
#include "KOBAR_BendTable.h"
#include "TestAppFolder.h"

#include <gtest/gtest.h>

TEST(BendTable, RowsByAngleAndThresholdsByDiameter)
{
    TestAppFolder folder;
    folder.exec("databases/Appldata.db3",
                "INSERT INTO tbl_Appl_General_NORM VALUES (9, 'TEST', 12, 'test');"
                "INSERT INTO tbl_Appl_Bend_Diameter VALUES (90, 'TEST', 180, '16/25/99', '6/9/12'),"
                " (91, 'TEST', 90, '16/25/99', '4/7/10'), (92, 'TEST', 135, '16/25', '5/8');");
    KOBAR_ApplData data;
    ASSERT_TRUE(data.open(folder.windowsFile("databases/Appldata.db3")));
    KOBAR_BendTable table;
    table.load(data, L"NONE");
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(table.lookup(16, 90), 0.0);
    table.load(data, L"TEST");
    EXPECT_TRUE(table.isLoaded());
    EXPECT_EQ(data.keptResult().rows, 0);

    const std::tuple<int, double, double> cases[] = {
        {16, 90, 4},
        {20, 90, 7},
        {100, 90, 0},
        {8, 60, 4},
        // 100° takes the 135° row, a bend beyond every row the first row.
        {16, 100, 5},
        {20, 135, 8},
        {30, 135, 0},
        {16, 200, 4},
        {26, 180, 12},
    };
    for (const auto& [diameter, angle, multiple] : cases)
        EXPECT_EQ(table.lookup(diameter, angle), multiple) << diameter << " at " << angle;
    EXPECT_EQ(table.norm(), CString(L"TEST"));
}
