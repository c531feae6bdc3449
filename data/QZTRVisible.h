#pragma once
// What the position manager changed to show one position alone, so that the drawing can be given
// back even after it was saved and opened in between: the entities it hid or set to ByLayer (with
// their whole former colour: true colour, colour book, ByBlock), every layer with its former
// colour, the shown position and its highlighted objects. Kept as "VISIBLE" in the dictionary
// "QZTR_KOBAR".
#include "db/AcCmColor.h"
#include "db/AcDbObject.h"

#include <functional>
#include <unordered_map>
#include <vector>

class QZTRVisible : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRVisible);

    // Version 1 kept colour indexes only (-1 for an entity made invisible).
    static constexpr Adesk::UInt16 kVersion = 2;

    // What the show changed of an entity or layer: the colour it had, or (an entity) that it was
    // made invisible. An id not recorded answers ByLayer and visible.
    struct FormerState {
        AcCmColor color;
        bool madeInvisible = false;
    };

    QZTRVisible();
    ~QZTRVisible() override;

    // A recorded id keeps its first state.
    void addEntity(AcDbObjectId entity, const AcCmColor& color);
    void addHiddenEntity(AcDbObjectId entity);
    void addLayer(AcDbObjectId layer, const AcCmColor& color);
    AcDbObjectIdArray getEntities() const;
    FormerState getEntityState(AcDbObjectId entity) const;
    int getEntityCount() const;
    AcDbObjectIdArray getLayers() const;
    AcCmColor getLayerColor(AcDbObjectId layer) const;
    // Drops the records the function answers true for (with the id and its former state), in
    // one pass: a restore keeps what it could not give back.
    using RecordTest = std::function<bool(AcDbObjectId, const FormerState&)>;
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
    void addEntityState(AcDbObjectId entity, const FormerState& state);
    void indexEntities();

    AcDbObjectIdArray entities_;
    std::vector<FormerState> entityStates_;
    // Where each recorded entity stands: a highlight records every entity of the drawing once.
    std::unordered_map<AcDbObjectId, int> entityIndex_;
    AcDbObjectIdArray layers_;
    std::vector<FormerState> layerStates_;
    AcDbSoftPointerId posHeraus_;
    AcDbObjectIdArray posEntities_;
};
