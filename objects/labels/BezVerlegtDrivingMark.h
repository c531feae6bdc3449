#pragma once
// The marker a label's placement and leader work on.
#include "QZTRBezVerlegt.h"
#include "QZTRMark.h"

#include "db/AcDbObjectPointer.h"

class QZTRBezVerlegt::DrivingMark {
public:
    // tempMark when set, else the first temporary copy, else the first marker opened for read.
    explicit DrivingMark(const QZTRBezVerlegt& label)
    {
        if (label.tempMark_ != nullptr) {
            mark_ = label.tempMark_;
        } else if (!label.tempMarks_.empty()) {
            mark_ = QZTRMark::cast(label.tempMarks_.front().get());
        } else if (!label.markIds_.isEmpty()) {
            opened_.open(label.markIds_[0], AcDb::kForRead);
            if (opened_.openStatus() == Acad::eOk)
                mark_ = opened_.object();
        }
    }

    // Null when there is none or it is not of the class asked for.
    template <class T> const T* as() const { return T::cast(mark_); }
    const QZTRMark* get() const { return mark_; }

private:
    const QZTRMark* mark_ = nullptr;
    AcDbObjectPointer<QZTRMark> opened_;
};
