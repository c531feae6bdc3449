/*
 * Turns what an entity draws into a byte list that a drawing can file, plays such a list back into
 * a world draw, and holds the lists of a session by stub. Capturing runs the entity's saveAs
 * against a recorder and files the recorded primitives; drawing reads them back one at a time
 * until the count is reached or the data fails. The cache finds a stub's bytes either in one
 * shared block, filled while a drawing is read, or in a map of separate lists; a nonzero
 * filedGraphicsLength on the stub decides for the block. reserveFiled has to come before the
 * keepFiled calls that are to use that block.
 */
#include "db/ProxyGraphics.h"

#include "db/AcDbEntity.h"
#include "db/AcDbStub.h"
#include "db/FiledValues.h"
#include "db/MemoryFiler.h"
#include "db/resbuf.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {
using Kind = RecordedPrimitive::Kind;

// The application name of the platform's own classes: they draw themselves wherever the drawing
// is opened, so they need no proxy graphics.
constexpr const ACHAR* kPlatformApplication = L"ObjectDBX Classes";

// The sixteen doubles in one piece: a drawing's graphics hold one matrix for every primitive.
void writeMatrix(AcDbDwgFiler& filer, const AcGeMatrix3d& matrix)
{
    filer.writeBytes(matrix.entry, sizeof matrix.entry);
}

void readMatrix(AcDbDwgFiler& filer, AcGeMatrix3d& matrix)
{
    filer.readBytes(matrix.entry, sizeof matrix.entry);
}

// The kind byte goes first because drawNext picks the closing fields by it; colour, lineweight,
// fill and matrix follow in the same order for every kind. The list carries no layout version, so
// a field added, dropped or moved here must change in drawNext too, and lists filed earlier would
// then be misread.
void writePrimitive(AcDbDwgFiler& filer, const RecordedPrimitive& primitive)
{
    filer.writeUInt8(static_cast<Adesk::UInt8>(primitive.kind));
    const PrimitiveTraits& traits = primitive.traits;
    filer.writeUInt8(static_cast<Adesk::UInt8>(traits.color.colorMethod()));
    // A true colour files 0 here only to keep the fields in place: applyTraits goes by the method
    // first and ignores the index then.
    filer.writeUInt16(traits.color.isByColor() ? 0 : traits.color.colorIndex());
    filer.writeUInt8(traits.color.red());
    filer.writeUInt8(traits.color.green());
    filer.writeUInt8(traits.color.blue());
    filer.writeInt16(static_cast<Adesk::Int16>(traits.lineWeight));
    filer.writeUInt8(static_cast<Adesk::UInt8>(traits.fillType));
    writeMatrix(filer, primitive.modelTransform);
    switch (primitive.kind) {
    case Kind::kPolyline:
    case Kind::kPolygon:
        filer.writeUInt32(static_cast<Adesk::UInt32>(primitive.points.size()));
        for (const AcGePoint3d& point : primitive.points)
            filer.writePoint3d(point);
        filer.writeVector3d(primitive.normal);
        break;
    case Kind::kCircle:
    case Kind::kArc:
        filer.writePoint3d(primitive.center);
        filer.writeDouble(primitive.radius);
        filer.writeVector3d(primitive.normal);
        filer.writeVector3d(primitive.startVector);
        filer.writeDouble(primitive.sweepAngle);
        filer.writeUInt8(static_cast<Adesk::UInt8>(primitive.arcType));
        break;
    case Kind::kText:
        filer.writePoint3d(primitive.position);
        filer.writeVector3d(primitive.normal);
        filer.writeVector3d(primitive.direction);
        filer.writeDouble(primitive.height);
        filer.writeDouble(primitive.widthFactor);
        filer.writeDouble(primitive.oblique);
        filer.writeString(primitive.text.c_str());
        break;
    }
}

// The values come out of a file, so each is checked before it becomes an enum: a lineweight that
// isLineWeight refuses turns into ByLayer, and a fill other than kAcGiFillAlways into
// kAcGiFillNever. An index above kACIbyLayer sets no colour at all.
void applyTraits(AcGiSubEntityTraits& traits, Adesk::UInt8 method, Adesk::UInt16 index, Adesk::UInt8 red,
                 Adesk::UInt8 green, Adesk::UInt8 blue, Adesk::Int16 lineWeight, Adesk::UInt8 fill)
{
    if (method == AcCmEntityColor::kByColor)
        traits.setTrueColor(AcCmEntityColor(red, green, blue));
    else if (index <= AcCmEntityColor::kACIbyLayer)
        traits.setColor(index);
    traits.setLineWeight(isLineWeight(lineWeight) ? static_cast<AcDb::LineWeight>(lineWeight) : AcDb::kLnWtByLayer);
    traits.setFillType(fill == kAcGiFillAlways ? kAcGiFillAlways : kAcGiFillNever);
}

