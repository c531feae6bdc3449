// How a bar shape takes over its drawing space's data and tells its labels and its variable-length
// list to draw again.
#include "QZTRPosHeraus.h"

#include "DrawSpaceData.h"
#include "ModuleHelpers.h"
#include "QZTRPosHerausReact.h"

#include "db/AcDbObjectPointer.h"

void QZTRPosHeraus::getDrawSpaceData()
{
    takeDrawSpaceData(*this, {scale(), unit(), rotation()});
}

void QZTRPosHeraus::transformBezHeraus(const AcGeMatrix3d& xform)
{
    previewLabel_.moveWith(*this, bezHeraus(), xform);
}

void QZTRPosHeraus::updateBezHeraus() const
{
    markEntityModified(bezHeraus());
}

void QZTRPosHeraus::updateBezVerlegt() const
{
    AcDbObjectIdArray labels;
    {
        AcDbObjectPointer<QZTRPosHerausReact> links(getReactorId(), AcDb::kForRead);
        if (links.openStatus() != Acad::eOk)
            return;
        for (Adesk::UInt32 i = 0; i < links->countBezVerlegt(); ++i)
            labels.append(links->getBezVerlegtAt(static_cast<int>(i)));
    }
    for (const AcDbObjectId& label : labels)
        markEntityModified(label);
}

void QZTRPosHeraus::updateDeltaListe() const
{
    markEntityModified(deltaListe());
}
