#pragma once
// The graphics a drawing keeps for an entity of a module class, so that where the module is
// missing its proxy still shows what the entity looked like: what the entity draws for a proxy
// (saveAs, regen type 6), as a list of primitives with their colour, lineweight and fill.
#include <vector>

#include "rx/Adesk.h"

class AcDbEntity;
class AcGiWorldDraw;

std::vector<Adesk::UInt8> captureProxyGraphics(AcDbEntity* entity);
// Draws kept graphics; a damaged list draws what it holds before the damage.
void drawProxyGraphics(const std::vector<Adesk::UInt8>& graphics, AcGiWorldDraw* worldDraw);
