/*
 * The fixture registers the classes for a whole suite, then turns a sheet's drawing into recorded
 * primitives, which its helpers filter into line strings or text records. Free functions below it
 * look up layers, text styles and sheets in a database by opening the tables for read. They return
 * ids, so nothing stays open in the caller's hands.
 */
#pragma once
// A drawing for sheet tests: the drawing fixture with the sheet class registered, and the primitives
// a sheet draws as plain text.
#include "DrawingEntries.h"
#include "DrawingFixture.h"
#include "QZTRPaper.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/PlatformClasses.h"
#include "ed/SystemVariables.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class SheetDrawingTest : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // As the host does before any module starts.
        registerPlatformClasses();
        // The order matters: the platform classes must exist before a class derived from them
        // registers, and the hierarchy is built last so that it includes both.
        QZTRPaper::rxInit();
        acrxBuildClassHierarchy();
    }

    // Each call uses a new recorder, so primitives of an earlier drawing never mix in. Drawing can
    // change the sheet's own state, such as its snap points.
    static std::vector<RecordedPrimitive> drawn(QZTRPaper& sheet)
    {
        PrimitiveRecorder recorder;
        recorder.draw(&sheet);
        return recorder.takePrimitives();
    }

    // "x,y x,y ..." with at most three decimals.
    static std::string points(const RecordedPrimitive& primitive)
    {
        std::string text;
        for (const AcGePoint3d& point : primitive.points) {
            char buffer[64];
            // %g keeps six significant digits and drops trailing zeros, so 417.7857 reads 417.786
            // and 210.0 reads 210. The z coordinate is left out, so points differing only in
            // height look the same.
            std::snprintf(buffer, sizeof buffer, "%s%g,%g", text.empty() ? "" : " ", point.x, point.y);
            text += buffer;
        }
        return text;
    }

    static std::vector<std::string> polylines(const std::vector<RecordedPrimitive>& primitives)
    {
        std::vector<std::string> lines;
        for (const RecordedPrimitive& primitive : primitives)
            if (primitive.kind == RecordedPrimitive::Kind::kPolyline)
                lines.push_back(points(primitive));
        return lines;
    }

    // The result points into the vector passed in, which must outlive it. With a temporary vector,
    // use no more than the size within the same expression.
    static std::vector<const RecordedPrimitive*> texts(const std::vector<RecordedPrimitive>& primitives)
    {
        std::vector<const RecordedPrimitive*> found;
        for (const RecordedPrimitive& primitive : primitives)
            if (primitive.kind == RecordedPrimitive::Kind::kText)
                found.push_back(&primitive);
        return found;
    }
};

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbTextStyleTable.h"

inline AcDbObjectId layerNamed(AcDbDatabase& db, const wchar_t* name)
{
    AcDbObjectPointer<AcDbLayerTable> table(db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
}

// Tests use this one style both for the sheet and for measuring its texts, so that expected and
// drawn widths agree.
inline AcDbObjectId standardTextStyle(AcDbDatabase& db)
{
    AcDbObjectPointer<AcDbTextStyleTable> table(db.textStyleTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(L"Standard", id);
    return id;
}

// The sheets of one of the drawing's spaces, in drawing order.
inline AcDbObjectIdArray sheetsIn(AcDbDatabase& db, AcDbDatabase::RootObject spaceRoot = AcDbDatabase::kPaperSpace)
{
    AcDbObjectIdArray ids;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db.rootObjectId(spaceRoot), AcDb::kForRead);
    AcDbBlockTableRecordIterator* iterator = nullptr;
    space->newIterator(iterator);
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        iterator->getEntityId(id);
        // The class is read from the id without opening the entity. The comparison is exact, so an
        // object of a derived class would not be listed.
        if (id.objectClass() == QZTRPaper::desc())
            ids.append(id);
    }
    // newIterator() hands the iterator to the caller, who has to delete it.
    delete iterator;
    return ids;
}
