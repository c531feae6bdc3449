/*
 * Gives modules a chain of automation objects: the single application object makes a document
 * object for the current drawing, that makes a plot object, and the plot object sends layouts to
 * the plot device. Document and plot objects are counted and carry only the database pointer,
 * which they look up in the document manager again when used. On a plot object, SetLayoutsToPlot
 * has to come before PlotToFile, which refuses an empty list of layouts.
 */
#include "com/HostAutomation.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "db/DrawingFileName.h"
#include "plot/DevicePlot.h"

#include <atomic>
#include <string>
#include <vector>

namespace {

// Reference counting shared by the objects the caller releases.
template <typename Interface> class Counted : public Interface {
public:
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    // The objects are deleted through this class when released.
    virtual ~Counted() = default;

    // Shared body of QueryInterface: own is the interface id of the derived class, accepted beside
    // the two root ids. The out pointer is null on refusal and carries a new reference on success.
    HRESULT answer(REFIID iid, REFIID own, void** object)
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (!(iid == own || iid == IID_IDispatch || iid == IID_IUnknown))
            return E_NOINTERFACE;
        AddRef();
        *object = this;
        return S_OK;
    }

private:
    // Starts at 1, so the pointer from new already holds the caller's reference and get_Plot and
    // get_ActiveDocument need no AddRef. One Release by the caller then deletes the object.
    std::atomic<ULONG> references_ = 1;
};

// These ids follow IID_IHostApplication and differ from it only in the last digit of Data1: B7,
// B8, B9.
inline constexpr IID IID_IHostDocument = {0xD48F17B8, 0x773E, 0x4238, {0xA6, 0xC6, 0xB2, 0xBB, 0xEB, 0xAA, 0x9A, 0x1E}};
inline constexpr IID IID_IHostPlot = {0xD48F17B9, 0x773E, 0x4238, {0xA6, 0xC6, 0xB2, 0xBB, 0xEB, 0xAA, 0x9A, 0x1E}};

class HostPlot : public Counted<IHostPlot> {
public:
    explicit HostPlot(AcDbDatabase* database) : database_(database) {}

    HRESULT QueryInterface(REFIID iid, void** object) override { return answer(iid, IID_IHostPlot, object); }
    HRESULT put_QuietErrorMode(VARIANT_BOOL) override { return S_OK; }
    HRESULT put_ShowProgress(VARIANT_BOOL) override { return S_OK; }
    // The count is only checked, not kept: 0 or less is refused.
    HRESULT put_NumberOfCopies(LONG copies) override { return copies > 0 ? S_OK : E_INVALIDARG; }

    HRESULT SetLayoutsToPlot(VARIANT layouts) override
    {
        if (layouts.vt != (VT_ARRAY | VT_BSTR) || layouts.parray == nullptr)
            return E_INVALIDARG;
        // Copies the names, so the caller may destroy its array straight afterwards. A new call
        // replaces the earlier list, and the list stays set after a plot.
        layouts_ = layouts.parray->strings;
        return S_OK;
    }

    HRESULT PlotToFile(BSTR path, VARIANT configuration, VARIANT_BOOL* success) override
    {
        if (success == nullptr)
            return E_POINTER;
        *success = VARIANT_FALSE;
        AcApDocument* document = acDocManager->document(database_);
        if (document == nullptr || path == nullptr || configuration.vt != VT_BSTR || layouts_.empty())
            return E_INVALIDARG;
        const std::wstring drawingName = drawingNameOfPath(document->fileName());
        bool plotted = true;
        // The device call stands before "&& plotted" so that a failed layout does not keep the
        // later ones from being plotted. If the first of two fails and the second succeeds, both
        // were tried and success is VARIANT_FALSE.
        for (const std::wstring& layout : layouts_)
            plotted = plotLayoutThroughDevice(database_, drawingName, layout, configuration.bstrVal, path) && plotted;
        *success = plotted ? VARIANT_TRUE : VARIANT_FALSE;
        // S_OK says only that the arguments were good; whether the layouts were plotted is told by
        // success alone.
        return S_OK;
    }

private:
    AcDbDatabase* database_;
    std::vector<std::wstring> layouts_;
};

class HostDocument : public Counted<IHostDocument> {
public:
    explicit HostDocument(AcDbDatabase* database) : database_(database) {}

    HRESULT QueryInterface(REFIID iid, void** object) override { return answer(iid, IID_IHostDocument, object); }
    HRESULT get_Plot(IHostPlot** plot) override
    {
        if (plot == nullptr)
            return E_POINTER;
        *plot = acDocManager->document(database_) != nullptr ? new HostPlot(database_) : nullptr;
        // A database that no longer belongs to a document gives E_FAIL and a null plot.
        return *plot != nullptr ? S_OK : E_FAIL;
    }

private:
    AcDbDatabase* database_;
};

// One for the host's lifetime: its references are counted but it is never freed.
class HostApplication : public IHostApplication {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = iid == IID_IHostApplication || iid == IID_IDispatch || iid == IID_IUnknown ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    // Both counts are a constant 1, so that no sequence of releases can end the static object;
    // QueryInterface therefore takes no reference.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    HRESULT get_ActiveDocument(IHostDocument** document) override
    {
        if (document == nullptr)
            return E_POINTER;
        *document = nullptr;
        // Checked before the document is looked up, so a thread without COM gets
        // CO_E_NOTINITIALIZED even when no drawing is open.
        if (!isComInitialized())
            return CO_E_NOTINITIALIZED;
        AcApDocument* current = acDocManager->curDocument();
        if (current == nullptr)
            return E_FAIL;
        *document = new HostDocument(current->database());
        return S_OK;
    }
};

} // namespace

IDispatch* acedGetIDispatch(bool /*addRef*/)
{
    // Made on the first call and shared by later ones; addRef makes no difference because the
    // object's count is constant.
    static HostApplication application;
    return &application;
}
