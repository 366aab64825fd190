// Where the document form hands the user back when it closes: the Other
// Activities window implements this, and the form finds it by its name
// through the shell, only when it is open. The form never touches that
// window's controls.
#pragma once

#include "data/CompanyData.h"

namespace corvana
{

class DocumentFormReturnTarget
{
public:
    virtual ~DocumentFormReturnTarget() = default;
    // Gives the focus to the number box of the kind's tab: txtInvNo for a
    // sales invoice, txtPONum for a purchase order, txtPIPI for a purchase
    // invoice. A box that cannot take the focus is left as it is.
    virtual void focusDocumentNumberBox(DocumentKind kind) = 0;
};

} // namespace corvana
