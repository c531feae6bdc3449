/*
 * Records the former state of entities and layers in a database object, so that a later restore
 * can look it up by id. Each id list runs parallel to a list of states, and entities also have a
 * hash index from id to position. Adding keeps the first state recorded for an id; removal
 * compacts both lists and, for entities, rebuilds the index. Filing writes the lists without the
 * index, which dwgInFields builds again after reading, and the reader also accepts the older
 * layout of version 1.
 */
#include "QZTRVisible.h"

#include "DataModuleClasses.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "db/FiledValues.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRVisible, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kDataProxyFlags,
                        QZTRVisible, kDataDbAppText)

namespace {

using FormerState = QZTRVisible::FormerState;

// Version 1 filed an index, or -1 for an entity made invisible, as the 32 bits of its signed value.
constexpr Adesk::Int32 kFirstVersionInvisible = -1;

// Filters both lists in one pass and keeps the order of what remains. The originals stay unchanged
// until the test has seen every record, and positions may shift afterwards, so a caller with an
// index must rebuild it.
void removeIf(AcDbObjectIdArray& ids, std::vector<FormerState>& states, const QZTRVisible::RecordTest& test)
{
    AcDbObjectIdArray keptIds;
    std::vector<FormerState> keptStates;
    for (int i = 0; i < ids.length(); ++i) {
        if (test(ids[i], states[static_cast<size_t>(i)]))
            continue;
        keptIds.append(ids[i]);
        keptStates.push_back(states[static_cast<size_t>(i)]);
    }
    ids = keptIds;
    states = std::move(keptStates);
}

void readFirstVersionState(AcDbDwgFiler* filer, FormerState& state)
{
    Adesk::UInt32 filed = 0;
    filer->readUInt32(&filed);
    // The cast brings back the sign: 0xFFFFFFFF becomes -1, an entity made invisible, while 7
    // stays colour index 7.
    const auto value = static_cast<Adesk::Int32>(filed);
    state = FormerState{};
    if (value == kFirstVersionInvisible) {
        state.madeInvisible = true;
        return;
    }
    // The range is checked before the cast to 16 bits, which would otherwise turn 65543 into index
    // 7.
    const bool isIndex = value >= 0 && value <= AcCmColor::kByLayer;
    if (isIndex)
        state.color.setColorIndex(static_cast<Adesk::UInt16>(value));
    // The value has already been taken from the filer, so a number outside the range leaves the
    // default colour and is reported through the filer check.
    checkFiledValue(filer, isIndex);
}

// Entities file whether they were made invisible; layers only their colour.
void writeStates(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids, const std::vector<FormerState>& states,
                 bool withVisibility)
{
    filer->writeUInt32(static_cast<Adesk::UInt32>(ids.length()));
    for (int i = 0; i < ids.length(); ++i) {
        const FormerState& state = states[static_cast<size_t>(i)];
        filer->writeSoftPointerId(ids[i]);
        // The flag is left out for layers, so readStates must be called with the same
        // withVisibility for the same list.
        if (withVisibility)
            filer->writeBool(state.madeInvisible);
        state.color.dwgOutFields(filer);
    }
}

void readStates(AcDbDwgFiler* filer, Adesk::UInt16 version, AcDbObjectIdArray& ids, std::vector<FormerState>& states,
                bool withVisibility)
{
    ids.removeAll();
    states.clear();
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        FormerState state;
        // In version 1 both lists hold one 32-bit value per id and no separate flag, so
        // withVisibility does not matter here.
        if (version == 1) {
            readFirstVersionState(filer, state);
        } else {
            if (withVisibility) {
                Adesk::Boolean invisible = Adesk::kFalse;
                filer->readBool(&invisible);
                state.madeInvisible = invisible;
            }
            state.color.dwgInFields(filer);
        }
        ids.append(id);
        states.push_back(state);
    }
}

} // namespace

QZTRVisible::QZTRVisible() = default;

QZTRVisible::~QZTRVisible() = default;

void QZTRVisible::addEntityState(AcDbObjectId entity, const FormerState& state)
{
    assertWriteEnabled();
    // try_emplace does the duplicate test and the insertion in one lookup. The index takes the
    // current length, which is the position the entity gets from the append below.
    if (!entityIndex_.try_emplace(entity, entities_.length()).second)
        return;
    entities_.append(entity);
    entityStates_.push_back(state);
}

void QZTRVisible::addEntity(AcDbObjectId entity, const AcCmColor& color)
{
    addEntityState(entity, FormerState{color, false});
}

void QZTRVisible::addHiddenEntity(AcDbObjectId entity)
{
    // No colour is recorded for a hidden entity; the state holds a default AcCmColor and the flag.
    addEntityState(entity, FormerState{AcCmColor(), true});
}

void QZTRVisible::indexEntities()
{
    entityIndex_.clear();
    // If an id occurs twice in a list that was read, try_emplace keeps the first position, in line
    // with the rule that the first state counts.
    for (int i = 0; i < entities_.length(); ++i)
        entityIndex_.try_emplace(entities_[i], i);
}

void QZTRVisible::removeEntitiesIf(const RecordTest& test)
{
    assertWriteEnabled();
    removeIf(entities_, entityStates_, test);
    // Without this, getEntityState would use positions from before the removal: after the first of
    // three entities is dropped, the third stands at 1, not 2.
    indexEntities();
}

void QZTRVisible::removeLayersIf(const RecordTest& test)
{
    assertWriteEnabled();
    removeIf(layers_, layerStates_, test);
}

bool QZTRVisible::isEmpty() const
{
    assertReadEnabled();
    // Only the recorded states count; a shown position or highlighted objects alone still leave
    // the object empty.
    return entities_.isEmpty() && layers_.isEmpty();
}

void QZTRVisible::addLayer(AcDbObjectId layer, const AcCmColor& color)
{
    assertWriteEnabled();
    // Layers have no hash index, so this is a linear search of the list.
    if (layers_.contains(layer))
        return;
    layers_.append(layer);
    layerStates_.push_back(FormerState{color, false});
}

AcDbObjectIdArray QZTRVisible::getEntities() const
{
    assertReadEnabled();
    return entities_;
}

QZTRVisible::FormerState QZTRVisible::getEntityState(AcDbObjectId entity) const
{
    assertReadEnabled();
    const auto found = entityIndex_.find(entity);
    // The end test tells an unrecorded entity from one at position 0.
    return found != entityIndex_.end() ? entityStates_[static_cast<size_t>(found->second)] : FormerState{};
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

AcCmColor QZTRVisible::getLayerColor(AcDbObjectId layer) const
{
    assertReadEnabled();
    const int index = layers_.find(layer);
    return index >= 0 ? layerStates_[static_cast<size_t>(index)].color : AcCmColor();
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
    // The order from here on is the one dwgInFields reads: position, entities, layers, highlighted
    // objects.
    filer->writeSoftPointerId(posHeraus_);
    writeStates(filer, entities_, entityStates_, true);
    writeStates(filer, layers_, layerStates_, false);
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
    readStates(filer, version, entities_, entityStates_, true);
    // The index is not filed, so it is rebuilt from the list just read; entries from before the
    // read would point to wrong states.
    indexEntities();
    readStates(filer, version, layers_, layerStates_, false);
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
