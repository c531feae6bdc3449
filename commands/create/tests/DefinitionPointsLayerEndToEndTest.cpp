// The layer of the definition points (system layer 1) as the engineer meets it: off from the
// first position of a new drawing on, shown only while STRETCH runs, and U of a command gives it
// back as it was.
#include "CreateSessionTest.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"

#include <optional>

namespace {

class DefinitionPointsLayerEndToEndTest : public CreateSessionTest {
protected:
    // Off, or nothing while the drawing has no such layer.
    std::optional<bool> definitionPointsOff() const
    {
        AcDbObjectPointer<AcDbLayerTable> table(drawing()->layerTableId(), AcDb::kForRead);
        AcDbObjectId id;
        if (table.openStatus() != Acad::eOk || table->getAt(L"KOBAR_Definitionspunkte", id) != Acad::eOk)
            return std::nullopt;
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        return layer->isOff();
    }
};

TEST_F(DefinitionPointsLayerEndToEndTest, TheLayerIsOffOutsideStretchFromTheFirstPositionOn)
{
    startCreate();
    EXPECT_EQ(definitionPointsOff(), std::nullopt);
    ASSERT_TRUE(run(L"LINE\n0,0\n1000,0\n\n_POSMAIN\npick 500,0\ndialog 110\nok\n0,500\n1200,600\n\n"))
        << session->error() << text();
    EXPECT_EQ(definitionPointsOff(), std::optional(true));
    // A STRETCH ended at once, and its U.
    ASSERT_TRUE(run(L"STRETCH\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(definitionPointsOff(), std::optional(true));
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    EXPECT_EQ(definitionPointsOff(), std::optional(true));
    ASSERT_TRUE(saveAndReopen("hidden")) << session->error();
    EXPECT_EQ(definitionPointsOff(), std::optional(true));
}

} // namespace
