#pragma once
// The welded mesh last chosen, as older drawings remember it ("KOBARMESH" in "QZTR_KOBAR"). The
// system no longer uses it; the class lets such drawings read the object as what it is until the
// conversion removes it.
#include "db/AcDbObject.h"

#include <string>

class QZTRKobarMatte : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRKobarMatte);

    static constexpr Adesk::UInt16 kVersion = 1;

    QZTRKobarMatte();
    ~QZTRKobarMatte() override;

    Adesk::UInt16 lastType() const;
    Acad::ErrorStatus setLastType(Adesk::UInt16 value);
    Adesk::UInt16 lastWidth() const;
    Acad::ErrorStatus setLastWidth(Adesk::UInt16 value);
    Adesk::UInt16 lastLength() const;
    Acad::ErrorStatus setLastLength(Adesk::UInt16 value);
    // A copy the caller frees with acutDelString.
    ACHAR* lastGroup() const;
    Acad::ErrorStatus setLastGroup(const ACHAR* group);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    Adesk::UInt16 lastType_ = 0;
    Adesk::UInt16 lastWidth_ = 0;
    Adesk::UInt16 lastLength_ = 0;
    std::wstring lastGroup_;
};
