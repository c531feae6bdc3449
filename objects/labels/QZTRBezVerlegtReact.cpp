/*
 * Registers QZTRBezVerlegtReact with ObjectARX as an AcDbObject class under the DXF name
 * QZTRBEZVERLEGTREACT.
 */
#include "QZTRBezVerlegtReact.h"

#include "ObjectsModuleClasses.h"

#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRBezVerlegtReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRBEZVERLEGTREACT, kObjectsDbAppText)
