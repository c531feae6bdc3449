#pragma once
// A graphics model: the cache a view keeps of the drawables added with it. Headless the views draw
// their drawables afresh at every update, so the model holds nothing; it is what ties a drawable
// to the manager that made it, and what a caller must destroy through that manager.
class AcGsModel {
public:
    AcGsModel() = default;
    AcGsModel(const AcGsModel&) = delete;
    AcGsModel& operator=(const AcGsModel&) = delete;
};
