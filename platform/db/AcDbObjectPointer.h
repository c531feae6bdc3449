#pragma once
#include "db/AcDbEntity.h"
#include "db/AcDbObject.h"
#include "rx/SwallowedShortage.h"

// Holds an opened object and closes it on every path out of the scope.
template <class T> class AcDbObjectPointer {
public:
    AcDbObjectPointer() = default;
    AcDbObjectPointer(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                      bool forceOpenOnLockedLayer = false)
    {
        open(id, mode, openErased, forceOpenOnLockedLayer);
    }
    AcDbObjectPointer(const AcDbObjectPointer&) = delete;
    AcDbObjectPointer& operator=(const AcDbObjectPointer&) = delete;
    // Closing notifies, and a notification may run out of memory, which a destructor may not pass
    // on: the command runner hears of it instead.
    ~AcDbObjectPointer()
    {
        noteShortageOf([this] { close(); });
    }

    Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                           bool forceOpenOnLockedLayer = false)
    {
        close();
        status_ = acdbOpenObject(object_, id, mode, openErased, forceOpenOnLockedLayer);
        return status_;
    }
    // Takes a new object of class T that is in no database yet; the holder deletes it unless it
    // is appended (release it to the database with release()).
    Acad::ErrorStatus create()
    {
        close();
        object_ = new T();
        status_ = Acad::eOk;
        return status_;
    }
    // Takes an object that the caller opened or created.
    Acad::ErrorStatus acquire(T*& object)
    {
        close();
        object_ = object;
        object = nullptr;
        status_ = object_ ? Acad::eOk : Acad::eNullObjectPointer;
        return status_;
    }
    // Hands the object back without closing it.
    Acad::ErrorStatus release(T*& object)
    {
        object = object_;
        object_ = nullptr;
        status_ = Acad::eNullObjectPointer;
        return Acad::eOk;
    }
    Acad::ErrorStatus close()
    {
        if (object_ == nullptr)
            return Acad::eOk;
        T* object = object_;
        object_ = nullptr;
        status_ = Acad::eNullObjectPointer;
        if (object->objectId().isNull()) {
            delete object;
            return Acad::eOk;
        }
        return object->close();
    }

    Acad::ErrorStatus openStatus() const { return status_; }
    T* object() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
    Acad::ErrorStatus status_ = Acad::eNullObjectPointer;
};

class AcDbEntityPointer : public AcDbObjectPointer<AcDbEntity> {
public:
    using AcDbObjectPointer<AcDbEntity>::AcDbObjectPointer;
};
