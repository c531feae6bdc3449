#pragma once
// The graphics a drawing keeps for an entity of a module class, so that where the module is
// missing its proxy still shows what the entity looked like: what the entity draws for a proxy
// (saveAs, regen type 6), as a list of primitives with their colour, lineweight and fill.
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "db/MappedFile.h"
#include "rx/Adesk.h"

class AcDbEntity;
class AcDbStub;
class AcGiWorldDraw;

using GraphicsBytes = std::span<const Adesk::UInt8>;

std::vector<Adesk::UInt8> captureProxyGraphics(AcDbEntity* entity);
// Draws kept graphics; a damaged list draws what it holds before the damage.
void drawProxyGraphics(const std::vector<Adesk::UInt8>& graphics, AcGiWorldDraw* worldDraw);

// The proxy graphics of entities of module classes, kept from the drawing file they were read from
// or from the save that captured them until the entity changes: a save draws only the entities
// that changed since, and files the same bytes for the same drawing. The graphics of the file stay
// in it, mapped for as long as the cache lives (a save replaces a file by a new one, never writes
// into it), so that an open copies none of them.
class ProxyGraphicsCache {
public:
    // The entity's graphics: the ones kept or filed, or captured now and kept.
    GraphicsBytes of(AcDbStub* stub, AcDbEntity* entity);
    // The file whose graphics the stubs name (AcDbStub::filedGraphicsOffset).
    void readFrom(std::unique_ptr<MappedFile> file) { file_ = std::move(file); }
    void forget(AcDbStub* stub);

private:
    std::unordered_map<AcDbStub*, std::vector<Adesk::UInt8>> kept_;
    std::unique_ptr<MappedFile> file_;
};
