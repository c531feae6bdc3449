/*
 * Test helpers that write text entities carrying a scale record as extended data and read them
 * back, and that look into the status bar. SetUp installs the module files; a test then calls one
 * of the two start methods to load them before it runs commands. appendScaledText hands out a
 * handle, not an object id, so textSize can find the same text again after the drawing was saved
 * and reopened.
 */
#include "ScaleSessionTest.h"

#include "ap/AcApStatusBar.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbText.h"
#include "db/resbuf.h"

#include <map>

namespace {

constexpr const wchar_t* kTextApp = L"QZTR_Itext";

} // namespace

void ScaleSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_SCALE_MODULE, KOBAR_OBJECTS_TEST_MODULE});
}

void ScaleSessionTest::startScale()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ScaleUI"});
}

void ScaleSessionTest::startScaleWithTestObjects()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_ScaleUI"});
}

std::wstring ScaleSessionTest::panes()
{
    return acedGetApplicationStatusBar()->text();
}

std::wstring ScaleSessionTest::scaleText(int number)
{
    static const std::map<int, std::wstring> texts = {
        {15, L"Maßstab 1: eingeben <%1>:"},
        {16, L"Dieser Maßstab ist nicht vorgesehen."},
    };
    // A number other than 15 or 16 throws std::out_of_range, where an empty text would match in
    // any search.
    return texts.at(number);
}

bool ScaleSessionTest::mainPaneShows(const std::wstring& text)
{
    // Brackets and spaces are part of the match, so "1:50" is not found in a pane that shows
    // "1:500".
    return panes().find(L"[    " + text + L"    ]") != std::wstring::npos;
}

std::wstring ScaleSessionTest::appendScaledText(double height, int scale) const
{
    acdbRegApp(kTextApp);
    auto* text = new AcDbText(AcGePoint3d(100, 100, 0), L"A", AcDbObjectId::kNull, height);
    // textSize reads scale, unit and space by this order, after the application name.
    resbuf* items = acutBuildList(1001, kTextApp, 1071, scale, 1071, 1, 1000, L"0", 0);
    text->setXData(items);
    acutRelRb(items);
    AcDbObjectPointer<AcDbBlockTableRecord> model(drawing()->rootObjectId(AcDbDatabase::kModelSpace), AcDb::kForWrite);
    AcDbObjectId id;
    model->appendAcDbEntity(id, text);
    text->close();
    wchar_t handle[32];
    id.handle().getIntoAsciiBuffer(handle);
    return handle;
}

ScaleSessionTest::ScaledText ScaleSessionTest::textSize(const std::wstring& handle) const
{
    AcDbObjectId id;
    drawing()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str()));
    AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
    ScaledText size;
    size.height = text->height();
    resbuf* items = text->xData(kTextApp);
    // A shorter chain ends in null pointers, so a text without the record gives 0, 0 and an empty
    // space.
    const resbuf* scale = items != nullptr ? items->rbnext : nullptr;
    const resbuf* unit = scale != nullptr ? scale->rbnext : nullptr;
    const resbuf* space = unit != nullptr ? unit->rbnext : nullptr;
    size.scale = scale != nullptr ? scale->resval.rlong : 0;
    size.unit = unit != nullptr ? unit->resval.rlong : 0;
    size.space = space != nullptr && space->resval.rstring != nullptr ? space->resval.rstring : L"";
    acutRelRb(items);
    return size;
}
