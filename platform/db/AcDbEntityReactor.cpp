/*
 * Gives the graphics notification an empty default, so reactors may ignore it.
 */
#include "db/AcDbEntityReactor.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbEntityReactor, AcDbObjectReactor, nullptr, nullptr)

void AcDbEntityReactor::modifiedGraphics(const AcDbEntity*) {}
