/*
 * Keeps the ids of a bar shape's dependants in three lists and acts on them when the shape is
 * erased. The add and remove methods change one id at a time, while dwgInFields fills whole lists.
 * A record of the first version takes a detour through dwgInOldVersion, which regroups the ids and
 * puts off moveLineDistributions until the drawing is read. Changes need the object open for
 * write, queries open for read.
 */
#include "QZTRPosHerausReact.h"

#include "DependantErasure.h"
#include "DrawingLoadPass.h"
#include "ObjectsModuleClasses.h"
#include "QZTRPosHeraus.h"
#include "SoftIdLists.h"

#include "CommandNames.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRPosHerausReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRPOSHERAUSREACT, kObjectsDbAppText)

namespace {

// Stands at the head of each record. dwgInFields sends every lower number to dwgInOldVersion, so a
// higher number here needs a reading branch of its own for version 2.
constexpr Adesk::UInt16 kPosHerausReactVersion = 2;
// The first version's distributions came in three groups.
constexpr int kOldDistributionGroups = 3;

// An id that cannot be opened counts as no line distribution and so stays in the list it is in.
// Classes derived from lineClass count as well.
bool isLineDistribution(AcDbObjectId id, const AcRxClass* lineClass)
{
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    return object.openStatus() == Acad::eOk && object->isKindOf(lineClass);
}

} // namespace

QZTRPosHerausReact::QZTRPosHerausReact() = default;
QZTRPosHerausReact::~QZTRPosHerausReact() = default;

