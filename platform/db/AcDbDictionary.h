#pragma once
#include "db/AcDbObject.h"

#include <string>
#include <vector>

class AcDbDictionaryIterator;
class CString;

// Objects under text keys. Keys compare without case and keep the case they were given; entries
// keep the order they were added in. The dictionary owns its entries: erasing it erases them,
// and an erased entry is invisible (not found, not counted, skipped by the iterator).
class AcDbDictionary : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary);

    AcDbDictionary();
    ~AcDbDictionary() override;

    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObject*& entry, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const ACHAR* key, AcDbObjectId& entryId) const;
    // The key of an entry; the name is a new string the caller frees with acutDelString.
    Acad::ErrorStatus nameAt(AcDbObjectId entryId, ACHAR*& name) const;
    Acad::ErrorStatus nameAt(AcDbObjectId entryId, CString& name) const;
    bool has(const ACHAR* key) const;
    bool has(AcDbObjectId entryId) const;
    Adesk::UInt32 numEntries() const;

    // Takes the entry out without erasing it; the object then has no owner.
    Acad::ErrorStatus remove(const ACHAR* key);
    Acad::ErrorStatus remove(const ACHAR* key, AcDbObjectId& entryId);
    Acad::ErrorStatus remove(AcDbObjectId entryId);
    bool setName(const ACHAR* oldName, const ACHAR* newName);

    // Adds the object under the key; an object in no database is appended to the dictionary's
    // database first. An entry already under the key is erased and replaced. eInvalidKey for an
    // empty key.
    Acad::ErrorStatus setAt(const ACHAR* key, AcDbObject* newValue, AcDbObjectId& newValueId);

    bool isTreatElementsAsHard() const;
    void setTreatElementsAsHard(bool doIt);
    AcDb::DuplicateRecordCloning mergeStyle() const;
    void setMergeStyle(AcDb::DuplicateRecordCloning style);

    // The caller deletes the iterator. The dictionary must stay open while it is used.
    AcDbDictionaryIterator* newIterator() const;

    // An added or removed entry is undone on its own.
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    friend class AcDbDictionaryIterator;
    struct Entry {
        std::wstring key;
        AcDbObjectId id;
    };
    int indexOf(const ACHAR* key) const;
    int indexOf(AcDbObjectId id) const;
    bool isLive(const Entry& entry) const;
    void removeAt(int index);
    // The partial-undo records: an entry added, an entry removed from its place, an entry renamed
    // (and the erased entry of the new key that the rename dropped, when it dropped one).
    void fileAdd(AcDbObjectId id);
    void fileRemove(int index);
    void fileRename(int index, int dropped);
    Acad::ErrorStatus undoRename(AcDbDwgFiler* undoFiler);

    std::vector<Entry> entries_;
    bool treatElementsAsHard_ = false;
    AcDb::DuplicateRecordCloning mergeStyle_ = AcDb::kDrcIgnore;
};

// Walks the entries of a dictionary that are not erased, in their order.
class AcDbDictionaryIterator : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionaryIterator);

    const ACHAR* name() const;
    AcDbObjectId objectId() const;
    Acad::ErrorStatus getObject(AcDbObject*& object, AcDb::OpenMode mode);
    bool done() const;
    bool next();

private:
    friend class AcDbDictionary;
    explicit AcDbDictionaryIterator(const AcDbDictionary* dictionary);
    void skipErased();

    const AcDbDictionary* dictionary_;
    size_t position_ = 0;
};
