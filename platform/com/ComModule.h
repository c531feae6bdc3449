#pragma once
// The machinery of a module that serves COM objects: its lock count (held by every live object and
// every lock of a class object, so that the module knows whether it may go), the creation of an
// object through one of its interfaces, and class objects that make the objects of one class.
#include "com/ComBase.h"

#include <new>
#include <utility>

class ComModule {
public:
    LONG lock() { return ++lockCount_; }
    LONG unlock() { return --lockCount_; }
    LONG lockCount() const { return lockCount_; }

private:
    LONG lockCount_ = 0;
};

// Creates a T (whose reference count starts at 0) and answers the interface riid of it; the
// object goes again when it has no such interface. Objects are never aggregated.
template <class T, class... Args>
HRESULT createComObject(IUnknown* outer, REFIID riid, void** object, Args&&... args)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    T* instance = new (std::nothrow) T(std::forward<Args>(args)...);
    if (instance == nullptr)
        return E_OUTOFMEMORY;
    instance->AddRef();
    const HRESULT result = instance->QueryInterface(riid, object);
    instance->Release();
    return result;
}

using ComCreator = HRESULT (*)(IUnknown* outer, REFIID riid, void** object);

// The class object of one class: makes its objects with the creator and holds the module while
// it lives or is locked.
class ComClassFactory final : public IClassFactory {
public:
    ComClassFactory(ComModule& module, ComCreator creator) : module_(module), creator_(creator) { module_.lock(); }

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override { return creator_(outer, riid, object); }
    HRESULT LockServer(BOOL lock) override;

private:
    ~ComClassFactory() { module_.unlock(); }

    ComModule& module_;
    ComCreator creator_;
    ULONG references_ = 0;
};
