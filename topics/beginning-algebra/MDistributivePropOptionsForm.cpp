// The form tree of the distributive-property options dialog: the same
// object names as the designer widgets, so that the form binds to them.
#include "topics/beginning-algebra/MDistributivePropOptions.h"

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

DvCheckBox* check(DvWidget* parent, char const* name, char const* text)
{
    DvCheckBox* c = node<DvCheckBox>(parent, name, text);
    c->setChecked(false);
    return c;
}

} // namespace

void MDistributivePropOptions::buildForm()
{
    form.m_title = "Using the Distributive Property";
    form.m_className = "MDistributivePropOptions";
    form.m_root.m_name = "MDistributivePropOptions";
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
    label_3 = node<DvLabel>(sizeRow, "label_3", "Size of numbers:");
    rangeLabel = node<DvLabel>(sizeRow, "rangeLabel", "(\u00b15)");
    numRange = node<DvSlider>(sizeRow, "numRange");
    numRange->m_grow = true;
    numRange->m_minimum = 0;
    numRange->m_maximum = 99;
    numRange->m_value = 0;

    DvWidget* formatRow = box(options, DvWidget::HBox, 12, true);
    groupBox_Number_Format = group(formatRow, "groupBox_Number_Format", "Number Format");
    DvWidget* formats = box(groupBox_Number_Format, DvWidget::VBox, 6);
    IDC_INTEGERS = radio(formats, "IDC_INTEGERS", "Integers", "buttonGroup9");
    IDC_FRACTIONS = radio(formats, "IDC_FRACTIONS", "Fractions", "buttonGroup9");
    IDC_DECIMALS = radio(formats, "IDC_DECIMALS", "Decimals", "buttonGroup9");
    DvWidget* checks = formatRow->addChild(new DvWidget(DvWidget::VBox));
    IDC_DISTVAR = check(checks, "IDC_DISTVAR", "Can distribute a variable");
    IDC_LEFTONLY = check(checks, "IDC_LEFTONLY", "Term to distribute is always on left");
    IDC_NEG = check(checks, "IDC_NEG", "Always distribute a negative");

    groupBox_Complexity = group(left, "groupBox_Complexity", "Complexity");
    DvWidget* kinds = box(groupBox_Complexity, DvWidget::VBox, 6);
    IDC_ADDLIKETERMS = radio(kinds, "IDC_ADDLIKETERMS", "Add like terms", "buttonGroup10");
    IDC_DISTONE = radio(kinds, "IDC_DISTONE", "Distribute once", "buttonGroup10");
    IDC_DISTANDADD = radio(kinds, "IDC_DISTANDADD", "Distribute and then combine like terms",
                           "buttonGroup10");
    IDC_DISTTWO = radio(kinds, "IDC_DISTTWO", "Distribute twice and then combine like terms",
                        "buttonGroup10");
    left->addChild(new DvWidget(DvWidget::Stretch));

    DvWidget* right = box(columns, DvWidget::VBox, 6, false, true);
    box(right, DvWidget::HBox, 6)->addChild(new DvWidget(DvWidget::Stretch));
    directions = node<DvLineEdit>(right, "directions");

    for (DvRadioButton* r : {freeResponse, multipleChoice, IDC_INTEGERS, IDC_FRACTIONS,
                             IDC_DECIMALS, IDC_ADDLIKETERMS, IDC_DISTONE, IDC_DISTANDADD,
                             IDC_DISTTWO})
        form.registerRadio(r);
    for (DvRadioButton* r : {freeResponse, IDC_INTEGERS, IDC_ADDLIKETERMS})
        r->setChecked(true);
}

} // namespace DvUi::Tolmar
