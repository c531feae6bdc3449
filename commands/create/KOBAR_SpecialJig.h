#pragma once
// Drags a new special shape by its base point.
#include "BasePointJig.h"

#include "QZTRDivHeraus.h"

using KOBAR_SpecialJig = BasePointJig<QZTRDivHeraus>;
