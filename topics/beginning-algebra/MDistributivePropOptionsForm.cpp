// The form tree of the distributive-property options dialog: the same
// object names as the designer widgets, so that the form binds to them.
#include "topics/beginning-algebra/MDistributivePropOptions.h"

namespace DvUi::Tolmar {

void MDistributivePropOptions::buildForm()
{
    Frame const frame = buildFrame(
        {"Using the Distributive Property", "MDistributivePropOptions", "label_3", "(\u00b15)",
         "buttonGroup9"});
    DvWidget* checks = frame.formatRow->addChild(new DvWidget(DvWidget::VBox));
    IDC_DISTVAR = node<DvCheckBox>(checks, "IDC_DISTVAR", "Can distribute a variable");
    IDC_LEFTONLY =
        node<DvCheckBox>(checks, "IDC_LEFTONLY", "Term to distribute is always on left");
    IDC_NEG = node<DvCheckBox>(checks, "IDC_NEG", "Always distribute a negative");
    for (DvCheckBox* c : {IDC_DISTVAR, IDC_LEFTONLY, IDC_NEG})
        c->setChecked(false);

    groupBox_Complexity = group(frame.left, "groupBox_Complexity", "Complexity");
    DvWidget* kinds = box(groupBox_Complexity, DvWidget::VBox, 6);
    IDC_ADDLIKETERMS = radio(kinds, "IDC_ADDLIKETERMS", "Add like terms", "buttonGroup10");
    IDC_DISTONE = radio(kinds, "IDC_DISTONE", "Distribute once", "buttonGroup10");
    IDC_DISTANDADD = radio(kinds, "IDC_DISTANDADD", "Distribute and then combine like terms",
                           "buttonGroup10");
    IDC_DISTTWO = radio(kinds, "IDC_DISTTWO", "Distribute twice and then combine like terms",
                        "buttonGroup10");
    finishFrame(frame);

    registerRadios({IDC_ADDLIKETERMS, IDC_DISTONE, IDC_DISTANDADD, IDC_DISTTWO},
                   {IDC_ADDLIKETERMS});
}

} // namespace DvUi::Tolmar
