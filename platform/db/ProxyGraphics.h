#pragma once
// The graphics a drawing keeps for an entity of a module class, so that where the module is
// missing its proxy still shows what the entity looked like: what the entity draws for a proxy
// (saveAs, regen type 6), as a list of primitives with their colour, lineweight and fill.
#include <unordered_map>
#include <vector>

#include "rx/Adesk.h"

class AcDbEntity;
class AcDbStub;
class AcGiWorldDraw;

std::vector<Adesk::UInt8> captureProxyGraphics(AcDbEntity* entity);
// Draws kept graphics; a damaged list draws what it holds before the damage.
void drawProxyGraphics(const std::vector<Adesk::UInt8>& graphics, AcGiWorldDraw* worldDraw);

// The proxy graphics of entities of module classes, kept from the drawing file they were read from
// or from the save that captured them until the entity changes: a save draws only the entities
// that changed since, and files the same bytes for the same drawing.
class ProxyGraphicsCache {
public:
    // The entity's graphics: the ones kept, or captured now and kept.
    const std::vector<Adesk::UInt8>& of(AcDbStub* stub, AcDbEntity* entity);
    void keep(AcDbStub* stub, std::vector<Adesk::UInt8> graphics);
    void forget(AcDbStub* stub) { kept_.erase(stub); }

private:
    std::unordered_map<AcDbStub*, std::vector<Adesk::UInt8>> kept_;
};