// The status is eOk whether the id was new or already listed.
Acad::ErrorStatus QZTRPosHerausReact::addBezVerlegt(AcDbSoftPointerId labelId)
{
    assertWriteEnabled();
    appendUniqueId(bezVerlegt_, labelId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHerausReact::addPosVerlegt(AcDbSoftPointerId placedId)
{
    assertWriteEnabled();
    appendUniqueId(posVerlegt_, placedId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHerausReact::addPosAus(AcDbSoftPointerId distributionId)
{
    assertWriteEnabled();
    appendUniqueId(posAus_, distributionId);
    return Acad::eOk;
}

// An id that is not listed gives eOk too. Only the first match is taken out, which is enough while
// each id is listed once.
Acad::ErrorStatus QZTRPosHerausReact::removeBezVerlegt(AcDbSoftPointerId labelId)
{
    assertWriteEnabled();
    bezVerlegt_.remove(labelId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHerausReact::removePosVerlegt(AcDbSoftPointerId placedId)
{
    assertWriteEnabled();
    posVerlegt_.remove(placedId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHerausReact::removePosAus(AcDbSoftPointerId distributionId)
{
    assertWriteEnabled();
    posAus_.remove(distributionId);
    return Acad::eOk;
}

AcDbObjectId QZTRPosHerausReact::getBezVerlegtAt(int index) const
{
    assertReadEnabled();
    return idAtIndex(bezVerlegt_, index);
}

AcDbObjectId QZTRPosHerausReact::getPosVerlegtAt(int index) const
{
    assertReadEnabled();
    return idAtIndex(posVerlegt_, index);
}

AcDbObjectId QZTRPosHerausReact::getPosAusAt(int index) const
{
    assertReadEnabled();
    return idAtIndex(posAus_, index);
}

bool QZTRPosHerausReact::hasBezVerlegt(AcDbObjectId labelId) const
{
    assertReadEnabled();
    return bezVerlegt_.contains(labelId);
}

bool QZTRPosHerausReact::hasPosVerlegt(AcDbObjectId placedId) const
{
    assertReadEnabled();
    return posVerlegt_.contains(placedId);
}

bool QZTRPosHerausReact::hasPosAus(AcDbObjectId distributionId) const
{
    assertReadEnabled();
    return posAus_.contains(distributionId);
}

// The caller gets a copy and may add or remove ids while walking through it.
AcDbObjectIdArray QZTRPosHerausReact::getBezVerlegt() const
{
    assertReadEnabled();
    return bezVerlegt_;
}

AcDbObjectIdArray QZTRPosHerausReact::getPosVerlegt() const
{
    assertReadEnabled();
    return posVerlegt_;
}

AcDbObjectIdArray QZTRPosHerausReact::getPosAus() const
{
    assertReadEnabled();
    return posAus_;
}

Adesk::UInt32 QZTRPosHerausReact::countBezVerlegt() const
{
    assertReadEnabled();
    return static_cast<Adesk::UInt32>(bezVerlegt_.length());
}

Adesk::UInt32 QZTRPosHerausReact::countPosVerlegt() const
{
    assertReadEnabled();
    return static_cast<Adesk::UInt32>(posVerlegt_.length());
}

Adesk::UInt32 QZTRPosHerausReact::countPosAus() const
{
    assertReadEnabled();
    return static_cast<Adesk::UInt32>(posAus_.length());
}

// Only the links are dropped: the dependants themselves stay in the drawing.
Acad::ErrorStatus QZTRPosHerausReact::resetEntitys()
{
    assertWriteEnabled();
    bezVerlegt_.setLogicalLength(0);
    posVerlegt_.setLogicalLength(0);
    posAus_.setLogicalLength(0);
    return Acad::eOk;
}

void QZTRPosHerausReact::erased(const AcDbObject* object, Adesk::Boolean erasing)
{
    // The same notification comes with erasing false when the shape is brought back.
    if (!erasing || isCommandUndo())
        return;
    // Comes before the cast, so it is done for whatever object sends the notification, not just
    // for a shape.
    releaseErasedShape(object->objectId());
    const QZTRPosHeraus* shape = QZTRPosHeraus::cast(object);
    if (shape == nullptr)
        return;
    eraseEntity(shape->realPolyId());
    // Copies: a dependant that is erased takes itself off these lists.
    const AcDbObjectIdArray labels = bezVerlegt_;
    const AcDbObjectIdArray placed = posVerlegt_;
    const AcDbObjectIdArray distributions = posAus_;
    // Walking the member list itself would skip ids: with A, B, C listed, erasing A moves B to
    // place 0, and the next step, place 1, finds C.
    eraseUnselected(labels);
    eraseUnselected(placed);
    eraseUnselected(distributions);
    eraseEntities(shape->getPosLaengeIds());
    eraseEntity(shape->bezHeraus());
    eraseEntity(shape->deltaListe());
}

Acad::ErrorStatus QZTRPosHerausReact::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // Goes ahead of the lists, because the reader must know the layout before it reads the first
    // count.
    filer->writeItem(kPosHerausReactVersion);
    writeSoftIds(filer, bezVerlegt_);
    writeSoftIds(filer, posVerlegt_);
    writeSoftIds(filer, posAus_);
    // The single writes are not checked; a failure in one of them shows in the filer's status
    // here.
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRPosHerausReact::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // On an error the method returns before a list is touched.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kPosHerausReactVersion, version); read != Acad::eOk)
        return read;
    if (version < kPosHerausReactVersion)
        return dwgInOldVersion(filer);
    readCountedSoftIds(filer, bezVerlegt_);
    readCountedSoftIds(filer, posVerlegt_);
    readCountedSoftIds(filer, posAus_);
    return filer->filerStatus();
}

// This layout has all five counts first and the ids after them, in the same order. Counts of 2, 1,
// 0, 3 and 4 mean two placed ids, then four distribution ids in groups of 1, 0 and 3, then four
// label ids.
Acad::ErrorStatus QZTRPosHerausReact::dwgInOldVersion(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Adesk::UInt32 placedCount = 0;
    Adesk::UInt32 distributionCounts[kOldDistributionGroups] = {};
    Adesk::UInt32 labelCount = 0;
    filer->readItem(&placedCount);
    for (Adesk::UInt32& count : distributionCounts)
        filer->readItem(&count);
    filer->readItem(&labelCount);
    readSoftIds(filer, placedCount, posVerlegt_);
    // The groups are appended one after another, so earlier contents must go first.
    posAus_.setLogicalLength(0);
    for (Adesk::UInt32 count : distributionCounts) {
        AcDbObjectIdArray group;
        readSoftIds(filer, count, group);
        // An id found in two groups is listed once: groups {A, B}, {B} and {C} give A, B, C.
        for (int i = 0; i < group.length(); ++i)
            appendUniqueId(posAus_, group[i]);
    }
    readSoftIds(filer, labelCount, bezVerlegt_);
    // Put off only when the whole record was read; after a failed read the lists are not sorted
    // again.
    if (filer->filerStatus() == Acad::eOk)
        afterDrawingRead(this, &QZTRPosHerausReact::moveLineDistributions);
    return filer->filerStatus();
}

void QZTRPosHerausReact::moveLineDistributions()
{
    // Without the distribution classes nothing can be told apart; the list stays as it is.
    const AcRxClass* lineClass = acrxFindClass(L"QZTRAusLinie");
    if (lineClass == nullptr)
        return;
    // The ids are collected first, because removing them in the search loop would shift the places
    // still to be visited. With A, L, B, M as placed and L and M as line distributions, A and B
    // stay and L and M go to posAus_.
    AcDbObjectIdArray lines;
    for (int i = 0; i < posVerlegt_.length(); ++i)
        if (isLineDistribution(posVerlegt_[i], lineClass))
            lines.append(posVerlegt_[i]);
    // Changed only where a line distribution is listed as placed: the open leaves the rest as read.
    if (!lines.isEmpty())
        assertWriteEnabled();
    for (int i = 0; i < lines.length(); ++i) {
        posVerlegt_.remove(lines[i]);
        // A line distribution that posAus_ already lists is not entered twice.
        appendUniqueId(posAus_, lines[i]);
    }
}
