/*
 * Keeps the class object's two counts: QueryInterface hands out a counted pointer, and the last
 * Release deletes the factory, whose destructor gives its module lock back.
 */
#include "com/ComModule.h"

HRESULT ComClassFactory::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ComClassFactory::Release()
{
    // Kept in a local, as references_ is gone after the delete.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT ComClassFactory::LockServer(BOOL lock)
{
    if (lock)
        module_.lock();
    else
        module_.unlock();
    return S_OK;
}
