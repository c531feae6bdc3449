#pragma once
// The graphics a drawing keeps for an entity of a module class, so that where the module is
// missing its proxy still shows what the entity looked like: what the entity draws for a proxy
// (saveAs, regen type 6), as a list of primitives with their colour, lineweight and fill.
#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "db/DrawnReads.h"
#include "db/PageBuffer.h"
#include "rx/Adesk.h"

class AcDbEntity;
class AcDbObject;
struct RecordedPrimitive;
class AcDbStub;
class AcGiWorldDraw;

using GraphicsBytes = std::span<const Adesk::UInt8>;

// Whether the drawing keeps graphics for the object: entities of module classes, not the host's own.
bool keepsProxyGraphics(const AcDbObject* object);
std::vector<Adesk::UInt8> captureProxyGraphics(AcDbEntity* entity);
// The graphics of what a drawing recorded, as a drawing keeps them.
std::vector<Adesk::UInt8> proxyGraphicsOf(const std::vector<RecordedPrimitive>& primitives);
// Draws kept graphics; a damaged list draws what it holds before the damage.
void drawProxyGraphics(const std::vector<Adesk::UInt8>& graphics, AcGiWorldDraw* worldDraw);

// An entity's graphics as it draws now, and what its drawing read (db/DrawnReads.h).
struct CapturedGraphics {
    std::vector<Adesk::UInt8> bytes;
    DrawnReads reads;
};

// The proxy graphics of entities of module classes, kept from the drawing file they were read from
// or from the capture of this session until the entity, or what its drawing read, changes. The
// graphics of a read file may be older than what the entity draws (the file of an earlier build,
// whose lists kept old totals): a save captures those once, and after that only what changed, and
// files the same bytes for the same drawing. The graphics a read files are copied into one block of
// their own as the read meets them, so that a save never goes back to the file, whatever became of
// it.
class ProxyGraphicsCache {
public:
    // The entity's graphics to file: the ones captured in this session, or captured now and kept.
    GraphicsBytes of(AcDbStub* stub, AcDbEntity* entity);
    // The graphics kept or filed for the stub's entity; none since it changed.
    std::optional<GraphicsBytes> kept(AcDbStub* stub) const;
    // Kept graphics captured in this session, and nothing the entity read changed since.
    bool current(AcDbStub* stub) const { return reads_.unchangedSince(stub) && kept(stub).has_value(); }
    // Draws the entity for its graphics, noting what its drawing reads.
    static CapturedGraphics capture(AcDbEntity* entity);
    // Keeps graphics captured for the stub's entity as it is now.
    void keep(AcDbStub* stub, CapturedGraphics captured);
    // Graphics a drawing's file held that no capture of this session confirmed: an entity drawn
    // whole for another purpose (its extents measured as its drawing opens) confirms them where it
    // drew what they hold, with what that drawing read, and the first save need not draw it again.
    bool awaitsConfirmation(AcDbStub* stub) const { return !reads_.knows(stub) && kept(stub).has_value(); }
    void confirm(AcDbStub* stub, const std::vector<RecordedPrimitive>& drawn, const DrawnReads& reads);
    // Room for the graphics of a drawing's read, taken at once: the read knows their sum before it
    // reads the first object.
    void reserveFiled(std::size_t bytes);
    // Keeps a copy of the graphics the drawing file holds for the stub's entity.
    void keepFiled(AcDbStub* stub, GraphicsBytes graphics);
    // Takes no memory.
    void forget(AcDbStub* stub);
    DrawnReadsIndex& reads() { return reads_; }

private:
    std::unordered_map<AcDbStub*, std::vector<Adesk::UInt8>> kept_;
    // Named by AcDbStub::filedGraphicsOffset.
    PageBuffer filed_;
    std::size_t filedUsed_ = 0;
    DrawnReadsIndex reads_;
};
