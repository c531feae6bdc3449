// The pieces of a position: counted over its labelled uses, which its link reactor lists.
#include "QZTRPosHeraus.h"

#include "BezVerlegtTotals.h"
#include "PieceCounts.h"
#include "QZTRAusLinie.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "db/AcDbObjectPointer.h"

AcArray<int> QZTRPosHeraus::getSinglePieces() const
{
    // Only labelled uses count, so that a use shown in two views is not counted twice: free and
    // linked labels by their totals, placed bars and distributions through their marker's label.
    AcArray<int> pieces;
    AcDbObjectPointer<QZTRPosHerausReact> links(getReactorId(), AcDb::kForRead);
    if (links.openStatus() != Acad::eOk)
        return pieces;
    appendLabelTotals(links->getBezVerlegt(), pieces);
    for (const AcDbObjectId& placedId : links->getPosVerlegt()) {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId, AcDb::kForRead);
        if (placed.openStatus() == Acad::eOk && isLabelledMark(placed->mark()) && placed->total() > 0)
            pieces.append(heldPieces(placed->total()));
    }
    // Without the distribution classes (a host that registered only the positions) none counts.
    if (QZTRAus::desc() == nullptr)
        return pieces;
    for (Adesk::UInt32 i = 0; i < links->countPosAus(); ++i) {
        AcDbObjectPointer<QZTRAus> distribution(links->getPosAusAt(static_cast<int>(i)), AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk || distribution->getBezVerlegt().isNull())
            continue;
        const QZTRAusLinie* line = QZTRAusLinie::cast(distribution.object());
        const long long count = line != nullptr ? static_cast<long long>(line->total())
                                                : multipliedPieces(distribution->getPieces(), distribution->multi());
        if (count > 0)
            pieces.append(heldPieces(count));
    }
    return pieces;
}
