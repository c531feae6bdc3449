#pragma once
// What the position manager changed to show one position alone, so that the drawing can be given
// back even after it was saved and opened in between: the entities it hid (colour -1) or set to
// ByLayer (their former colour), every layer with its former colour, the shown position and its
// highlighted objects. Kept as "VISIBLE" in the dictionary "QZTR_KOBAR".
#include "db/AcDbObject.h"

#include <functional>
#include <unordered_map>

class QZTRVisible : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRVisible);

    static constexpr Adesk::UInt16 kVersion = 1;
    // What getEntityColor and getLayerColor answer for an id that is not recorded.
    static constexpr int kNotRecorded = 256;
    // The colour recorded for an entity that was made invisible.
    static constexpr int kMadeInvisible = -1;

    QZTRVisible();
    ~QZTRVisible() override;

    // A recorded id keeps its first colour.
    void addEntity(AcDbObjectId entity, int color);
    void addLayer(AcDbObjectId layer, int color);
    AcDbObjectIdArray getEntities() const;
    int getEntityColor(AcDbObjectId entity) const;
    int getEntityCount() const;
    AcDbObjectIdArray getLayers() const;
    int getLayerColor(AcDbObjectId layer) const;
    // Drops the records the function answers true for (with the id and its recorded colour), in
    // one pass: a restore keeps what it could not give back.
    using RecordTest = std::function<bool(AcDbObjectId, int)>;
    void removeEntitiesIf(const RecordTest& test);
    void removeLayersIf(const RecordTest& test);
    bool isEmpty() const;
    AcDbObjectIdArray getPosEntities() const;
    void setPosEntities(const AcDbObjectIdArray& entities);
    AcDbObjectId getPosHeraus() const;
    void setPosHeraus(AcDbObjectId position);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    void indexEntities();

    AcDbObjectIdArray entities_;
    AcArray<Adesk::Int32> entityColors_;
    // Where each recorded entity stands: a highlight records every entity of the drawing once.
    std::unordered_map<AcDbObjectId, int> entityIndex_;
    AcDbObjectIdArray layers_;
    AcArray<Adesk::Int32> layerColors_;
    AcDbSoftPointerId posHeraus_;
    AcDbObjectIdArray posEntities_;
};
