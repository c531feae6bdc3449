// The object module as the host starts it: loaded by the dynamic linker after the data module (or
// without it), its classes registered, its service found, and everything gone again at unload.
#include "ObjectsModuleFixture.h"
#include "OlderRecords.h"
#include "QZTRPaper.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/MemoryFiler.h"
#include "ed/AcEditor.h"

#include "KOBAR_ArxService.h"
#include "db/resbuf.h"
#include "ed/PlatformClasses.h"
#include "ed/SystemVariables.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct ExpectedClass {
    const wchar_t* name;
    const wchar_t* parent;
    const wchar_t* dxfName;
    const wchar_t* application;
    int proxyFlags;
};

// The registration record of every class of the module that exists so far; reactor classes have
// neither DXF nor application name.
const ExpectedClass kExpectedClasses[] = {
    {L"KOBAR_DatabaseReact1", L"AcDbDatabaseReactor", L"", L"", 1},
    {L"KOBAR_EditorReact4", L"AcEditorReactor", L"", L"", 1},
    {L"QZTRDivHeraus", L"AcDbEntity", L"QZTRDIVHERAUS", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRDivVerlegt", L"AcDbPolyline", L"QZTRDIVVERLEGT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosHeraus", L"AcDbPolyline", L"QZTRPOSHERAUS", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosHerausContainer", L"AcDbObject", L"QZTRPOSHERAUSCONTAINER", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosLaenge", L"AcDbEntity", L"QZTRPOSLAENGE", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosLaufmeter", L"AcDbObject", L"QZTRPOSLAUFMETER", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosVerlegt", L"AcDbPolyline", L"QZTRPOSVERLEGT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRScaledEntity", L"AcDbEntity", L"QZTRSCALEDENTITY", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosHerausReact", L"AcDbObject", L"QZTRPOSHERAUSREACT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRDivHerausReact", L"AcDbObject", L"QZTRDIVHERAUSREACT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPosVerlegtReact", L"AcDbObject", L"QZTRPOSVERLEGTREACT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRDivVerlegtReact", L"AcDbObject", L"QZTRDIVVERLEGTREACT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRHkote", L"AcDbEntity", L"QZTRHKOTE", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRHkoteReactor", L"AcDbEntityReactor", L"", L"", 1},
    {L"QZTRHpoint", L"AcDbBlockReference", L"QZTRHPOINT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRHpointReactor", L"AcDbEntityReactor", L"", L"", 1},
    {L"QZTRCoordPoint", L"AcDbBlockReference", L"QZTRCOORDPOINT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRCoordPointList", L"AcDbEntity", L"QZTRCOORDPOINTLIST", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRCoordReactor", L"AcDbEntityReactor", L"", L"", 1},
    {L"QZTRSlopeLines", L"AcDbEntity", L"QZTRSLOPELINES", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRLtext", L"AcDbEntity", L"QZTRLTEXT", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRBlockMark", L"AcDbEntity", L"QZTRBLOCKMARK", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRPaper", L"AcDbEntity", L"QZTRPAPER", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRDrawSpace", L"AcDbPolyline", L"QZTRDRAWSPACE", L"\"KOBAR_OBJECTSDBAPP\"", 0},
    {L"QZTRDrawSpaceReactor", L"AcDbEntityReactor", L"", L"", 1},
    {L"QZTRViewportReactor", L"AcDbEntityReactor", L"", L"", 1},
};

class ObjectsModule : public ObjectsModuleFixture {
protected:
    // Drags the upper right corner of a new A4 system sheet to about 415 × 295.
    static std::unique_ptr<QZTRPaper> stretchedSheet()
    {
        std::unique_ptr<QZTRPaper> sheet(QZTRPaper::cast(QZTRPaper::desc()->create()));
        AcDbIntArray upperRight;
        upperRight.append(2);
        EXPECT_EQ(sheet->moveGripPointsAt(upperRight, AcGeVector3d(205.3, -2, 0)), Acad::eOk);
        return sheet;
    }

    static std::wstring nameOf(const QZTRPaper& sheet)
    {
        ACHAR* name = sheet.paperName();
        std::wstring copy(name);
        acutDelString(name);
        return copy;
    }
};

TEST_F(ObjectsModule, RegistersItsClassesWithTheirRecord)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    for (const ExpectedClass& expected : kExpectedClasses) {
        const AcRxClass* registered = acrxFindClass(expected.name);
        ASSERT_NE(registered, nullptr) << expected.name;
        ASSERT_NE(registered->myParent(), nullptr) << expected.name;
        EXPECT_STREQ(registered->myParent()->name(), expected.parent);
        EXPECT_STREQ(registered->dxfName(), expected.dxfName);
        EXPECT_EQ(std::wstring(registered->appName()).rfind(expected.application, 0), 0u) << registered->appName();
        int dwgVersion = 0;
        int maintenance = 0;
        registered->getClassVersion(dwgVersion, maintenance);
        EXPECT_EQ(dwgVersion, 33);
        EXPECT_EQ(maintenance, 125);
        EXPECT_EQ(registered->proxyFlags(), expected.proxyFlags);
    }
}

TEST_F(ObjectsModule, UnloadingLeavesNoClassBehind)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false));
    for (const ExpectedClass& expected : kExpectedClasses)
        EXPECT_EQ(acrxFindClass(expected.name), nullptr) << expected.name;
    // And it starts again.
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    EXPECT_NE(acrxFindClass(L"QZTRPaper"), nullptr);
}

