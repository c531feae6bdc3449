#include "mfc/CDialog.h"

#include "mfc/DialogDriver.h"
#include "mfc/Resources.h"
#include "mfc/WindowState.h"
#include "win/PlatformMessages.h"

#include <string>

namespace {

std::unique_ptr<WindowState> buildWindow(const DialogTemplate& dialogTemplate)
{
    auto window = std::make_unique<WindowState>();
    window->kind = ControlKind::Dialog;
    window->id = dialogTemplate.id;
    window->text = dialogTemplate.caption;
    for (const DialogControlTemplate& control : dialogTemplate.controls) {
        auto child = std::make_unique<WindowState>();
        child->kind = control.kind;
        child->id = control.id;
        child->text = control.text;
        child->style = control.style & ~(WS_DISABLED | WS_VISIBLE);
        child->enabled = (control.style & WS_DISABLED) == 0;
        child->visible = !control.hidden;
        child->parent = window.get();
        if (control.bitmap)
            child->bitmap = findBitmapResource(control.bitmap);
        if (control.kind == ControlKind::SpinButton && (control.style & UDS_AUTOBUDDY) && !window->children.empty())
            child->buddy = window->children.back().get();
        window->children.push_back(std::move(child));
    }
    return window;
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal()
{
    const std::optional<DialogTemplate> dialogTemplate = findDialogTemplate(m_nIDHelp, m_hResources);
    if (!dialogTemplate) {
        platformMessage(L"Dialog " + std::to_wstring(m_nIDHelp) + L" cannot be shown: no module has its template.");
        return -1;
    }
    window_ = buildWindow(*dialogTemplate);
    Attach(window_.get());
    const INT_PTR result = DialogDriver::instance().runModal(*this);
    // Destroying the window detaches every object that stood for it or its controls.
    window_.reset();
    return result;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result)
{
    if (!m_hWnd)
        return;
    m_hWnd->result = result;
    m_hWnd->ended = true;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}
