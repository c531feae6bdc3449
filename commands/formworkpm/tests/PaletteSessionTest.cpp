/*
 * Drives the host by command lines and reads the answers out of the session's growing text. SetUp
 * installs the modules, and a start function loads them before the other helpers are used. Palette
 * helpers select an entity by handle, run a host command and cut the newest answer from the text.
 * The remaining helpers mostly write texts, styles and layers straight into the open drawing,
 * without a command.
 */
#include "PaletteSessionTest.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbText.h"
#include "db/AcDbTextStyleTable.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "db/resbuf.h"

void PaletteSessionTest::SetUp()
{
    install({KOBAR_DATA_MODULE, KOBAR_OBJECTS_MODULE, KOBAR_OBJECTS_TEST_MODULE, KOBAR_FORMWORKPM_MODULE});
}

void PaletteSessionTest::startPalette()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest", L"KOBAR_FormworkPM"});
}

void PaletteSessionTest::startWithoutPalette()
{
    start({L"KOBAR_DataDB", L"KOBAR_ObjectsDB", L"KOBAR_ObjectsTest"});
}

std::wstring PaletteSessionTest::palette(const std::wstring& handle)
{
    EXPECT_TRUE(run(L".select handles " + handle + L"\n.palette\n")) << session->error();
    const std::wstring all = text();
    // The text holds the whole session, so the last listing is the one just asked for.
    const size_t start = all.rfind(L"Properties of ");
    if (start == std::wstring::npos)
        return L"";
    const size_t end = all.find(L"\nCommand:", start);
    return all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
}

std::wstring PaletteSessionTest::shown(const std::wstring& handle, const std::wstring& name)
{
    // The added line break ends the last row too, so the search for a row's end below succeeds.
    const std::wstring rows = palette(handle) + L"\n";
    // The bracket and colon pin the whole name: "Einheit" does not match the row "Einheit Text",
    // nor "Symbol" the row "Typ Symbol".
    const std::wstring key = L"] " + name + L": ";
    const size_t at = rows.find(key);
    if (at == std::wstring::npos)
        return L"(not shown)";
    const size_t from = at + key.size();
    return rows.substr(from, rows.find(L'\n', from) - from);
}

std::wstring PaletteSessionTest::set(const std::wstring& handle, const std::wstring& name, const std::wstring& value)
{
    const std::wstring before = text();
    EXPECT_TRUE(run(L".select handles " + handle + L"\n.property " + name + L"=" + value + L"\n")) << session->error();
    // Only what this run added is searched, so a refusal from an earlier call is not reported
    // again.
    const std::wstring after = text().substr(before.size());
    const size_t note = after.find(L"The palette: ");
    return note == std::wstring::npos ? L"" : after.substr(note, after.find(L'\n', note) - note);
}

std::wstring PaletteSessionTest::placeHeightMark()
{
    // The points lie 1000 units apart, 10 m in the mark's centimetres; the 0 after them is the
    // base level.
    EXPECT_TRUE(run(L"TESTHKOTE\n0,0\n0,-1000\n0\n3\n")) << session->error();
    return madeHandle(L"Height mark");
}

AcDbObjectId PaletteSessionTest::addText(double height, int scale, int unit)
{
    auto* text = new AcDbText(AcGePoint3d(100.0, 100.0, 0.0), L"Wand", AcDbObjectId::kNull, height);
    // Scale 0 leaves the text without the program's data.
    if (scale != 0) {
        acdbRegApp(L"QZTR_Itext");
        resbuf* xdata = acutBuildList(1001, L"QZTR_Itext", 1071, scale, 1071, unit, 0);
        text->setXData(xdata);
        acutRelRb(xdata);
    }
    AcDbObjectPointer<AcDbBlockTable> table(drawing()->blockTableId(), AcDb::kForRead);
    AcDbObjectId modelId;
    table->getAt(ACDB_MODEL_SPACE, modelId);
    AcDbObjectPointer<AcDbBlockTableRecord> model(modelId, AcDb::kForWrite);
    AcDbObjectId id;
    model->appendAcDbEntity(id, text);
    // The database owns the text after the append, so it is closed and not deleted.
    text->close();
    return id;
}

AcDbObjectId PaletteSessionTest::addTextStyle(const wchar_t* name)
{
    AcDbObjectPointer<AcDbTextStyleTable> table(drawing()->textStyleTableId(), AcDb::kForWrite);
    auto* style = new AcDbTextStyleTableRecord();
    style->setName(name);
    AcDbObjectId id;
    table->add(id, style);
    style->close();
    return id;
}

void PaletteSessionTest::moveToLockedLayer(const std::wstring& handle)
{
    AcDbObjectId layerId;
    {
        AcDbObjectPointer<AcDbLayerTable> table(drawing()->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"Gesperrt");
        table->add(layerId, layer);
        layer->close();
    }
    {
        AcDbObjectPointer<AcDbEntity> entity(idOf(handle), AcDb::kForWrite);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        entity->setLayer(layerId);
    }
    // The lock comes last: an entity on a locked layer refuses an ordinary open for write, so it
    // is moved while the layer is still unlocked.
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    layer->setIsLocked(true);
}

std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }

AcDbObjectId PaletteSessionTest::idOf(const std::wstring& handle) const
{
    AcDbObjectId id;
    // With false no new entry is made for an unknown handle, and the id stays null.
    drawing()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str()));
    return id;
}
