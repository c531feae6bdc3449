#pragma once
// The run of a running-metre position: a length to be covered with stock bars of a base length
// that overlap at laps. Kept in the bar shape's extension dictionary; lengths in millimetres.
#include "db/AcDbObject.h"

class QZTRPosLaufmeter : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosLaufmeter);

    QZTRPosLaufmeter();
    ~QZTRPosLaufmeter() override;

    Adesk::Int32 lfmMeter() const;
    Acad::ErrorStatus setLfmMeter(Adesk::Int32 meter);
    Adesk::UInt32 lfmBasis() const;
    Acad::ErrorStatus setLfmBasis(Adesk::UInt32 basis);
    Adesk::UInt32 lfmStoss() const;
    Acad::ErrorStatus setLfmStoss(Adesk::UInt32 stoss);
    Adesk::UInt32 lfmZuschlag() const;
    Acad::ErrorStatus setLfmZuschlag(Adesk::UInt32 zuschlag);
    // kLfmTypeAsEntered: the run is ordered as entered, without laps or allowance.
    Adesk::Int16 lfmType() const;
    Acad::ErrorStatus setLfmType(Adesk::Int16 type);

    // The length to be ordered: the run, its laps and the allowance.
    Adesk::Int32 calculateLaufmeter() const;
    // eInvalidInput when the run needs laps that can never cover it (a lap not shorter than the
    // base length, or no base length): such a run is ordered without laps until it is corrected.
    Acad::ErrorStatus checkLaps() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    Adesk::Int32 lfmMeter_ = 0;
    Adesk::UInt32 lfmBasis_ = 0;
    Adesk::UInt32 lfmStoss_ = 0;
    Adesk::UInt32 lfmZuschlag_ = 0;
    Adesk::Int16 lfmType_ = 0;
};

inline constexpr Adesk::Int16 kLfmTypeAsEntered = 1;

// The length to be ordered for a run, as calculateLaufmeter computes it.
Adesk::Int32 runningMeterLength(Adesk::Int32 meter, Adesk::UInt32 basis, Adesk::UInt32 stoss, Adesk::UInt32 zuschlag,
                                Adesk::Int16 type);
// Whether the run can be covered with laps.
bool canLapRunningMeter(Adesk::Int32 meter, Adesk::UInt32 basis, Adesk::UInt32 stoss, Adesk::Int16 type);
