#include "QZTRVisible.h"

#include "DataModuleClasses.h"

#include "db/EntityFiling.h"
#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRVisible, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kDataProxyFlags,
                        QZTRVisible, kDataDbAppText)

namespace {

void removeIf(AcDbObjectIdArray& ids, AcArray<Adesk::Int32>& colors, const QZTRVisible::RecordTest& test)
{
    AcDbObjectIdArray keptIds;
    AcArray<Adesk::Int32> keptColors;
    for (int i = 0; i < ids.length(); ++i) {
        if (test(ids[i], colors[i]))
            continue;
        keptIds.append(ids[i]);
        keptColors.append(colors[i]);
    }
    ids = keptIds;
    colors = keptColors;
}

void addUnique(AcDbObjectIdArray& ids, AcArray<Adesk::Int32>& colors, AcDbObjectId id, int color)
{
    if (ids.contains(id))
        return;
    ids.append(id);
    colors.append(color);
}

int colorOf(const AcDbObjectIdArray& ids, const AcArray<Adesk::Int32>& colors, AcDbObjectId id)
{
    const int index = ids.find(id);
    return index >= 0 ? colors[index] : QZTRVisible::kNotRecorded;
}

// Colours are filed as the 32 bits of their signed value.
void writeColoredIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids, const AcArray<Adesk::Int32>& colors)
{
    filer->writeUInt32(static_cast<Adesk::UInt32>(ids.length()));
    for (int i = 0; i < ids.length(); ++i) {
        filer->writeSoftPointerId(ids[i]);
        filer->writeUInt32(static_cast<Adesk::UInt32>(colors[i]));
    }
}

void readColoredIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids, AcArray<Adesk::Int32>& colors)
{
    ids.removeAll();
    colors.removeAll();
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        Adesk::UInt32 color = 0;
        filer->readSoftPointerId(&id);
        filer->readUInt32(&color);
        ids.append(id);
        colors.append(static_cast<Adesk::Int32>(color));
    }
}

} // namespace

QZTRVisible::QZTRVisible() = default;

QZTRVisible::~QZTRVisible() = default;

void QZTRVisible::addEntity(AcDbObjectId entity, int color)
{
    assertWriteEnabled();
    if (!entityIndex_.try_emplace(entity, entities_.length()).second)
        return;
    entities_.append(entity);
    entityColors_.append(color);
}

void QZTRVisible::indexEntities()
{
    entityIndex_.clear();
    for (int i = 0; i < entities_.length(); ++i)
        entityIndex_.try_emplace(entities_[i], i);
}

void QZTRVisible::removeEntitiesIf(const RecordTest& test)
{
    assertWriteEnabled();
    removeIf(entities_, entityColors_, test);
    indexEntities();
}

void QZTRVisible::removeLayersIf(const RecordTest& test)
{
    assertWriteEnabled();
    removeIf(layers_, layerColors_, test);
}

bool QZTRVisible::isEmpty() const
{
    assertReadEnabled();
    return entities_.isEmpty() && layers_.isEmpty();
}

void QZTRVisible::addLayer(AcDbObjectId layer, int color)
{
    assertWriteEnabled();
    addUnique(layers_, layerColors_, layer, color);
}

AcDbObjectIdArray QZTRVisible::getEntities() const
{
    assertReadEnabled();
    return entities_;
}

int QZTRVisible::getEntityColor(AcDbObjectId entity) const
{
    assertReadEnabled();
    const auto found = entityIndex_.find(entity);
    return found != entityIndex_.end() ? entityColors_[found->second] : kNotRecorded;
}

int QZTRVisible::getEntityCount() const
{
    assertReadEnabled();
    return entities_.length();
}

AcDbObjectIdArray QZTRVisible::getLayers() const
{
    assertReadEnabled();
    return layers_;
}

int QZTRVisible::getLayerColor(AcDbObjectId layer) const
{
    assertReadEnabled();
    return colorOf(layers_, layerColors_, layer);
}

AcDbObjectIdArray QZTRVisible::getPosEntities() const
{
    assertReadEnabled();
    return posEntities_;
}

void QZTRVisible::setPosEntities(const AcDbObjectIdArray& entities)
{
    assertWriteEnabled();
    posEntities_ = entities;
}

AcDbObjectId QZTRVisible::getPosHeraus() const
{
    assertReadEnabled();
    return posHeraus_;
}

void QZTRVisible::setPosHeraus(AcDbObjectId position)
{
    assertWriteEnabled();
    posHeraus_ = position;
}

Acad::ErrorStatus QZTRVisible::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeUInt16(kVersion);
    filer->writeSoftPointerId(posHeraus_);
    writeColoredIds(filer, entities_, entityColors_);
    writeColoredIds(filer, layers_, layerColors_);
    filer->writeUInt32(static_cast<Adesk::UInt32>(posEntities_.length()));
    for (const AcDbObjectId& id : posEntities_)
        filer->writeSoftPointerId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRVisible::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kVersion, version); read != Acad::eOk)
        return read;
    filer->readSoftPointerId(&posHeraus_);
    readColoredIds(filer, entities_, entityColors_);
    indexEntities();
    readColoredIds(filer, layers_, layerColors_);
    posEntities_.removeAll();
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        posEntities_.append(id);
    }
    return filer->filerStatus();
}
