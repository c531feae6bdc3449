#pragma once
// What the edge and the grid distributions add alike to the many-bar base: their bars are seen
// lengthwise, each drawn as a line of its real length (from a segment length label of the position,
// for a variable-length position bar by bar), of a fixed real length or of a fixed length on paper.
// Only some bars may be drawn (a number at each end, and one singled out with a length mode of its
// own), and the side distances keep the first and the last bar from the ends of the row. The kinds
// file these fields in their own blocks, in their own order.
#include "QZTRAusMulti.h"

class AcGiWorldDraw;

class LengthwiseBarRow : public QZTRAusMulti {
public:
    // Drawn length on paper (mm), for the length modes other than 0 and 1.
    Adesk::UInt16 plotLength() const;
    Acad::ErrorStatus setPlotLength(Adesk::UInt16 length);
    // Bars drawn at each end; 0 draws all.
    Adesk::UInt8 countVisible() const;
    Acad::ErrorStatus setCountVisible(Adesk::UInt8 count);
    // The segment length label whose length the bars take.
    AcDbObjectId posLaenge() const;
    Acad::ErrorStatus setPosLaenge(AcDbObjectId labelId);
    // Distances of the first and the last bar from the ends of the row (mm).
    Adesk::UInt16 sideDis1() const;
    Acad::ErrorStatus setSideDis1(Adesk::UInt16 distance);
    Adesk::UInt16 sideDis2() const;
    Acad::ErrorStatus setSideDis2(Adesk::UInt16 distance);
    // Fixed real length (mm), for length mode 1.
    Adesk::UInt16 buildLength() const;
    Acad::ErrorStatus setBuildLength(Adesk::UInt16 length);
    // 1: bar singleIndex (from 1) is drawn as well, by its own length mode.
    Adesk::UInt8 showSingle() const;
    Acad::ErrorStatus setShowSingle(Adesk::UInt8 show);
    Adesk::UInt8 singleIndex() const;
    Acad::ErrorStatus setSingleIndex(Adesk::UInt8 index);
    // Length modes (BarLengthMode) of the single bar and of the others.
    Adesk::UInt16 modeSingle() const;
    Acad::ErrorStatus setModeSingle(Adesk::UInt16 mode);
    Adesk::UInt16 modeBorder() const;
    Acad::ErrorStatus setModeBorder(Adesk::UInt16 mode);
    // Nonzero: the side distances reach the bar's edge, half a diameter beyond its axis.
    Adesk::UInt16 offsetDiam() const;
    Acad::ErrorStatus setOffsetDiam(Adesk::UInt16 offsetDiam);

    // The single bar stays within the count.
    void checkSinglePosition();
    // The real length of every bar (drawing units); empty without a label or position.
    AcArray<double> getRealLengths() const;
    // The angle of every bar against the world x axis.
    virtual AcGeDoubleArray getSectionAngles() const;

    // The stored count in count mode, else the count from the path; the service's smallest
    // spacing; the count at that spacing.
    int getPieces() const override;
    double getMinGrid() const override;
    int getMaxPieces() const override;

protected:
    // A grid's bars take lengths that follow a circular area (BarLengthRule::circular).
    explicit LengthwiseBarRow(bool lengthsFollowCircle);
    ~LengthwiseBarRow() override;

    // The half bar diameter that offsetDiam adds to the side distances (mm).
    double sideDiameterShare() const;
    // A straight row whose first and last bars are turned from square by the given angles: the
    // spacing runs square to the bars, so that parallel turned bars stand farther apart along the
    // row. Its count, its computed spacing (mm), and the largest side distance at an end that
    // leaves the row its shortest length (mm).
    int countTurnedRow(bool withMinGrid, double startTurn, double endTurn) const;
    int spacingOfTurnedRow(double startTurn, double endTurn) const;
    int largestSideDistance(Adesk::UInt16 sideDistance, double turn) const;
    // The drawn length of a bar (drawing units) by a length mode, from the real lengths given.
    double drawnLength(int mode, const AcArray<double>& realLengths, int bar) const;
    // The drawn bars in the distribution's traits and the marks at the ends of its path; false,
    // drawing nothing, while the bars have no lengths.
    bool drawBarLinesAndEnds(AcGiWorldDraw* worldDraw);
    // Read from a kind's block of version 5 on; a block of version 4 measured the side distances
    // to the bar's edge, older ones to its axis.
    void readOffsetDiam(AcDbDwgFiler* filer, Adesk::UInt16 blockVersion);
    // After an old record that kept no fixed length: the label's, once the drawing is read.
    void takeLabelBuildLength();
    // The single bar was switched off.
    virtual void singleBarHidden();

    Adesk::UInt16 plotLength_ = 0;
    Adesk::UInt8 countVisible_ = 0;
    AcDbSoftPointerId posLaenge_;
    Adesk::UInt16 sideDis1_ = 0;
    Adesk::UInt16 sideDis2_ = 0;
    Adesk::UInt16 buildLength_ = 0;
    Adesk::UInt8 showSingle_ = 0;
    Adesk::UInt8 singleIndex_ = 0;
    Adesk::UInt16 modeSingle_ = 0;
    Adesk::UInt16 modeBorder_ = 0;
    Adesk::UInt16 offsetDiam_ = 0;

private:
    bool lengthsFollowCircle_;
};
