#pragma once
// The reactor object that labels of earlier versions kept in their extension dictionary; a label
// read from a file drops it.
#include "LegacyReactorRecord.h"

KOBAR_LEGACY_REACTOR_RECORD(QZTRBezVerlegtReact);
