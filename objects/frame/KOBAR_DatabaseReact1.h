#pragma once
// Watches one drawing for the object module: new bar and special shapes in model space join the
// drawing's positions, new and erased entities join and leave their drawing space, the system's dimensions follow theirs, and the system's hidden layer (system number 1)
// stays thawed and off whatever the user does to it, except while STRETCH shows it.
#include "db/AcDbDatabaseReactor.h"

class KOBAR_DatabaseReact1 : public AcDbDatabaseReactor {
public:
    ACRX_DECLARE_MEMBERS(KOBAR_DatabaseReact1);

    // Attached to the database when one is given.
    explicit KOBAR_DatabaseReact1(AcDbDatabase* database = nullptr);
    ~KOBAR_DatabaseReact1() override;

    void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectErased(const AcDbDatabase* database, const AcDbObject* object, Adesk::Boolean erased) override;
    void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;
    // The database goes away: nothing is left to detach from.
    void goodbye(const AcDbDatabase* database) override;

    void attach(AcDbDatabase* database);
    void detach();
    AcDbDatabase* subject() const { return database_; }
    bool isAttached() const { return database_ != nullptr; }

private:
    AcDbDatabase* database_ = nullptr;
};
