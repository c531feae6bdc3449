#pragma once
// The distribution drawing with the marker classes registered, and the bars of a straight section
// distribution of any count to mark.
#include "DistributionDrawingFixture.h"

#include "LegacyMarkRecords.h"
#include "QZTRMark.h"
#include "QZTRMarkFrei.h"
#include "QZTRMarkKamm.h"
#include "QZTRMarkLinie.h"
#include "QZTRMarkSpinne.h"
#include "QZTRMarkSpinneSingle.h"
#include "QZTRMarkStrich.h"

class MarkerDrawing : public DistributionDrawing {
protected:
    static void SetUpTestSuite()
    {
        DistributionDrawing::SetUpTestSuite();
        QZTRMark::rxInit();
        QZTRMarkFrei::rxInit();
        QZTRMarkKamm::rxInit();
        QZTRMarkLinie::rxInit();
        QZTRMarkSpinne::rxInit();
        QZTRMarkSpinneSingle::rxInit();
        QZTRMarkStrich::rxInit();
        QZTRMarkKammReact::rxInit();
        QZTRMarkSpinneReact::rxInit();
        QZTRMarkLinieReact::rxInit();
        QZTRMarkSpinneSingleReact::rxInit();
        QZTRMarkStrichReact::rxInit();
        acrxBuildClassHierarchy();
    }

    // count bars 200 mm apart along x from the origin, centred on the ends.
    AcDbObjectId appendSection(int count)
    {
        auto* section = new QZTRAusSchnittLinear();
        section->setStartPoint(AcGePoint3d(0, 0, 0));
        section->setEndPoint(AcGePoint3d(200.0 * (count - 1), 0, 0));
        section->setGrid(200);
        section->setTypeStart(QZTRAusSchnitt::kCentred);
        section->setTypeEnd(QZTRAusSchnitt::kCentred);
        return appendDistribution(section, appendShape(10));
    }

    // The marker of the distribution, appended and linked both ways, without label.
    template <class Mark> AcDbObjectId appendMark(Mark* mark, AcDbObjectId markedId, const AcGePoint3d& base)
    {
        mark->setPosAus(markedId);
        mark->setBasePoint(base);
        const AcDbObjectId id = append(mark);
        AcDbObjectPointer<AcDbEntity> marked(markedId, AcDb::kForWrite);
        if (QZTRAus* distribution = QZTRAus::cast(marked.object()))
            distribution->setMark(id);
        return id;
    }
};
