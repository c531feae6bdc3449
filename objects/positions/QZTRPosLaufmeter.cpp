/*
 * Works out the length to order for a run of stock bars and files the inputs of that sum with the
 * drawing. The two free functions hold the arithmetic; calculateLaufmeter and checkLaps only pass
 * them the stored fields, so a caller with loose values gets the same answer as the object. The
 * setters store what they are given unchecked, so a run that cannot be lapped may be kept, and
 * checkLaps is what reports it.
 */
#include "QZTRPosLaufmeter.h"

#include "ObjectsModuleClasses.h"

#include "db/EntityFiling.h"
#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <climits>

ACRX_DXF_DEFINE_MEMBERS(QZTRPosLaufmeter, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRPOSLAUFMETER, kObjectsDbAppText)

namespace {
// Goes up when a field is added; dwgInFields then has to test for it, as it does for the type that
// came with version 2.
constexpr Adesk::UInt16 kLaufmeterVersion = 2;
}

bool canLapRunningMeter(Adesk::Int32 meter, Adesk::UInt32 basis, Adesk::UInt32 stoss, Adesk::Int16 type)
{
    // A run no longer than one bar needs no lap. Otherwise the lap must be shorter than the bar,
    // which also rules out a base length of 0, since no unsigned lap is below it.
    return type == kLfmTypeAsEntered || meter <= static_cast<Adesk::Int64>(basis) || stoss < basis;
}

Adesk::Int32 runningMeterLength(Adesk::Int32 meter, Adesk::UInt32 basis, Adesk::UInt32 stoss, Adesk::UInt32 zuschlag,
                                Adesk::Int16 type)
{
    if (type == kLfmTypeAsEntered)
        return meter;
    // Summed in 64 bits, because a 32-bit sum of run, allowance and laps could overflow.
    Adesk::Int64 length = static_cast<Adesk::Int64>(meter) + zuschlag;
    if (meter > static_cast<Adesk::Int64>(basis) && canLapRunningMeter(meter, basis, stoss, type)) {
        // Each lap lets one more bar cover basis - stoss: the fewest laps n with
        // (n + 1) * basis - n * stoss >= meter.
        const Adesk::Int64 gainPerLap = static_cast<Adesk::Int64>(basis) - stoss;
        // Division rounded up; canLapRunningMeter has made sure gainPerLap is at least 1. For a
        // run of 30000, base 12000 and lap 1000 the gain is 11000 and (18000 + 10999) / 11000
        // gives 2 laps, so 2000 is added.
        const Adesk::Int64 laps = (meter - static_cast<Adesk::Int64>(basis) + gainPerLap - 1) / gainPerLap;
        length += laps * stoss;
    }
    return static_cast<Adesk::Int32>(std::clamp<Adesk::Int64>(length, INT_MIN, INT_MAX));
}

QZTRPosLaufmeter::QZTRPosLaufmeter() = default;
QZTRPosLaufmeter::~QZTRPosLaufmeter() = default;

Adesk::Int32 QZTRPosLaufmeter::lfmMeter() const
{
    assertReadEnabled();
    return lfmMeter_;
}

Acad::ErrorStatus QZTRPosLaufmeter::setLfmMeter(Adesk::Int32 meter)
{
    assertWriteEnabled();
    lfmMeter_ = meter;
    return Acad::eOk;
}

Adesk::UInt32 QZTRPosLaufmeter::lfmBasis() const
{
    assertReadEnabled();
    return lfmBasis_;
}

Acad::ErrorStatus QZTRPosLaufmeter::setLfmBasis(Adesk::UInt32 basis)
{
    assertWriteEnabled();
    lfmBasis_ = basis;
    return Acad::eOk;
}

Adesk::UInt32 QZTRPosLaufmeter::lfmStoss() const
{
    assertReadEnabled();
    return lfmStoss_;
}

Acad::ErrorStatus QZTRPosLaufmeter::setLfmStoss(Adesk::UInt32 stoss)
{
    assertWriteEnabled();
    lfmStoss_ = stoss;
    return Acad::eOk;
}

Adesk::UInt32 QZTRPosLaufmeter::lfmZuschlag() const
{
    assertReadEnabled();
    return lfmZuschlag_;
}

Acad::ErrorStatus QZTRPosLaufmeter::setLfmZuschlag(Adesk::UInt32 zuschlag)
{
    assertWriteEnabled();
    lfmZuschlag_ = zuschlag;
    return Acad::eOk;
}

Adesk::Int16 QZTRPosLaufmeter::lfmType() const
{
    assertReadEnabled();
    return lfmType_;
}

Acad::ErrorStatus QZTRPosLaufmeter::setLfmType(Adesk::Int16 type)
{
    assertWriteEnabled();
    lfmType_ = type;
    return Acad::eOk;
}

Adesk::Int32 QZTRPosLaufmeter::calculateLaufmeter() const
{
    assertReadEnabled();
    return runningMeterLength(lfmMeter_, lfmBasis_, lfmStoss_, lfmZuschlag_, lfmType_);
}

Acad::ErrorStatus QZTRPosLaufmeter::checkLaps() const
{
    assertReadEnabled();
    return canLapRunningMeter(lfmMeter_, lfmBasis_, lfmStoss_, lfmType_) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus QZTRPosLaufmeter::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kLaufmeterVersion);
    filer->writeItem(lfmMeter_);
    filer->writeItem(lfmBasis_);
    filer->writeItem(lfmStoss_);
    filer->writeItem(lfmZuschlag_);
    filer->writeItem(lfmType_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRPosLaufmeter::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kLaufmeterVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&lfmMeter_);
    filer->readItem(&lfmBasis_);
    filer->readItem(&lfmStoss_);
    filer->readItem(&lfmZuschlag_);
    // Reset first, so that a version 1 record, which has no type, does not leave an earlier value
    // in an object that is read again.
    lfmType_ = 0;
    if (version >= 2)
        filer->readItem(&lfmType_);
    return filer->filerStatus();
}
