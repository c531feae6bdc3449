// How a bar shape takes over its drawing space's data and tells its labels and its variable-length
// list to draw again.
#include "QZTRPosHeraus.h"

#include "DrawSpaceData.h"
#include "ModuleHelpers.h"
#include "QZTRAus.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "db/AcDbObjectPointer.h"

void QZTRPosHeraus::getDrawSpaceData()
{
    takeDrawSpaceData(*this, {scale(), unit(), rotation()});
}

void QZTRPosHeraus::updateBezVerlegt() const
{
    AcDbObjectIdArray labels;
    AcDbObjectIdArray marked;
    {
        AcDbObjectPointer<QZTRPosHerausReact> links(getReactorId(), AcDb::kForRead);
        if (links.openStatus() != Acad::eOk)
            return;
        labels = links->getBezVerlegt();
        marked = links->getPosVerlegt();
        marked.append(links->getPosAus());
    }
    // Placed bars and distributions are labelled through their markers.
    for (const AcDbObjectId& id : marked) {
        AcDbObjectPointer<AcDbEntity> object(id, AcDb::kForRead);
        if (object.openStatus() != Acad::eOk)
            continue;
        if (const QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(object.object()))
            labels.append(placed->getBezVerlegt());
        else if (const QZTRAus* distribution = QZTRAus::cast(object.object()))
            labels.append(distribution->getBezVerlegt());
    }
    for (const AcDbObjectId& label : labels)
        markEntityModified(label);
}

void QZTRPosHeraus::updateDeltaListe() const
{
    markEntityModified(deltaListe());
}
