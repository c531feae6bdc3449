#pragma once

class AcDbDatabase;
class AcDbLayoutManager;
class AcDbPlotSettingsValidator;

// What the database asks of the program hosting it. The host sets the working database: the
// drawing that commands and module calls without an explicit database work on.
class AcDbHostApplicationServices {
public:
    virtual ~AcDbHostApplicationServices() = default;

    AcDbDatabase* workingDatabase() const { return workingDatabase_; }
    void setWorkingDatabase(AcDbDatabase* database) { workingDatabase_ = database; }
    // The platform's layout manager unless the host has its own.
    virtual AcDbLayoutManager* layoutManager() const;
    // The platform's plot-settings validator unless the host has its own.
    virtual AcDbPlotSettingsValidator* plotSettingsValidator() const;

private:
    AcDbDatabase* workingDatabase_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
// Replaces the services object (the host's own subclass); nullptr restores the default.
void acdbSetHostApplicationServices(AcDbHostApplicationServices* services);