TEST_F(ObjectsModule, SheetsWorkWithoutTheDataModule)
{
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    ASSERT_EQ(acrxServiceDictionary->at(L"QZTRDATADB"), nullptr);
    const std::unique_ptr<QZTRPaper> sheet = stretchedSheet();
    // No paper formats to snap to: the whole millimetres dragged to.
    EXPECT_EQ(sheet->paperWidth(), 415.0);
    EXPECT_EQ(sheet->paperHeight(), 295.0);
    EXPECT_EQ(nameOf(*sheet), L"Kobar_A4");
    PrimitiveRecorder recorder;
    recorder.draw(sheet.get());
    EXPECT_FALSE(recorder.primitives().empty());
    // The reactors go on quietly as well.
    for (const wchar_t* command : {L"STRETCH", L"QSAVE", L"PLOT"})
        acedEditor->notify([&](AcEditorReactor& reactor) {
            reactor.commandWillStart(command);
            reactor.commandCancelled(command);
            reactor.commandFailed(command);
            reactor.commandEnded(command);
        });
}

TEST_F(ObjectsModule, StretchedSystemSheetSnapsToThePaperFormatsOfTheService)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_NE(acrxServiceDictionary->at(L"QZTRDATADB"), nullptr) << "the data module did not start";
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    const std::unique_ptr<QZTRPaper> sheet = stretchedSheet();
    // A3 turned holds 415 × 295 with less paper than A2 upright.
    EXPECT_EQ(nameOf(*sheet), L"Kobar_A3");
    EXPECT_EQ(sheet->paperWidth(), 420.0);
    EXPECT_EQ(sheet->paperHeight(), 297.0);
    EXPECT_EQ(sheet->basePoint(), AcGePoint3d::kOrigin);
}

TEST_F(ObjectsModule, PlottingLeavesOutMarksOnLayersThatDoNotPlot)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    AcDbObjectId hidden;
    {
        AcDbObjectPointer<AcDbLayerTable> layers(db_->layerTableId(), AcDb::kForWrite);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"NotPlotted");
        layer->setIsPlottable(false);
        ASSERT_EQ(layers->add(hidden, layer), Acad::eOk);
        layer->close();
    }
    std::unique_ptr<QZTRPaper> sheet(QZTRPaper::cast(QZTRPaper::desc()->create()));
    sheet->setLayerCutting(hidden);
    sheet->setLayerDimension(hidden);
    auto count = [&](const wchar_t* command) {
        runCommand(command);
        PrimitiveRecorder recorder;
        recorder.draw(sheet.get());
        runCommand(L"");
        return recorder.primitives().size();
    };
    // Paper edge, 12 corner marks, border, binding mark and the area text; plotting drops the corner
    // marks and the text, not the paper edge.
    EXPECT_EQ(count(L"REGEN"), 16u);
    EXPECT_EQ(count(L"PLOT"), 3u);
}

// Sheets of the first version knew no dimension layer and style: they take the system's.
TEST_F(ObjectsModule, FirstVersionSheetTakesTheSystemDimensionLayerAndStyle)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    auto* service = KOBAR_ArxService::cast(acrxServiceDictionary->at(L"QZTRDATADB"));
    ASSERT_NE(service, nullptr);

    std::unique_ptr<QZTRPaper> source(QZTRPaper::cast(QZTRPaper::desc()->create()));
    MemoryFiler filer(AcDb::kFileFiler, db_.get());
    writeFirstVersionSheet(*source, &filer);
    filer.rewind();

    std::unique_ptr<QZTRPaper> read(QZTRPaper::cast(QZTRPaper::desc()->create()));
    ASSERT_EQ(read->dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(read->layerDimension(), service->getLayerId(47));
    EXPECT_EQ(read->styleDimension(), service->getStyleId(20));
    EXPECT_FALSE(read->layerDimension().isNull());
    EXPECT_FALSE(read->styleDimension().isNull());
}

// The layer of system number 1 is kept off and thawed in every drawing, except while STRETCH
// runs; after unloading, nothing of the module listens any more.
TEST_F(ObjectsModule, KeepsTheHiddenLayerHiddenOutsideStretch)
{
    ASSERT_TRUE(load(L"KOBAR_DataDB"));
    ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
    auto* service = KOBAR_ArxService::cast(acrxServiceDictionary->at(L"QZTRDATADB"));
    ASSERT_NE(service, nullptr);
    const AcDbObjectId hidden = service->getLayerId(1);
    ASSERT_FALSE(hidden.isNull());
    auto change = [&](auto&& edit) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(hidden, AcDb::kForWrite);
        ASSERT_EQ(layer.openStatus(), Acad::eOk);
        edit(*layer.object());
    };
    auto state = [&] {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(hidden, AcDb::kForRead);
        return std::pair{layer->isOff(), layer->isFrozen()};
    };
    auto command = [](const wchar_t* name, bool ended) {
        acedEditor->notify([&](AcEditorReactor& reactor) {
            if (ended)
                reactor.commandEnded(name);
            else
                reactor.commandWillStart(name);
        });
    };

    change([](AcDbLayerTableRecord& layer) { layer.setIsOff(false); });
    EXPECT_EQ(state(), std::pair(true, false));
    change([](AcDbLayerTableRecord& layer) { layer.setIsFrozen(true); });
    EXPECT_EQ(state(), std::pair(true, false));

    command(L"STRETCH", false);
    EXPECT_EQ(state(), std::pair(false, false));
    command(L"STRETCH", true);
    EXPECT_EQ(state(), std::pair(true, false));

    ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"KOBAR_ObjectsDB", false));
    command(L"STRETCH", false);
    change([](AcDbLayerTableRecord& layer) { layer.setIsOff(false); });
    EXPECT_EQ(state(), std::pair(false, false));
}

} // namespace
