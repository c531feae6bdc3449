// Positions copied to the clipboard and pasted into a drawing take its next free numbers, in the
// order of the numbers they had.
#include "ObjectsSessionTest.h"

namespace {

class PositionNumbersEndToEndTest : public ObjectsSessionTest {};

TEST_F(PositionNumbersEndToEndTest, PastedPositionsTakeTheNextFreeNumbers)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n\n10\nTESTNUMBER\npick 500,0\n3\n"
                    L"TESTBAR\n0,500\n1000,500\n\n12\nTESTNUMBER\npick 500,500\n7\n"
                    L"COPYCLIP\ncrossing -100,-100 1100,600\n\n"))
        << session->error();

    // Another drawing whose highest number is 7 as well.
    ASSERT_TRUE(run(L".new\nTESTBAR\n0,0\n1000,0\n\n10\nTESTNUMBER\npick 500,0\n7\n"
                    L"PASTECLIP\n0,2000\nTESTNUMBERS\n"))
        << session->error();
    EXPECT_TRUE(shows(L"numbers 7 8 9")) << text();

    // COPY numbers nothing (a shape is not copied within its drawing).
    ASSERT_TRUE(run(L"COPY\ncrossing -100,1900 1100,2600\n\n0,0\n0,5000\n\nTESTNUMBERS\n")) << session->error();
    EXPECT_EQ(count(L"numbers 7 8 9"), 2) << text();
}

} // namespace
