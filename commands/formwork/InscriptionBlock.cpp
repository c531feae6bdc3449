/*
 * Lays out a text of several rows as single texts in a block, and later explodes a reference to
 * that block into separate texts in the user's space. buildItextBlock has to run first; the caller
 * then obtains point and angle, and insertItextBlock uses the block up. Paper sizes are converted
 * once, while the block is filled, so the insertion only moves and turns the texts.
 */
#include "InscriptionBlock.h"

#include "InscriptionSettings.h"

#include "ModelSpace.h"

#include "DrawSpaceRecords.h"
#include "QZTRDrawSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"

#include <memory>

namespace {

AcDb::TextHorzMode horizontalMode(const CString& code)
{
    // The letter may stand anywhere in the code, and the first match in the order L, C, R wins:
    // "TL" gives left, "MC" centre. A code with none of them counts as left.
    if (code.Find(L'L') >= 0)
        return AcDb::kTextLeft;
    if (code.Find(L'C') >= 0)
        return AcDb::kTextCenter;
    if (code.Find(L'R') >= 0)
        return AcDb::kTextRight;
    return AcDb::kTextLeft;
}

AcDb::TextVertMode verticalMode(const CString& code)
{
    // Read from the same code as the horizontal mode: "MC" gives the middle, while "C" alone names
    // no height and leaves the text on its baseline.
    if (code.Find(L'T') >= 0)
        return AcDb::kTextTop;
    if (code.Find(L'M') >= 0)
        return AcDb::kTextVertMid;
    if (code.Find(L'B') >= 0)
        return AcDb::kTextBottom;
    return AcDb::kTextBase;
}

// How the rows look, from the settings, with the sizes on paper made sizes in the drawing.
struct RowLook {
    double height = 0.0;
    double step = 0.0;
    AcDbObjectId style;
    AcDbObjectId layer;
    // Colour index 256 is ByLayer.
    Adesk::UInt16 color = 256;
    AcDb::TextHorzMode horizontal = AcDb::kTextLeft;
    AcDb::TextVertMode vertical = AcDb::kTextBase;
    int scale = 1;
    int unit = 1;
    AcDbObjectId drawSpace;
};

RowLook rowLook(KOBAR_ArxService& service)
{
    RowLook look;
    look.scale = service.getDrawingScale();
    look.unit = service.getDrawingUnit();
    // The casts keep the fraction, which integer division would drop. With scale 50 and unit 1000
    // the factor is 0.05, and a height of 3.5 on paper becomes 0.175 in the drawing. The unit must
    // not be zero.
    const double factor = static_cast<double>(look.scale) / static_cast<double>(look.unit);
    look.height = service.getDblData(kItextHeight) * factor;
    look.step = service.getDblData(kItextLineHeight) * factor;
    look.style = service.getStyleId(service.getStrData(kItextStyle));
    look.layer = service.getLayerId(service.getStrData(kItextLayer));
    look.color = static_cast<Adesk::UInt16>(service.getIntData(kItextColor));
    const CString align = service.getStrData(kItextAlign);
    look.horizontal = horizontalMode(align);
    look.vertical = verticalMode(align);
    look.drawSpace = service.activeDrawSpaceId();
    return look;
}

std::unique_ptr<AcDbText> rowText(const RowLook& look, const CString& row, const AcGePoint3d& at)
{
    auto text = std::make_unique<AcDbText>(at, row.GetString(), look.style, look.height, 0.0);
    if (!look.layer.isNull())
        text->setLayer(look.layer);
    text->setColorIndex(look.color);
    text->setHorizontalMode(look.horizontal);
    text->setVerticalMode(look.vertical);
    // The host places a left-aligned baseline text by its position and any other alignment by its
    // alignment point, so both are set to the same place.
    text->setAlignmentPoint(at);
    text->setPosition(at);
    return text;
}

void joinDrawSpace(AcDbObjectId drawSpaceId, AcDbObjectId entityId)
{
    // Where there is no active drawing space the open fails, and the entity stays in the drawing
    // without belonging to one.
    AcDbObjectPointer<QZTRDrawSpace> drawSpace(drawSpaceId, AcDb::kForWrite);
    if (drawSpace.openStatus() == Acad::eOk)
        drawSpace->addEntity(entityId);
}

} // namespace

std::vector<CString> inscriptionRows(const CString& text)
{
    std::vector<CString> rows;
    int start = 0;
    for (int feed = text.Find(L'\n'); feed >= 0; feed = text.Find(L'\n', start)) {
        // For "A\r\nB" the feed is at 2 and the end at 1, giving "A"; the next row starts at 3.
        // Testing feed > start first keeps the look back inside the row and off index -1.
        const int end = feed > start && text[feed - 1] == L'\r' ? feed - 1 : feed;
        rows.push_back(text.Mid(start, end - start));
        start = feed + 1;
    }
    // What follows the last feed is a row even when empty: an empty text gives one empty row, and
    // "A\n" gives "A" and an empty one.
    rows.push_back(text.Mid(start));
    return rows;
}

bool buildItextBlock(KOBAR_ArxService& service, AcDbObjectId blockId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() != Acad::eOk)
        return false;
    const RowLook look = rowLook(service);
    AcGePoint3d at = AcGePoint3d::kOrigin;
    for (const CString& row : inscriptionRows(service.getStrData(kItextLastText))) {
        if (!row.IsEmpty()) {
            std::unique_ptr<AcDbText> text = rowText(look, row, at);
            // The text belongs to the unique_ptr until the append succeeds. From then on the
            // database owns it, so it is released and closed; after a failure it is deleted at the
            // end of the block.
            if (block->appendAcDbEntity(text.get()) == Acad::eOk) {
                setTextXData(text.get(), look.scale, look.unit, look.drawSpace);
                text.release()->close();
            }
        }
        // Steps down for an empty row as well. With a step of 0.25 the third row lies at y = -0.5,
        // whatever the second one holds.
        at.y -= look.step;
    }
    return true;
}

void insertItextBlock(KOBAR_ArxService& service, AcDbObjectId blockId, const AcGePoint3d& point, double angle)
{
    AcDbVoidPtrArray parts;
    {
        // This reference never enters the database; it serves only to have explode create the
        // texts at their final place, and is deleted right after.
        const auto reference = std::make_unique<AcDbBlockReference>(point, blockId);
        reference->setRotation(angle);
        reference->explode(parts);
    }
    const AcDbObjectId drawSpaceId = service.activeDrawSpaceId();
    for (void* part : parts) {
        // explode leaves the new entities to the caller, so each is owned here until it is
        // appended; one that cannot be appended is deleted and the loop goes on.
        std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(part));
        AcDbObjectId id;
        if (!appendToActiveSpace(id, entity.get(), true))
            continue;
        entity.release();
        joinDrawSpace(drawSpaceId, id);
    }
    // The definition goes last, since explode reads it; the texts placed above are entities of
    // their own and do not depend on it.
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
    if (block.openStatus() == Acad::eOk)
        block->erase();
}
