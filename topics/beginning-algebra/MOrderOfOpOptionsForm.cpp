// The form tree of the order-of-operations options dialog: the same object
// names as the designer widgets, so that the form binds to them.
#include "topics/beginning-algebra/MOrderOfOpOptions.h"

namespace DvUi::Tolmar {

namespace {

DvWidget* box(DvWidget* parent, DvWidget::Kind kind, int gap, bool spread = false,
              bool grow = false)
{
    auto* b = parent->addChild(new DvWidget(kind));
    b->m_spacing = gap;
    b->m_spread = spread;
    b->m_grow = grow;
    return b;
}

template <class Node>
Node* node(DvWidget* parent, char const* name, char const* text = nullptr)
{
    auto* n = static_cast<Node*>(parent->addChild(new Node(name)));
    if (text)
        n->m_text = text;
    return n;
}

DvGroupBox* group(DvWidget* parent, char const* name, char const* title)
{
    DvGroupBox* g = node<DvGroupBox>(parent, name, title);
    g->m_ordered = true;
    return g;
}

DvRadioButton* radio(DvWidget* parent, char const* name, char const* text, char const* group)
{
    DvRadioButton* r = node<DvRadioButton>(parent, name, text);
    r->m_groupName = group;
    r->m_explicitGroup = true;
    return r;
}

} // namespace

void MOrderOfOpOptions::buildForm()
{
    form.m_title = "Order Of Operations Options";
    form.m_className = "MOrderOfOpOptions";
    form.m_root.m_name = "MOrderOfOpOptions";
    form.m_root.m_ordered = true;

    DvWidget* columns = box(&form.m_root, DvWidget::HBox, 6);
    DvWidget* left = box(columns, DvWidget::VBox, 6, false, true);

    DvWidget* row = box(left, DvWidget::HBox, 6);
    numQuestionsLabel = node<DvLabel>(row, "numQuestionsLabel", "Number of questions:");
    quantity = node<DvLineEdit>(row, "quantity");
    DvWidget* spacer = row->addChild(new DvWidget(DvWidget::Spacer));
    spacer->m_spacerWidth = 5;
    spacer->m_spacerHeight = 5;
    ok = node<DvPushButton>(row, "ok", "OK");
    addContinue = node<DvPushButton>(row, "addContinue", "Add & Continue");
    cancel = node<DvPushButton>(row, "cancel", "Cancel");
    for (DvWidget* b : {static_cast<DvWidget*>(ok), static_cast<DvWidget*>(addContinue),
                        static_cast<DvWidget*>(cancel)})
        b->m_excludeFromDump = true;
    row->addChild(new DvWidget(DvWidget::Stretch));

    presetsGroup = group(left, "presetsGroup", "Preset choices");
    DvWidget* presets = box(presetsGroup, DvWidget::HBox, 6, true);
    easy = node<DvPushButton>(presets, "easy", "Easy");
    medium = node<DvPushButton>(presets, "medium", "Medium");
    hard = node<DvPushButton>(presets, "hard", "Hard");

    typeGroup = group(left, "typeGroup", "Question type");
    DvWidget* types = box(typeGroup, DvWidget::HBox, 6, true);
    freeResponse = radio(types, "freeResponse", "Free response", "questionTypeGroup");
    multipleChoice = radio(types, "multipleChoice", "Multiple choice", "questionTypeGroup");

    groupBox_Options = group(left, "groupBox_Options", "Options");
    DvWidget* options = box(groupBox_Options, DvWidget::VBox, 12);
    DvWidget* sizeRow = box(options, DvWidget::HBox, 12);
    label_1 = node<DvLabel>(sizeRow, "label_1", "Size of numbers:");
    rangeLabel = node<DvLabel>(sizeRow, "rangeLabel", "-30 to 30");
    numRange = node<DvSlider>(sizeRow, "numRange");
    numRange->m_grow = true;
    numRange->m_minimum = 0;
    numRange->m_maximum = 99;
    numRange->m_value = 0;

    DvWidget* formatRow = box(options, DvWidget::HBox, 12, true);
    groupBox_Number_Format = group(formatRow, "groupBox_Number_Format", "Number Format");
    DvWidget* formats = box(groupBox_Number_Format, DvWidget::VBox, 6);
    IDC_INTEGERS = radio(formats, "IDC_INTEGERS", "Integers", "buttonGroup2");
    IDC_FRACTIONS = radio(formats, "IDC_FRACTIONS", "Fractions", "buttonGroup2");
    IDC_DECIMALS = radio(formats, "IDC_DECIMALS", "Decimals", "buttonGroup2");
    DvWidget* checks = box(formatRow, DvWidget::VBox, 12);
    IDC_NONEG = node<DvCheckBox>(checks, "IDC_NONEG", "Avoid negative numbers at every step");
    IDC_USEABS = node<DvCheckBox>(checks, "IDC_USEABS", "Use absolute value");
    IDC_USEPAREN = node<DvCheckBox>(checks, "IDC_USEPAREN", "Put negative numbers in parenthesis");

    DvWidget* notationRow = box(options, DvWidget::HBox, 12, true);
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

    DvWidget* problemRow = box(left, DvWidget::HBox, 6, true);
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
    left->addChild(new DvWidget(DvWidget::Stretch));

    DvWidget* right = box(columns, DvWidget::VBox, 6, false, true);
    box(right, DvWidget::HBox, 6)->addChild(new DvWidget(DvWidget::Stretch));
    directions = node<DvLineEdit>(right, "directions");

    // Groups in creation order. The operation counts go in as 2 to 7, the
    // order of the designer's button group, so that index k means k + 2
    // operations with or without widgets.
    for (DvRadioButton* r :
         {freeResponse, multipleChoice, IDC_INTEGERS, IDC_FRACTIONS, IDC_DECIMALS, IDC_MULTX,
          IDC_MULTPAREN, IDC_MULTDOT, IDC_DIVLINE, IDC_DIVSIGN, IDC_NUMERIC, IDC_ALGEBRAIC,
          IDC_NUMOP2, IDC_NUMOP3, IDC_NUMOP4, IDC_NUMOP5, IDC_NUMOP6, IDC_NUMOP7})
        form.registerRadio(r);
    for (DvRadioButton* r : {freeResponse, IDC_INTEGERS, IDC_MULTX, IDC_DIVLINE, IDC_NUMERIC,
                             IDC_NUMOP2})
        r->setChecked(true);
}

} // namespace DvUi::Tolmar
