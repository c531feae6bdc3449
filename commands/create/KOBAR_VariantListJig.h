#pragma once
// Places a new variable-length list by its upper left corner.
#include "BasePointJig.h"

#include "QZTRDeltaListe.h"

using KOBAR_VariantListJig = BasePointJig<QZTRDeltaListe>;
