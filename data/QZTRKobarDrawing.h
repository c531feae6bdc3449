#pragma once
// The drawing settings of earlier generations of the application ("KOBARDRAWING" in
// "QZTR_KOBAR"). Only read, so that the conversion can carry them into the current settings; it
// reads every version of the record.
#include "db/AcDbObject.h"

#include <string>

// The 16-bit fields in the order the record files them: name, accessor suffix, new object's value.
#define QZTR_KOBAR_DRAWING_SHORTS(X)                                                                                   \
    X(curDiameter, CurDiameter, 16)                                                                                    \
    X(curDiameterSymb, CurDiameterSymb, 0)                                                                             \
    X(curCover, CurCover, 30)                                                                                          \
    X(curGrid, CurGrid, 150)                                                                                           \
    X(curGridUnit, CurGridUnit, 10)                                                                                    \
    X(curSteelType, CurSteelType, 0)                                                                                   \
    X(curSteelSingleUnit, CurSteelSingleUnit, 10)                                                                      \
    X(curSteelTotalUnit, CurSteelTotalUnit, 1000)                                                                      \
    X(showSingle, ShowSingle, 1)                                                                                       \
    X(longDelta, LongDelta, 0)                                                                                         \
    X(curDelta, CurDelta, 0)                                                                                           \
    X(anzAusf, AnzAusf, 1)                                                                                             \
    X(curOffset, CurOffset, 50)                                                                                        \
    X(shortRaster, ShortRaster, 10)                                                                                    \
    X(shortRand, ShortRand, 10)                                                                                        \
    X(curHook, CurHook, 1)                                                                                             \
    X(gridUnit, GridUnit, 1)                                                                                           \
    X(rasterMode, RasterMode, 0)                                                                                       \
    X(rasterLength, RasterLength, 0)                                                                                   \
    X(randMode, RandMode, 0)                                                                                           \
    X(randLength, RandLength, 1)                                                                                       \
    X(curLang, CurLang, 0)                                                                                             \
    X(showDialog, ShowDialog, 0)                                                                                       \
    X(sectionMode, SectionMode, 0)

#define QZTR_KOBAR_DRAWING_REALS(X)                                                                                    \
    X(sectionDiameter, SectionDiameter, 0.8)                                                                           \
    X(minDiameter, MinDiameter, 0.5)                                                                                   \
    X(scale, Scale, 25.0)                                                                                              \
    X(unit, Unit, 10.0)

#define QZTR_KOBAR_DRAWING_TEXTS(X)                                                                                    \
    X(concDescr1, ConcDescr1, L"<>")                                                                                   \
    X(concDescr2, ConcDescr2, L"")                                                                                     \
    X(cover1, Cover1, L"<>")                                                                                           \
    X(cover2, Cover2, L"")                                                                                             \
    X(curConcrete, CurConcrete, L"25/30")                                                                              \
    X(curSteel, CurSteel, L"550")                                                                                      \
    X(steelDescr, SteelDescr, L"<>")

// Texts filed after the common part, from version 3 on.
#define QZTR_KOBAR_DRAWING_NAMES(X)                                                                                    \
    X(projectName, ProjectName, L"")                                                                                   \
    X(drawingName, DrawingName, L"")                                                                                   \
    X(drawingNumber, DrawingNumber, L"")

class QZTRKobarDrawing : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRKobarDrawing);

    static constexpr Adesk::UInt16 kVersion = 5;

    QZTRKobarDrawing();
    ~QZTRKobarDrawing() override;

#define QZTR_DECLARE_SHORT(NAME, SUFFIX, INITIAL)                                                                      \
    Adesk::UInt16 NAME() const;                                                                                        \
    Acad::ErrorStatus set##SUFFIX(Adesk::UInt16 value);
#define QZTR_DECLARE_REAL(NAME, SUFFIX, INITIAL)                                                                       \
    double NAME() const;                                                                                               \
    Acad::ErrorStatus set##SUFFIX(double value);
    // Text getters hand out a copy the caller frees with acutDelString.
#define QZTR_DECLARE_TEXT(NAME, SUFFIX, INITIAL)                                                                       \
    ACHAR* NAME() const;                                                                                               \
    Acad::ErrorStatus set##SUFFIX(const ACHAR* value);
    QZTR_KOBAR_DRAWING_SHORTS(QZTR_DECLARE_SHORT)
    QZTR_DECLARE_SHORT(lastAbzug, LastAbzug, 50)
    QZTR_DECLARE_SHORT(lastDiameter, LastDiameter, 0)
    QZTR_KOBAR_DRAWING_REALS(QZTR_DECLARE_REAL)
    QZTR_KOBAR_DRAWING_TEXTS(QZTR_DECLARE_TEXT)
    QZTR_KOBAR_DRAWING_NAMES(QZTR_DECLARE_TEXT)
#undef QZTR_DECLARE_SHORT
#undef QZTR_DECLARE_REAL
#undef QZTR_DECLARE_TEXT
    AcDbObjectId lastRand() const;
    Acad::ErrorStatus setLastRand(AcDbObjectId id);
    AcDbObjectId lastRaster() const;
    Acad::ErrorStatus setLastRaster(AcDbObjectId id);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    // Records of versions 1 and 2 keep the names in the xrecord "QZTR_PROJECT" of "QZTR_KOBAR".
    void readProjectRecord(AcDbDatabase* db);

#define QZTR_SHORT_MEMBER(NAME, SUFFIX, INITIAL) Adesk::UInt16 NAME##_ = INITIAL;
#define QZTR_REAL_MEMBER(NAME, SUFFIX, INITIAL) double NAME##_ = INITIAL;
#define QZTR_TEXT_MEMBER(NAME, SUFFIX, INITIAL) std::wstring NAME##_ = INITIAL;
    QZTR_KOBAR_DRAWING_SHORTS(QZTR_SHORT_MEMBER)
    QZTR_SHORT_MEMBER(lastAbzug, LastAbzug, 50)
    QZTR_SHORT_MEMBER(lastDiameter, LastDiameter, 0)
    QZTR_KOBAR_DRAWING_REALS(QZTR_REAL_MEMBER)
    QZTR_KOBAR_DRAWING_TEXTS(QZTR_TEXT_MEMBER)
    QZTR_KOBAR_DRAWING_NAMES(QZTR_TEXT_MEMBER)
#undef QZTR_SHORT_MEMBER
#undef QZTR_REAL_MEMBER
#undef QZTR_TEXT_MEMBER
    AcDbSoftPointerId lastRand_;
    AcDbSoftPointerId lastRaster_;
    // The last item of a version 5 record; nothing reads it.
    Adesk::UInt16 tail_ = 0;
};
