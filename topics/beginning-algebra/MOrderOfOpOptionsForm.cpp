// The form tree of the order-of-operations options dialog: the same object
// names as the designer widgets, so that the form binds to them.
#include "topics/beginning-algebra/MOrderOfOpOptions.h"

namespace DvUi::Tolmar {

void MOrderOfOpOptions::buildForm()
{
    Frame const frame = buildFrame({"Order Of Operations Options", "MOrderOfOpOptions", "label_1",
                                    "-30 to 30", "buttonGroup2"});
    DvWidget* checks = box(frame.formatRow, DvWidget::VBox, 12);
    IDC_NONEG = node<DvCheckBox>(checks, "IDC_NONEG", "Avoid negative numbers at every step");
    IDC_USEABS = node<DvCheckBox>(checks, "IDC_USEABS", "Use absolute value");
    IDC_USEPAREN = node<DvCheckBox>(checks, "IDC_USEPAREN", "Put negative numbers in parenthesis");

    DvWidget* notationRow = box(frame.options, DvWidget::HBox, 12, true);
    groupBox_Multiplication = group(notationRow, "groupBox_Multiplication", "Multiplication");
    DvWidget* products = box(groupBox_Multiplication, DvWidget::VBox, 6);
    IDC_MULTX = radio(products, "IDC_MULTX", "Write as 2x3", "buttonGroup3");
    IDC_MULTPAREN = radio(products, "IDC_MULTPAREN", "Write as (2)(3)", "buttonGroup3");
    IDC_MULTDOT = radio(products, "IDC_MULTDOT", "Write as 2\u00b73", "buttonGroup3");
    groupBox_Division = group(notationRow, "groupBox_Division", "Division");
    DvWidget* quotients = box(groupBox_Division, DvWidget::VBox, 12);
    IDC_DIVLINE = radio(quotients, "IDC_DIVLINE", "Write with a fraction line", "buttonGroup4");
    IDC_DIVSIGN = radio(quotients, "IDC_DIVSIGN", "Write with the division symbol (\u00f7)",
                        "buttonGroup4");

    DvWidget* problemRow = box(frame.left, DvWidget::HBox, 6, true);
    groupBox_Complexity = group(problemRow, "groupBox_Complexity", "Complexity");
    DvWidget* kinds = box(groupBox_Complexity, DvWidget::VBox, 6);
    IDC_NUMERIC = radio(kinds, "IDC_NUMERIC", "Evaluate a numeric expression", "buttonGroup5");
    IDC_ALGEBRAIC = radio(kinds, "IDC_ALGEBRAIC",
                          "Substitute values into an algebraic expression", "buttonGroup5");
    groupBox_Number_of_Operations =
        group(problemRow, "groupBox_Number_of_Operations", "Number of Operations");
    DvWidget* grid = box(groupBox_Number_of_Operations, DvWidget::Grid, 6);
    grid->m_gridColumns = 2;
    // Created row by row: 2 and 5, 3 and 6, 4 and 7.
    DvRadioButton** const rowByRow[] = {&IDC_NUMOP2, &IDC_NUMOP5, &IDC_NUMOP3,
                                        &IDC_NUMOP6, &IDC_NUMOP4, &IDC_NUMOP7};
    static char const* const kNames[] = {"IDC_NUMOP2", "IDC_NUMOP5", "IDC_NUMOP3",
                                         "IDC_NUMOP6", "IDC_NUMOP4", "IDC_NUMOP7"};
    static char const* const kTexts[] = {"2", "5", "3", "6", "4", "7"};
    for (int i = 0; i < 6; ++i) {
        *rowByRow[i] = radio(grid, kNames[i], kTexts[i], "buttonGroup6");
        (*rowByRow[i])->m_gridRow = i / 2;
        (*rowByRow[i])->m_gridColumn = i % 2;
    }
    finishFrame(frame);

    // Groups in creation order. The operation counts go in as 2 to 7, the
    // order of the designer's button group, so that index k means k + 2
    // operations with or without widgets.
    registerRadios({IDC_MULTX, IDC_MULTPAREN, IDC_MULTDOT, IDC_DIVLINE, IDC_DIVSIGN, IDC_NUMERIC,
                    IDC_ALGEBRAIC, IDC_NUMOP2, IDC_NUMOP3, IDC_NUMOP4, IDC_NUMOP5, IDC_NUMOP6,
                    IDC_NUMOP7},
                   {IDC_MULTX, IDC_DIVLINE, IDC_NUMERIC, IDC_NUMOP2});
}

} // namespace DvUi::Tolmar
