#pragma once
// The edge and the grid distributions keep the same fields of their bar rows (side distances,
// bars drawn, the single bar, length modes, length label), each class its own. Their dialogs edit
// them through this one view of the distribution; so do the commands that create them.
#include "QZTRAusMulti.h"

#include "db/AcDbObjectPointer.h"

#include <memory>

class BarRow {
public:
    virtual ~BarRow() = default;

    // The multi-bar base: count mode, spacing, count, end bars, staggering, limits.
    virtual QZTRAusMulti& distribution() = 0;
    virtual Acad::ErrorStatus upgradeOpen() = 0;

    virtual Adesk::UInt16 sideDis1() const = 0;
    virtual void setSideDis1(Adesk::UInt16 distance) = 0;
    virtual Adesk::UInt16 sideDis2() const = 0;
    virtual void setSideDis2(Adesk::UInt16 distance) = 0;
    virtual Adesk::UInt8 countVisible() const = 0;
    virtual void setCountVisible(Adesk::UInt8 count) = 0;
    virtual Adesk::UInt8 showSingle() const = 0;
    virtual void setShowSingle(Adesk::UInt8 show) = 0;
    virtual Adesk::UInt8 singleIndex() const = 0;
    virtual void setSingleIndex(Adesk::UInt8 index) = 0;
    virtual Adesk::UInt16 modeBorder() const = 0;
    virtual void setModeBorder(Adesk::UInt16 mode) = 0;
    virtual Adesk::UInt16 modeSingle() const = 0;
    virtual void setModeSingle(Adesk::UInt16 mode) = 0;
    virtual Adesk::UInt16 buildLength() const = 0;
    virtual void setBuildLength(Adesk::UInt16 length) = 0;
    virtual Adesk::UInt16 plotLength() const = 0;
    virtual void setPlotLength(Adesk::UInt16 length) = 0;
    virtual void setOffsetDiam(Adesk::UInt16 offset) = 0;
    virtual AcDbObjectId posLaenge() const = 0;
    virtual void setPosLaenge(AcDbObjectId labelId) = 0;
};

// T is an edge (QZTRAusRand) or grid (QZTRAusRaster) distribution class.
template <class T> class BarRowOf : public BarRow {
public:
    explicit BarRowOf(T& object) : object_(object) {}

    T& object() { return object_; }

    QZTRAusMulti& distribution() override { return object_; }
    Acad::ErrorStatus upgradeOpen() override { return object_.upgradeOpen(); }

    Adesk::UInt16 sideDis1() const override { return object_.sideDis1(); }
    void setSideDis1(Adesk::UInt16 distance) override { object_.setSideDis1(distance); }
    Adesk::UInt16 sideDis2() const override { return object_.sideDis2(); }
    void setSideDis2(Adesk::UInt16 distance) override { object_.setSideDis2(distance); }
    Adesk::UInt8 countVisible() const override { return object_.countVisible(); }
    void setCountVisible(Adesk::UInt8 count) override { object_.setCountVisible(count); }
    Adesk::UInt8 showSingle() const override { return object_.showSingle(); }
    void setShowSingle(Adesk::UInt8 show) override { object_.setShowSingle(show); }
    Adesk::UInt8 singleIndex() const override { return object_.singleIndex(); }
    void setSingleIndex(Adesk::UInt8 index) override { object_.setSingleIndex(index); }
    Adesk::UInt16 modeBorder() const override { return object_.modeBorder(); }
    void setModeBorder(Adesk::UInt16 mode) override { object_.setModeBorder(mode); }
    Adesk::UInt16 modeSingle() const override { return object_.modeSingle(); }
    void setModeSingle(Adesk::UInt16 mode) override { object_.setModeSingle(mode); }
    Adesk::UInt16 buildLength() const override { return object_.buildLength(); }
    void setBuildLength(Adesk::UInt16 length) override { object_.setBuildLength(length); }
    Adesk::UInt16 plotLength() const override { return object_.plotLength(); }
    void setPlotLength(Adesk::UInt16 length) override { object_.setPlotLength(length); }
    void setOffsetDiam(Adesk::UInt16 offset) override { object_.setOffsetDiam(offset); }
    AcDbObjectId posLaenge() const override { return object_.posLaenge(); }
    void setPosLaenge(AcDbObjectId labelId) override { object_.setPosLaenge(labelId); }

private:
    T& object_;
};

// The view of a distribution opened for it; it closes the distribution when it ends.
template <class T> class OpenBarRow final : public BarRowOf<T> {
public:
    explicit OpenBarRow(std::unique_ptr<AcDbObjectPointer<T>> opened)
        : BarRowOf<T>(*opened->object()), opened_(std::move(opened))
    {
    }

private:
    std::unique_ptr<AcDbObjectPointer<T>> opened_;
};

// The view of the distribution opened as T; null when it does not open as one.
template <class T> std::unique_ptr<BarRow> openBarRow(AcDbObjectId id, AcDb::OpenMode mode)
{
    auto opened = std::make_unique<AcDbObjectPointer<T>>(id, mode);
    if (opened->openStatus() != Acad::eOk)
        return nullptr;
    return std::make_unique<OpenBarRow<T>>(std::move(opened));
}
