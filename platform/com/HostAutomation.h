#pragma once
// The host's automation interface, as far as the modules drive it: the application object that
// acedGetIDispatch gives, asked for IID_IHostApplication, gives the active document, whose plot
// object plots layouts into files through a plot device (plot/DevicePlot.h). The document and
// plot objects need COM on the thread (CoInitialize) and are released by the caller.
#include "com/Variant.h"

// {D48F17B7-773E-4238-A6C6-B2BBEBAA9A1E}
inline constexpr IID IID_IHostApplication = {0xD48F17B7, 0x773E, 0x4238, {0xA6, 0xC6, 0xB2, 0xBB, 0xEB, 0xAA, 0x9A, 0x1E}};

class IHostPlot : public IDispatch {
public:
    // Errors of the plot are answered, never shown in a box.
    virtual HRESULT put_QuietErrorMode(VARIANT_BOOL quiet) = 0;
    // The host's progress window while it plots (headless: shown nowhere).
    virtual HRESULT put_ShowProgress(VARIANT_BOOL show) = 0;
    // The layouts the next plot takes, by name: a variant of an array of strings.
    virtual HRESULT SetLayoutsToPlot(VARIANT layouts) = 0;
    virtual HRESULT put_NumberOfCopies(LONG copies) = 0;
    // Plots the layouts set with their own settings through the plot configuration (a string
    // variant; empty: each layout's own) into the file; success is true only when every layout
    // was handed to the device.
    virtual HRESULT PlotToFile(BSTR path, VARIANT configuration, VARIANT_BOOL* success) = 0;
};

class IHostDocument : public IDispatch {
public:
    virtual HRESULT get_Plot(IHostPlot** plot) = 0;
};

class IHostApplication : public IDispatch {
public:
    // The current document; CO_E_NOTINITIALIZED without COM on the thread, E_FAIL without one.
    virtual HRESULT get_ActiveDocument(IHostDocument** document) = 0;
};

// The host application object; with addRef true the caller holds a reference to release.
IDispatch* acedGetIDispatch(bool addRef);
