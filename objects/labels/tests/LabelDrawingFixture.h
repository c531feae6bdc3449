#pragma once
// A working drawing with the position, distribution, marker and label classes registered, a bar
// shape with its link reactor, and free and linked labels made as the label commands make them.
#include "DistributionDrawingFixture.h"

#include "QZTRBezVerlegt.h"
#include "QZTRBezVerlegtReact.h"
#include "QZTRMark.h"

#include "db/DrawingFileFiler.h"

#include <vector>

class LabelDrawing : public DistributionDrawing {
protected:
    static void SetUpTestSuite()
    {
        DistributionDrawing::SetUpTestSuite();
        QZTRBezVerlegt::rxInit();
        QZTRMark::rxInit();
        QZTRBezVerlegtReact::rxInit();
        acrxBuildClassHierarchy();
    }

    // A free label of the shape stating its own counts, listed in the shape's link reactor.
    static AcDbObjectId appendFreeLabel(AcDbObjectId shapeId, const FreeBezVerlegtData& data)
    {
        auto* label = new QZTRBezVerlegt();
        label->setMarkType(QZTRBezVerlegt::kFree);
        label->addMarkId(shapeId);
        const AcDbObjectId id = append(label);
        AcDbObjectPointer<QZTRBezVerlegt> open(id, AcDb::kForWrite);
        EXPECT_EQ(open->setFreeBezVerlegt(data), Acad::eOk);
        open.close();
        listInShape(shapeId, id);
        return id;
    }

    // A label of the shape repeating the counts of the source label with a multiplier of its own.
    static AcDbObjectId appendLinkedLabel(AcDbObjectId shapeId, AcDbObjectId sourceId, int multi)
    {
        auto* label = new QZTRBezVerlegt();
        label->setMarkType(QZTRBezVerlegt::kLinked);
        label->setBezVerlegt(sourceId);
        label->addMarkId(shapeId);
        const AcDbObjectId id = append(label);
        {
            AcDbObjectPointer<QZTRBezVerlegt> open(id, AcDb::kForWrite);
            FreeBezVerlegtData data;
            data.multi = multi;
            EXPECT_EQ(open->setFreeBezVerlegt(data), Acad::eOk);
        }
        AcDbObjectPointer<QZTRBezVerlegt> source(sourceId, AcDb::kForWrite);
        source->addBezLinkId(id);
        source.close();
        listInShape(shapeId, id);
        return id;
    }

    static void listInShape(AcDbObjectId shapeId, AcDbObjectId labelId)
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        AcDbObjectPointer<QZTRPosHerausReact> links(shape->getReactorId(), AcDb::kForWrite);
        links->addBezVerlegt(labelId);
    }

    static FreeBezVerlegtData counts(int pieces, int total, int grid, int multi = 0)
    {
        FreeBezVerlegtData data;
        data.pieces = pieces;
        data.total = total;
        data.grid = grid;
        data.multi = multi;
        return data;
    }

    // Reads the bytes into the label as a drawing file would.
    Acad::ErrorStatus readInto(QZTRBezVerlegt& label, std::vector<Adesk::UInt8> bytes) const
    {
        DrawingFileFiler filer(db_.get());
        filer.startReading(bytes.data(), bytes.size());
        return label.dwgInFields(&filer);
    }
};
