#pragma once
#include "db/AcDbVertex.h"
#include "ge/AcGePoint3d.h"

// A vertex of a 2D polyline: its position in the polyline's plane (x and y; z is the polyline's
// elevation), the bulge and the widths of the segment that leaves it.
class AcDb2dVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dVertex);

    struct Data {
        AcGePoint3d position;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };

    AcDb2dVertex();
    explicit AcDb2dVertex(const Data& data);
    ~AcDb2dVertex() override;

    AcGePoint3d position() const;
    double bulge() const;
    double startWidth() const;
    double endWidth() const;
    const Data& data() const;
    void setData(const Data& data);

    // The values alone, as a polyline files its vertices into a copy.
    static void writeData(AcDbDwgFiler* filer, const Data& data);
    static void readData(AcDbDwgFiler* filer, Data& data);

protected:
    void readValues(AcDbDwgFiler* filer) override;
    void writeValues(AcDbDwgFiler* filer) const override;

private:
    Data data_;
};
