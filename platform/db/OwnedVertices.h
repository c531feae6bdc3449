#pragma once
// The vertices a 2D or 3D polyline owns. In a database they are vertex objects of their own: the
// polyline lists them by id, files them as owned ids (so that clones take them along) and erases
// them with itself. Outside a database (a new polyline, a drag copy, a piece of a split) the
// polyline holds their values; so it does, in a database, while a change of their number waits
// for the polyline's close, which makes them vertex objects.
#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbObject.h"
#include "db/AcDbObjectPointer.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

template <class Vertex> class OwnedVertices {
public:
    using Data = typename Vertex::Data;

    // The values held, or those of the vertex objects (opened for read, erased with an erased owner;
    // one that does not open is passed over).
    std::vector<Data> values() const
    {
        if (held_)
            return *held_;
        std::vector<Data> values;
        values.reserve(ids_.size());
        for (const AcDbObjectId& id : ids_) {
            AcDbObjectPointer<Vertex> vertex(id, AcDb::kForRead, true);
            if (vertex.openStatus() == Acad::eOk)
                values.push_back(vertex->data());
        }
        return values;
    }

    // New values: into the vertex objects when there are as many, else held until materialize.
    void assign(std::vector<Data> values)
    {
        if (!held_ && values.size() == ids_.size() && !ids_.empty()) {
            for (size_t i = 0; i < ids_.size(); ++i) {
                AcDbObjectPointer<Vertex> vertex(ids_[i], AcDb::kForWrite, false, true);
                if (vertex.openStatus() == Acad::eOk)
                    vertex->setData(values[i]);
            }
            return;
        }
        held_ = std::move(values);
    }

    // At the close of the owner, when it is in a database and open for write (not while undo or
    // a drawing's read restores it): held values become vertex objects of the owner's layer, the
    // objects it had erased.
    void materializeAtClose(AcDbEntity& owner)
    {
        AcDbDatabase* database = owner.database();
        if (!held_ || database == nullptr || !owner.isWriteEnabled() || owner.isErased() || owner.isUndoing() ||
            database->isReadingDrawing())
            return;
        eraseObjects(true);
        ids_.clear();
        for (const Data& data : *held_) {
            auto* vertex = new Vertex(data);
            vertex->setPropertiesFrom(&owner);
            vertex->setOwnerId(owner.objectId());
            AcDbObjectId id;
            if (database->addAcDbObject(id, vertex) != Acad::eOk) {
                delete vertex;
                continue;
            }
            vertex->close();
            ids_.push_back(id);
        }
        held_.reset();
    }

    // How many there are, told without opening the vertex objects.
    std::size_t count() const { return held_ ? held_->size() : ids_.size(); }
    bool holdsValues() const { return held_.has_value(); }
    const std::vector<AcDbObjectId>& ids() const { return ids_; }

    // The vertex objects follow their polyline's erase and unerase.
    void eraseObjects(bool erasing) const
    {
        for (const AcDbObjectId& id : ids_) {
            AcDbObjectPointer<Vertex> vertex(id, AcDb::kForWrite, true, true);
            if (vertex.openStatus() == Acad::eOk && vertex->isErased() != erasing)
                vertex->erase(erasing);
        }
    }

    // A copy (copy filer) takes the values; every other filer the ids of the owned objects.
    void writeTo(AcDbDwgFiler* filer) const
    {
        if (filer->filerType() == AcDb::kCopyFiler) {
            const std::vector<Data> all = values();
            filer->writeUInt32(static_cast<Adesk::UInt32>(all.size()));
            for (const Data& data : all)
                Vertex::writeData(filer, data);
            return;
        }
        filer->writeUInt32(static_cast<Adesk::UInt32>(ids_.size()));
        for (const AcDbObjectId& id : ids_)
            filer->writeHardOwnershipId(AcDbHardOwnershipId(id));
    }

    void readFrom(AcDbDwgFiler* filer)
    {
        Adesk::UInt32 count = 0;
        filer->readUInt32(&count);
        // A damaged count ends at the end of the record: read one by one, never reserve it.
        if (filer->filerType() == AcDb::kCopyFiler) {
            std::vector<Data> values;
            for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
                Data data;
                Vertex::readData(filer, data);
                values.push_back(data);
            }
            held_ = std::move(values);
            return;
        }
        ids_.clear();
        held_.reset();
        for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcDbHardOwnershipId id;
            filer->readHardOwnershipId(&id);
            ids_.push_back(id);
        }
    }

private:
    std::vector<AcDbObjectId> ids_;
    std::optional<std::vector<Data>> held_;
};
