// A command that runs out of memory ends with a plain message, and the drawing is as it was before
// it: what the command and the commands it ran changed is walked back, and nothing of it is left
// to undo or redo.
#include "EditCommandFixture.h"

#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "ed/acedCommand.h"

#include <memory>
#include <new>

namespace {

AcDbObjectId lineId;

void growLine(double length)
{
    AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForWrite);
    line->setEndPoint(AcGePoint3d(length, 0.0, 0.0));
}

void exhaust() { throw std::bad_alloc(); }

// Changes the drawing, then runs a command that changes it more and runs out of memory.
void changeThenExhaust()
{
    growLine(20.0);
    auto* circle = new AcDbCircle(AcGePoint3d(5.0, 5.0, 0.0), AcGeVector3d::kZAxis, 2.0);
    AcDbObjectPointer<AcDbBlockTableRecord> space(
        acdbHostApplicationServices()->workingDatabase()->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    AcDbObjectId circleId;
    space->appendAcDbEntity(circleId, circle);
    circle->close();
    space.close();
    const std::unique_ptr<resbuf, int (*)(resbuf*)> chain(acutBuildList(RTSTR, L"TESTGROWTHENEXHAUST", 0), acutRelRb);
    acedCmd(chain.get());
}

void growThenExhaust()
{
    growLine(30.0);
    exhaust();
}

double lineLength()
{
    AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForRead);
    return line->endPoint().x;
}

} // namespace

class CommandOutOfMemoryTest : public EditCommandFixture {
protected:
    void SetUp() override
    {
        EditCommandFixture::SetUp();
        ASSERT_EQ(acedRegCmds->addCommand(kTestGroup, L"TESTCHANGETHENEXHAUST", L"TESTCHANGETHENEXHAUST",
                                          ACRX_CMD_MODAL, changeThenExhaust),
                  Acad::eOk);
        ASSERT_EQ(acedRegCmds->addCommand(kTestGroup, L"TESTGROWTHENEXHAUST", L"TESTGROWTHENEXHAUST", ACRX_CMD_MODAL,
                                          growThenExhaust),
                  Acad::eOk);
        lineId = append(new AcDbLine(AcGePoint3d::kOrigin, AcGePoint3d(10.0, 0.0, 0.0)));
        script({L"LINE", L"0,5", L"10,5", L""});
    }
};

TEST_F(CommandOutOfMemoryTest, WhatTheCommandChangedIsWalkedBack)
{
    RecordingEditorReactor reactor;
    const int groups = working()->numUndoGroups();
    script({L"TESTCHANGETHENEXHAUST"});

    EXPECT_NE(transcript().find(L"Out of memory: TESTCHANGETHENEXHAUST was ended, and the drawing is as it was before it."),
              std::wstring::npos)
        << transcript();
    EXPECT_EQ(transcript().find(L"; error:"), std::wstring::npos) << transcript();
    EXPECT_EQ(reactor.events, (std::vector<std::wstring>{L"willStart TESTCHANGETHENEXHAUST",
                                                         L"willStart TESTGROWTHENEXHAUST", L"failed TESTGROWTHENEXHAUST",
                                                         L"failed TESTCHANGETHENEXHAUST"}));
    EXPECT_EQ(lineLength(), 10.0);
    EXPECT_EQ(modelSpace().length(), 2);
    EXPECT_EQ(working()->numUndoGroups(), groups);
    EXPECT_FALSE(working()->canRedo());

    // The command before it is the next to be taken back.
    script({L"U"});
    EXPECT_EQ(modelSpace().length(), 1) << transcript();
    EXPECT_EQ(lineLength(), 10.0);
}
