#include "ScheduleChangeEffects.h"

#include "QZTRAus.h"
#include "QZTRBezHeraus.h"
#include "QZTRBezVerlegt.h"
#include "QZTRBiegeListe.h"
#include "QZTRBlockMark.h"
#include "QZTRCoordPoint.h"
#include "QZTRCoordPointList.h"
#include "QZTRDeltaListe.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRDrawSpace.h"
#include "QZTRHkote.h"
#include "QZTRHpoint.h"
#include "QZTRKobarDrawing.h"
#include "QZTRKobarDwgData.h"
#include "QZTRKobarMatte.h"
#include "QZTRLtext.h"
#include "QZTRMark.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "QZTRMatteData.h"
#include "QZTRMatteListe.h"
#include "QZTRMatteMark.h"
#include "QZTRMatteReact.h"
#include "QZTRPaper.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"
#include "QZTRSlopeLines.h"
#include "QZTRStabListe.h"
#include "QZTRVisible.h"
#include "ScheduleChanges.h"

#include "ModelSpace.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTableRecord.h"
#include "db/BlockNames.h"
#include "rx/AcRxClass.h"

#include <initializer_list>
#include <optional>

namespace {

using Kind = ScheduleChangeEffect::Kind;

// How far up through extension dictionaries an object is followed to the object it belongs to.
constexpr int kOwnersFollowed = 2;

// Objects of these classes count no bars and measure no lengths. The drawing's settings are read
// from the service's memory, whose changes the schedule tells by their fingerprint, not from the
// objects that store them.
bool countsNothing(const AcDbObject& object)
{
    for (const AcRxClass* unrelated :
         {QZTRBiegeListe::desc(), QZTRStabListe::desc(), QZTRDeltaListe::desc(), QZTRMatteListe::desc(),
          QZTRMatte::desc(), QZTRMatteContainer::desc(), QZTRMatteData::desc(), QZTRMatteMark::desc(),
          QZTRMatteReact::desc(), QZTRKobarMatte::desc(), QZTRVisible::desc(), QZTRHkote::desc(), QZTRHpoint::desc(),
          QZTRCoordPoint::desc(), QZTRCoordPointList::desc(), QZTRLtext::desc(), QZTRSlopeLines::desc(),
          QZTRBlockMark::desc(), QZTRDrawSpace::desc(), QZTRPaper::desc(), QZTRKobarDwgData::desc(),
          QZTRKobarDrawing::desc()})
        if (unrelated != nullptr && object.isKindOf(unrelated))
            return true;
    return false;
}

// The position whose bars or lengths the object counts or measures, for the classes that keep one.
std::optional<AcDbObjectId> positionOf(const AcDbObject& object)
{
    if (const QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(&object))
        return placed->posHeraus();
    if (const QZTRDivVerlegt* placed = QZTRDivVerlegt::cast(&object))
        return placed->divHeraus();
    if (const QZTRAus* distribution = QZTRAus::cast(&object))
        return distribution->posHeraus();
    if (const QZTRBezVerlegt* label = QZTRBezVerlegt::cast(&object))
        return label->getPosHeraus();
    if (const QZTRBezHeraus* label = QZTRBezHeraus::cast(&object))
        return label->posHeraus();
    if (const QZTRMark* marker = QZTRMark::cast(&object))
        return marker->getPosHeraus();
    if (const QZTRPosLaenge* segment = QZTRPosLaenge::cast(&object))
        return segment->posHeraus();
    return std::nullopt;
}

// A bar or special shape is a row of the lists while it is one of the drawing's positions: one in
// model space. One in a block definition (a drawing inserted as a block) is listed nowhere.
ScheduleChangeEffect rowOf(const AcDbObject& shape)
{
    AcDbDatabase* drawing = shape.database();
    if (drawing == nullptr || shape.ownerId() != namedBlockId(drawing, ACDB_MODEL_SPACE))
        return {Kind::kNone, {}};
    return {Kind::kRow, shape.objectId()};
}

// The system's object whose extension dictionary holds this one (a link reactor's shape); null
// otherwise.
AcDbObjectId holderOf(const AcDbObject& object)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(object.ownerId(), AcDb::kForRead, true);
    if (dictionary.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    const AcDbObjectId holder = dictionary->ownerId();
    return ScheduleChanges::isSystemClass(holder.objectClass()) ? holder : AcDbObjectId::kNull;
}

ScheduleChangeEffect effectOf(AcDbObjectId changedId, AcDbObjectId recordId, int ownersLeft)
{
    AcDbObjectPointer<AcDbObject> object(changedId, AcDb::kForRead, true);
    if (object.openStatus() != Acad::eOk)
        return {};
    if (!ScheduleChanges::isSystemClass(object->isA())) {
        if (AcDbTextStyleTableRecord::cast(object.object()) != nullptr)
            return {};
        // The log notes no other objects but the entities of the schedules' records.
        return {object->ownerId() == recordId ? Kind::kTableEntity : Kind::kNone, {}};
    }
    if (QZTRPosHeraus::cast(object.object()) != nullptr || QZTRDivHeraus::cast(object.object()) != nullptr)
        return rowOf(*object.object());
    if (QZTRPosHerausContainer::cast(object.object()) != nullptr)
        return {Kind::kListedPositions, {}};
    if (countsNothing(*object.object()))
        return {Kind::kNone, {}};
    if (const std::optional<AcDbObjectId> shape = positionOf(*object.object())) {
        object.close();
        AcDbObjectPointer<AcDbObject> position(*shape, AcDb::kForRead, true);
        return position.openStatus() == Acad::eOk ? rowOf(*position.object()) : ScheduleChangeEffect{Kind::kNone, {}};
    }
    const AcDbObjectId holder = holderOf(*object.object());
    object.close();
    if (holder.isNull() || ownersLeft == 0)
        return {};
    return effectOf(holder, recordId, ownersLeft - 1);
}

} // namespace

ScheduleChangeEffect scheduleChangeEffect(AcDbObjectId changedId, AcDbObjectId recordId)
{
    return effectOf(changedId, recordId, kOwnersFollowed);
}