// Reads and draws one primitive; false when the list ends or is damaged.
bool drawNext(AcDbDwgFiler& filer, AcGiWorldDraw* worldDraw)
{
    constexpr Adesk::UInt32 kMaxPoints = 1u << 20;
    Adesk::UInt8 kind = 0, method = 0, red = 0, green = 0, blue = 0, fill = 0;
    Adesk::UInt16 index = 0;
    Adesk::Int16 lineWeight = 0;
    AcGeMatrix3d transform;
    filer.readUInt8(&kind);
    filer.readUInt8(&method);
    filer.readUInt16(&index);
    filer.readUInt8(&red);
    filer.readUInt8(&green);
    filer.readUInt8(&blue);
    filer.readInt16(&lineWeight);
    filer.readUInt8(&fill);
    readMatrix(filer, transform);
    if (filer.filerStatus() != Acad::eOk)
        return false;
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    std::vector<AcGePoint3d> points;
    AcGePoint3d point;
    AcGeVector3d normal, vector;
    double radius = 0.0, sweep = 0.0, height = 0.0, width = 0.0, oblique = 0.0;
    Adesk::UInt8 arcType = 0;
    ACHAR* text = nullptr;
    switch (static_cast<Kind>(kind)) {
    case Kind::kPolyline:
    case Kind::kPolygon: {
        Adesk::UInt32 count = 0;
        filer.readUInt32(&count);
        // Checked before the resize, so that a damaged count cannot ask for a huge block:
        // 1,048,576 points (1 << 20) still pass, one more ends the list.
        if (count > kMaxPoints)
            return false;
        points.resize(count);
        for (AcGePoint3d& p : points)
            filer.readPoint3d(&p);
        filer.readVector3d(&normal);
        break;
    }
    case Kind::kCircle:
    case Kind::kArc:
        filer.readPoint3d(&point);
        filer.readDouble(&radius);
        filer.readVector3d(&normal);
        filer.readVector3d(&vector);
        filer.readDouble(&sweep);
        filer.readUInt8(&arcType);
        break;
    case Kind::kText:
        filer.readPoint3d(&point);
        filer.readVector3d(&normal);
        filer.readVector3d(&vector);
        filer.readDouble(&height);
        filer.readDouble(&width);
        filer.readDouble(&oblique);
        filer.readString(&text);
        break;
    default:
        return false;
    }
    // The whole primitive is read before anything is drawn, so one cut short leaves neither traits
    // nor a transform behind. The text may already be allocated by then and is released on this
    // path as well.
    if (filer.filerStatus() != Acad::eOk) {
        acutDelString(text);
        return false;
    }
    applyTraits(worldDraw->subEntityTraits(), method, index, red, green, blue, lineWeight, fill);
    // Paired with the pop after the switch; a return between the two would leave this matrix
    // applied to whatever is drawn next.
    geometry.pushModelTransform(transform);
    switch (static_cast<Kind>(kind)) {
    case Kind::kPolyline:
        // A zero normal stands for a polyline without one and is handed on as a null pointer.
        geometry.polyline(static_cast<Adesk::UInt32>(points.size()), points.data(),
                          normal.isZeroLength() ? nullptr : &normal);
        break;
    case Kind::kPolygon:
        geometry.polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
        break;
    case Kind::kCircle:
        geometry.circle(point, radius, normal);
        break;
    case Kind::kArc:
        geometry.circularArc(point, radius, normal, vector, sweep, static_cast<AcGiArcType>(arcType));
        break;
    case Kind::kText:
        geometry.text(point, normal, vector, height, width, oblique, text);
        break;
    }
    geometry.popModelTransform();
    acutDelString(text);
    return true;
}
} // namespace

bool keepsProxyGraphics(const AcDbObject* object)
{
    return AcDbEntity::cast(object) != nullptr && std::wcscmp(object->isA()->appName(), kPlatformApplication) != 0;
}

std::vector<Adesk::UInt8> captureProxyGraphics(AcDbEntity* entity)
{
    PrimitiveRecorder recorder;
    // Set before saveAs runs, since an entity may choose what it draws by the regen type.
    recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
    entity->saveAs(&recorder.worldDraw(), AcDb::kR13Save);
    return proxyGraphicsOf(recorder.primitives());
}

