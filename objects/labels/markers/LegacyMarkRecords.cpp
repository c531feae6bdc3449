/*
 * Registers five record classes with ObjectARX, each derived directly from AcDbObject and each
 * with its class name in capitals as its DXF name. Drawings tie stored objects to their class
 * through these names, so a renamed class would no longer pick up the records that existing
 * drawings hold.
 */
#include "LegacyMarkRecords.h"

#include "ObjectsModuleClasses.h"

#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRMarkKammReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKKAMMREACT, kObjectsDbAppText)
ACRX_DXF_DEFINE_MEMBERS(QZTRMarkSpinneReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRMARKSPINNEREACT, kObjectsDbAppText)
ACRX_DXF_DEFINE_MEMBERS(QZTRMarkLinieReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMARKLINIEREACT, kObjectsDbAppText)
ACRX_DXF_DEFINE_MEMBERS(QZTRMarkSpinneSingleReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRMARKSPINNESINGLEREACT, kObjectsDbAppText)
ACRX_DXF_DEFINE_MEMBERS(QZTRMarkStrichReact, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRMARKSTRICHREACT, kObjectsDbAppText)
