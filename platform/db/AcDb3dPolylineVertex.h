#pragma once
#include "db/AcDbVertex.h"
#include "ge/AcGePoint3d.h"

// A vertex of a 3D polyline: a point in world coordinates.
class AcDb3dPolylineVertex : public AcDbVertex {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolylineVertex);

    struct Data {
        AcGePoint3d position;
    };

    AcDb3dPolylineVertex();
    explicit AcDb3dPolylineVertex(const Data& data);
    ~AcDb3dPolylineVertex() override;

    AcGePoint3d position() const;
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
