#pragma once
// The legacy reactor records of the marker kinds, each under its own class and DXF name.
#include "LegacyReactorRecord.h"

KOBAR_LEGACY_REACTOR_RECORD(QZTRMarkKammReact);
KOBAR_LEGACY_REACTOR_RECORD(QZTRMarkSpinneReact);
KOBAR_LEGACY_REACTOR_RECORD(QZTRMarkLinieReact);
KOBAR_LEGACY_REACTOR_RECORD(QZTRMarkSpinneSingleReact);
KOBAR_LEGACY_REACTOR_RECORD(QZTRMarkStrichReact);
