#include "EditorFixture.h"

#include "ap/AcApDocManager.h"
#include "ed/AcEdInputContextReactor.h"
#include "ed/AcEdInputPointManager.h"
#include "ed/AcEdJig.h"

#include <vector>

namespace {

// Drags a point; once told to give up, its sampler ends the drag before asking anything, as a
// jig does whose object went away.
class PointJig : public AcEdJig {
public:
    PointJig()
    {
        setDispPrompt(L"\nPoint or [Left]: ");
        setKeywordList(L"Left");
        setUserInputControls(kNullResponseAccepted);
    }
    DragStatus sampler() override
    {
        if (givesUp)
            return kCancel;
        AcGePoint3d point;
        return acquirePoint(point);
    }
    bool givesUp = false;
};

// The status each drag of the current document ended with.
class DragEnds : public AcEdInputContextReactor {
public:
    DragEnds() { currentInputPointManager()->addInputContextReactor(this); }
    ~DragEnds() override { currentInputPointManager()->removeInputContextReactor(this); }
    void endDragSequence(Acad::PromptStatus status, const AcGePoint3d&, const AcGePoint3d&) override
    {
        statuses.push_back(status);
    }
    std::vector<Acad::PromptStatus> statuses;
};

class AcEdJigTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    }
    void TearDown() override
    {
        acDocManager->closeAll();
        EditorFixture::TearDown();
    }
};

// Each drag ends with what its own input gave: a drag its sampler ends before any input is
// cancelled, whatever an earlier drag of the same jig ended with.
TEST_F(AcEdJigTest, ADragEndsWithItsOwnInputNotTheLastDragsOne)
{
    struct Case {
        const wchar_t* firstAnswer;
        AcEdJig::DragStatus firstDrag;
        Acad::PromptStatus firstEnd;
    } cases[] = {{L"4,5", AcEdJig::kNormal, Acad::eNormal},
                 {L"Left", AcEdJig::kKW1, Acad::eKeyword},
                 {L"", AcEdJig::kNull, Acad::eNone},
                 {nullptr, AcEdJig::kCancel, Acad::eCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstEnd);
        DragEnds ends;
        PointJig jig;
        if (c.firstAnswer != nullptr)
            answers({c.firstAnswer});
        else
            jig.givesUp = true;
        EXPECT_EQ(jig.drag(), c.firstDrag);
        jig.givesUp = true;
        EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
        EXPECT_EQ(ends.statuses, (std::vector<Acad::PromptStatus>{c.firstEnd, Acad::eCancel}));
    }
}

} // namespace
