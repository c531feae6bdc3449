// Readers of a drawing that need the service: while the host reads a drawing, the service answers
// for the working drawing, which is another one. Older records that take system layers from the
// service take those of their own drawing, once it is loaded.
#include "ObjectsModuleFixture.h"
#include "OlderRecords.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPaper.h"
#include "QZTRPosVerlegt.h"

#include "rx/AcRxClass.h"

namespace {

// Saves sheets as the first version did.
class FirstVersionPaper : public QZTRPaper {
public:
    ACRX_DECLARE_MEMBERS(FirstVersionPaper);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        writeFirstVersionSheet(*this, filer);
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(FirstVersionPaper, QZTRPaper, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, FIRSTVERSIONPAPER,
                        nullptr)

// Saves placed bars as the second version did: the grid as a number, no layers, no bending flag
// and no drawing space.
class SecondVersionPlacedBar : public QZTRPosVerlegt {
public:
    ACRX_DECLARE_MEMBERS(SecondVersionPlacedBar);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbPolyline::dwgOutFields(filer);
        filer->writeItem(Adesk::UInt16(2));
        filer->writeItem(basePoint());
        filer->writeItem(xAxis());
        filer->writeItem(yAxis());
        filer->writeItem(unit());
        filer->writeItem(scale());
        filer->writeItem(AcDbHardPointerId(posHeraus()));
        filer->writeItem(AcDbSoftPointerId(mark()));
        filer->writeItem(pieces());
        filer->writeItem(total());
        filer->writeItem(grid());
        filer->writeItem(CString(L""));
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(SecondVersionPlacedBar, QZTRPosVerlegt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        SECONDVERSIONPLACEDBAR, nullptr)

// Saves placements of special shapes as the first version did: no layers, no drawing space.
class FirstVersionSpecialPlacement : public QZTRDivVerlegt {
public:
    ACRX_DECLARE_MEMBERS(FirstVersionSpecialPlacement);

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbPolyline::dwgOutFields(filer);
        filer->writeItem(Adesk::UInt16(1));
        filer->writeItem(basePoint());
        filer->writeItem(view());
        filer->writeItem(scale());
        filer->writeItem(unit());
        filer->writeItem(xAxis());
        filer->writeItem(yAxis());
        filer->writeItem(pieces());
        filer->writeItem(total());
        filer->writeItem(grid());
        filer->writeItem(CString(L""));
        filer->writeItem(AcDbHardPointerId(divHeraus()));
        filer->writeItem(AcDbSoftPointerId(mark()));
        return filer->filerStatus();
    }
};
ACRX_DXF_DEFINE_MEMBERS(FirstVersionSpecialPlacement, QZTRDivVerlegt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0,
                        FIRSTVERSIONSPECIALPLACEMENT, nullptr)

class DrawingReaders : public ObjectsModuleFixture {
protected:
    void SetUp() override
    {
        ObjectsModuleFixture::SetUp();
        ASSERT_TRUE(load(L"KOBAR_DataDB"));
        ASSERT_TRUE(load(L"KOBAR_ObjectsDB"));
        ASSERT_NE(service(), nullptr);
        FirstVersionPaper::rxInit();
        SecondVersionPlacedBar::rxInit();
        FirstVersionSpecialPlacement::rxInit();
        acrxBuildClassHierarchy();
    }

    void TearDown() override
    {
        opened_.reset();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        deleteAcRxClass(FirstVersionPaper::desc());
        deleteAcRxClass(SecondVersionPlacedBar::desc());
        deleteAcRxClass(FirstVersionSpecialPlacement::desc());
        ObjectsModuleFixture::TearDown();
    }

    // Saves the entity in a drawing of its own and opens that drawing as the host opens a second
    // one: read while the test's drawing is the working one. Answers the entity's id in it.
    AcDbObjectId openInAnotherDrawing(AcDbEntity* entity)
    {
        const auto path = std::filesystem::temp_directory_path() /
                          (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".kdw");
        AcDbHandle handle;
        {
            AcDbDatabase source;
            AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(source.rootObjectId(AcDbDatabase::kModelSpace),
                                                               AcDb::kForWrite);
            AcDbObjectId id;
            EXPECT_EQ(modelSpace->appendAcDbEntity(id, entity), Acad::eOk);
            entity->close();
            handle = id.handle();
            modelSpace.close();
            EXPECT_EQ(source.saveAs(path.wstring().c_str()), Acad::eOk);
        }
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        opened_ = std::make_unique<AcDbDatabase>(false);
        EXPECT_EQ(opened_->readDwgFile(path.wstring().c_str()), Acad::eOk);
        std::filesystem::remove(path);
        AcDbObjectId id;
        opened_->getAcDbObjectId(id, false, handle);
        return id;
    }

    // The opened drawing becomes the working one and the modules are told it is loaded.
    void loadOpenedDrawing()
    {
        acdbHostApplicationServices()->setWorkingDatabase(opened_.get());
        acrxDynamicLinker->sendToAllModules(AcRx::kLoadDwgMsg);
    }

    std::unique_ptr<AcDbDatabase> opened_;
};

TEST_F(DrawingReaders, FirstVersionSheetTakesTheDimensionLayerAndStyleOfItsOwnDrawing)
{
    const AcDbObjectId sheetId = openInAnotherDrawing(new FirstVersionPaper());
    EXPECT_TRUE(AcDbObjectPointer<QZTRPaper>(sheetId, AcDb::kForRead)->layerDimension().isNull());
    loadOpenedDrawing();
    AcDbObjectPointer<QZTRPaper> sheet(sheetId, AcDb::kForRead);
    EXPECT_EQ(sheet->layerDimension(), service()->getLayerId(47));
    EXPECT_EQ(sheet->styleDimension(), service()->getStyleId(20));
    EXPECT_EQ(sheet->layerDimension().database(), opened_.get());
}

template <class Placement> void expectLayersOfTheOpenedDrawing(AcDbObjectId placedId, const AcDbDatabase* opened)
{
    AcDbObjectPointer<Placement> placed(placedId, AcDb::kForRead);
    KOBAR_ArxService* service = KOBAR_ArxService::cast(acrxServiceDictionary->at(kKobarServiceName));
    EXPECT_EQ(placed->layerDef(), service->getLayerId(1));
    EXPECT_EQ(placed->layerMark(), service->getLayerId(2));
    EXPECT_EQ(placed->layerDef().database(), opened);
}

TEST_F(DrawingReaders, PlacementsWithoutLayersTakeTheLayersOfTheirOwnDrawing)
{
    const AcDbObjectId placedId = openInAnotherDrawing(new SecondVersionPlacedBar());
    EXPECT_TRUE(AcDbObjectPointer<QZTRPosVerlegt>(placedId, AcDb::kForRead)->layerDef().isNull());
    loadOpenedDrawing();
    expectLayersOfTheOpenedDrawing<QZTRPosVerlegt>(placedId, opened_.get());

    const AcDbObjectId specialId = openInAnotherDrawing(new FirstVersionSpecialPlacement());
    EXPECT_TRUE(AcDbObjectPointer<QZTRDivVerlegt>(specialId, AcDb::kForRead)->layerDef().isNull());
    loadOpenedDrawing();
    expectLayersOfTheOpenedDrawing<QZTRDivVerlegt>(specialId, opened_.get());
}

} // namespace
