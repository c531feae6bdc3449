#include "UnlabelledColour.h"

#include "db/AcDbEntity.h"
#include "db/AcDbRegAppTable.h"
#include "db/resbuf.h"

#include <optional>

namespace {

constexpr const wchar_t* kRecordApplication = L"KOBAR_InfoUI";
constexpr short kXDataApplication = 1001;
constexpr short kXDataInteger16 = 1070;
constexpr Adesk::UInt16 kColourRed = 1;

std::optional<Adesk::UInt16> recordedColour(const AcDbEntity& entity)
{
    resbuf* record = entity.xData(kRecordApplication);
    std::optional<Adesk::UInt16> colour;
    for (const resbuf* item = record; item != nullptr; item = item->rbnext)
        if (item->restype == kXDataInteger16)
            colour = static_cast<Adesk::UInt16>(item->resval.rint);
    acutRelRb(record);
    return colour;
}

void setRecord(AcDbEntity& entity, std::optional<Adesk::UInt16> colour)
{
    acdbRegApp(kRecordApplication);
    // The application's name alone removes its record.
    resbuf* record = colour ? acutBuildList(kXDataApplication, kRecordApplication, kXDataInteger16,
                                            static_cast<int>(*colour), 0)
                            : acutBuildList(kXDataApplication, kRecordApplication, 0);
    entity.setXData(record);
    acutRelRb(record);
}

} // namespace

bool markUnlabelled(AcDbEntity& entity, bool labelled)
{
    const std::optional<Adesk::UInt16> former = recordedColour(entity);
    if (labelled) {
        if (former && entity.upgradeOpen() == Acad::eOk) {
            entity.setColorIndex(*former);
            setRecord(entity, std::nullopt);
        }
        return false;
    }
    if ((!former || entity.colorIndex() != kColourRed) && entity.upgradeOpen() == Acad::eOk) {
        if (!former)
            setRecord(entity, entity.colorIndex());
        entity.setColorIndex(kColourRed);
    }
    return true;
}