std::vector<Adesk::UInt8> proxyGraphicsOf(const std::vector<RecordedPrimitive>& primitives)
{
    // Nothing drawn gives no bytes at all, not a count of zero.
    if (primitives.empty())
        return {};
    MemoryFiler filer(AcDb::kFileFiler);
    filer.writeUInt32(static_cast<Adesk::UInt32>(primitives.size()));
    for (const RecordedPrimitive& primitive : primitives)
        writePrimitive(filer, primitive);
    return filer.takeBytes();
}

void drawProxyGraphics(const std::vector<Adesk::UInt8>& graphics, AcGiWorldDraw* worldDraw)
{
    MemoryFiler filer(AcDb::kFileFiler);
    filer.startReading(graphics.data(), graphics.size());
    Adesk::UInt32 count = 0;
    filer.readUInt32(&count);
    // The work is done in the condition: drawNext draws one primitive and its false ends the loop
    // early, whatever the count promised.
    for (Adesk::UInt32 i = 0; i < count && drawNext(filer, worldDraw); ++i) {
    }
}

// Captures again only when the kept bytes are no longer current. The span points into the cache,
// so it holds until this stub's graphics are replaced or forgotten; keep has just stored an entry
// in the other case, so there is a value to dereference.
GraphicsBytes ProxyGraphicsCache::of(AcDbStub* stub, AcDbEntity* entity)
{
    if (!current(stub))
        keep(stub, capture(entity));
    return *kept(stub);
}

CapturedGraphics ProxyGraphicsCache::capture(AcDbEntity* entity)
{
    CapturedGraphics captured;
    // Must be in place before the entity draws, or the objects read by the drawing would go
    // unnoted and a later change to them would not make the bytes stale.
    const DrawnReadsNoted noted(entity->objectId().stub(), captured.reads);
    captured.bytes = captureProxyGraphics(entity);
    return captured;
}

// An entry with an empty list yields an empty span, which differs from no value: the first says
// the entity has no graphics, the second that nothing is known of it.
std::optional<GraphicsBytes> ProxyGraphicsCache::kept(AcDbStub* stub) const
{
    if (stub->filedGraphicsLength != 0)
        return GraphicsBytes(filed_.data() + stub->filedGraphicsOffset, stub->filedGraphicsLength);
    const auto found = kept_.find(stub);
    if (found == kept_.end())
        return std::nullopt;
    return found->second;
}

void ProxyGraphicsCache::keep(AcDbStub* stub, CapturedGraphics captured)
{
    kept_.insert_or_assign(stub, std::move(captured.bytes));
    // Only once the new ones are kept does the stub stop naming the filed ones.
    stub->filedGraphicsLength = 0;
    // Bytes without their reads could not be told stale later, so a failure here drops both and
    // passes the exception on.
    try {
        reads_.keep(stub, captured.reads);
    } catch (...) {
        forget(stub);
        throw;
    }
}

// Compares byte for byte with what the drawing just drew. Only a match stores the reads; on a
// difference the kept bytes stay as they are, still unconfirmed, and the next call of of()
// captures afresh.
void ProxyGraphicsCache::confirm(AcDbStub* stub, const std::vector<RecordedPrimitive>& drawn, const DrawnReads& reads)
{
    const std::optional<GraphicsBytes> graphics = kept(stub);
    if (graphics && !reads_.knows(stub) && std::ranges::equal(*graphics, proxyGraphicsOf(drawn)))
        reads_.keep(stub, reads);
}

// Replaces the block and starts filling it from the front, so offsets and spans into the previous
// block no longer hold.
void ProxyGraphicsCache::reserveFiled(std::size_t bytes)
{
    filed_ = PageBuffer(bytes);
    filedUsed_ = 0;
}

void ProxyGraphicsCache::keepFiled(AcDbStub* stub, GraphicsBytes graphics)
{
    // A drawing that files no graphics for an entity keeps that too: nothing is drawn for it.
    if (graphics.empty() || graphics.size() > filed_.size() - filedUsed_) {
        // A list of its own serves two cases: an empty one, which a zero length on the stub could
        // not express, and one that does not fit. With 100 bytes reserved and 80 used, a list of
        // 30 comes here.
        kept_.insert_or_assign(stub, std::vector<Adesk::UInt8>(graphics.begin(), graphics.end()));
        return;
    }
    std::memcpy(filed_.data() + filedUsed_, graphics.data(), graphics.size());
    stub->filedGraphicsOffset = filedUsed_;
    stub->filedGraphicsLength = static_cast<Adesk::UInt32>(graphics.size());
    filedUsed_ += graphics.size();
}

// Clears both places the bytes may be in, and the reads with them. The block itself does not
// shrink; its bytes merely lose their name.
void ProxyGraphicsCache::forget(AcDbStub* stub)
{
    stub->filedGraphicsLength = 0;
    kept_.erase(stub);
    reads_.forget(stub);
}
