#include "QZTRVisible.h"

#include "DataModuleClasses.h"

#include "db/EntityFiling.h"
#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRVisible, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kDataProxyFlags,
                        QZTRVisible, kDataDbAppText)

namespace {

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
    addUnique(entities_, entityColors_, entity, color);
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
    return colorOf(entities_, entityColors_, entity);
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
