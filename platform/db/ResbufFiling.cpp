/*
 * Files a result-buffer chain and rebuilds it. Both directions choose the value's form from the
 * restype through resbufValueKind, so the value itself is filed without a tag and the two switches
 * must stay in step. Entity names take a further turn through writeName and readName, which pick
 * the kind of reference from the restype's range.
 */
#include "db/ResbufFiling.h"

#include "db/AcDbDwgFiler.h"
#include "db/resbuf.h"
#include "ge/AcGePoint3d.h"

#include <cstring>
#include <utility>

namespace {
void writeName(AcDbDwgFiler* filer, int restype, AcDbObjectId id)
{
    if (restype >= 340 && restype <= 349)
        filer->writeHardPointerId(id);
    else if (restype >= 350 && restype <= 359)
        filer->writeSoftOwnershipId(id);
    else if (restype >= 360 && restype <= 369)
        filer->writeHardOwnershipId(id);
    else
        filer->writeSoftPointerId(id);
}

// The ranges must mirror writeName: 360 is written and read as a hard ownership id, while 330, or
// a code outside the ranges tested, falls through to the soft pointer.
AcDbObjectId readName(AcDbDwgFiler* filer, int restype)
{
    if (restype >= 340 && restype <= 349) {
        AcDbHardPointerId id;
        filer->readHardPointerId(&id);
        return id;
    }
    if (restype >= 350 && restype <= 359) {
        AcDbSoftOwnershipId id;
        filer->readSoftOwnershipId(&id);
        return id;
    }
    if (restype >= 360 && restype <= 369) {
        AcDbHardOwnershipId id;
        filer->readHardOwnershipId(&id);
        return id;
    }
    AcDbSoftPointerId id;
    filer->readSoftPointerId(&id);
    return id;
}
} // namespace

void writeResbufChain(AcDbDwgFiler* filer, const resbuf* chain)
{
    // Counted in a pass of its own because the reader needs the number before the first item.
    Adesk::UInt32 count = 0;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext)
        ++count;
    filer->writeUInt32(count);
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        filer->writeInt16(rb->restype);
        switch (resbufValueKind(rb->restype)) {
        case ResbufValueKind::kReal:
            filer->writeDouble(rb->resval.rreal);
            break;
        case ResbufValueKind::kPoint:
            filer->writePoint3d(AcGePoint3d(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]));
            break;
        case ResbufValueKind::kShort:
            filer->writeInt16(rb->resval.rint);
            break;
        case ResbufValueKind::kLong:
            filer->writeInt32(rb->resval.rlong);
            break;
        case ResbufValueKind::kInt64:
            filer->writeInt64(rb->resval.mnLongLong);
            break;
        case ResbufValueKind::kString:
            filer->writeString(rb->resval.rstring);
            break;
        case ResbufValueKind::kName:
            writeName(filer, rb->restype, AcDbObjectId().setFromOldId(rb->resval.rlname[0]));
            break;
        case ResbufValueKind::kBinary: {
            // A negative length is filed as 0, and then no bytes follow it.
            Adesk::UInt16 length = static_cast<Adesk::UInt16>(rb->resval.rbinary.clen > 0 ? rb->resval.rbinary.clen : 0);
            filer->writeUInt16(length);
            filer->writeBytes(rb->resval.rbinary.buf, length);
            break;
        }
        // Such an item files its restype alone, and the reader likewise takes no value for it.
        case ResbufValueKind::kNone:
        case ResbufValueKind::kInvalid:
            break;
        }
    }
}

resbuf* readResbufChain(AcDbDwgFiler* filer)
{
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    // What was read goes unless the whole chain is handed out: a later item may run short of memory.
    struct Unfinished {
        // A reference, so the destructor sees the head as it stands on leaving. The exchange at
        // the end empties it, and a finished chain is thereby spared.
        resbuf*& head;
        ~Unfinished() { acutRelRb(head); }
    } unfinished{head};
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 restype = 0;
        filer->readInt16(&restype);
        resbuf* rb = acutNewRb(restype);
        // This item is not linked yet, so it is released by hand; those before it go with the
        // head.
        if (rb == nullptr || filer->filerStatus() != Acad::eOk) {
            filer->setFilerStatus(Acad::eInvalidResBuf);
            acutRelRb(rb);
            break;
        }
        (head == nullptr ? head : tail->rbnext) = rb;
        // Linked before its value is read, so that a failure in the value releases this item with
        // the rest.
        tail = rb;
        switch (resbufValueKind(restype)) {
        case ResbufValueKind::kReal:
            filer->readDouble(&rb->resval.rreal);
            break;
        case ResbufValueKind::kPoint: {
            AcGePoint3d point;
            filer->readPoint3d(&point);
            rb->resval.rpoint[0] = point.x;
            rb->resval.rpoint[1] = point.y;
            rb->resval.rpoint[2] = point.z;
            break;
        }
        case ResbufValueKind::kShort:
            filer->readInt16(&rb->resval.rint);
            break;
        case ResbufValueKind::kLong:
            filer->readInt32(&rb->resval.rlong);
            break;
        case ResbufValueKind::kInt64:
            filer->readInt64(&rb->resval.mnLongLong);
            break;
        case ResbufValueKind::kString:
            filer->readString(&rb->resval.rstring);
            break;
        case ResbufValueKind::kName:
            rb->resval.rlname[0] = readName(filer, restype).asOldId();
            rb->resval.rlname[1] = 0;
            break;
        case ResbufValueKind::kBinary: {
            Adesk::UInt16 length = 0;
            filer->readUInt16(&length);
            // clen is a short, so 32767 bytes is the most it can state; a filed length of 40000
            // would turn negative. The break leaves only the switch, and the status set here ends
            // the loop.
            if (length > 0x7FFF) {
                filer->setFilerStatus(Acad::eInvalidResBuf);
                break;
            }
            rb->resval.rbinary.clen = static_cast<short>(length);
            rb->resval.rbinary.buf = new char[length];
            filer->readBytes(rb->resval.rbinary.buf, length);
            break;
        }
        case ResbufValueKind::kNone:
        case ResbufValueKind::kInvalid:
            break;
        }
    }
    // A null return has two meanings, an empty chain or a failure, and the filer's status tells
    // them apart.
    if (filer->filerStatus() != Acad::eOk)
        return nullptr;
    return std::exchange(head, nullptr);
}
