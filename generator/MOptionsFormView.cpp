#include "generator/MOptionsFormView.h"

#include <QDialog>

namespace DvUi::Tolmar {

MFormView::~MFormView()
{
    if (m_dialog)
        dv_unregisterForm(m_dialog);
}

void MFormView::attachTo(QDialog* dialog)
{
    buildForm();
    m_dialog = dialog;
    dv_registerForm(dialog, &form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        createWidgets(dialog);
        form.bindTo(dialog);
    }
}

void MFormView::nameForm(char const* title, char const* className)
{
    form.m_title = title;
    form.m_className = className;
    form.m_root.m_name = className;
}

DvWidget* MOptionsFormView::box(DvWidget* parent, DvWidget::Kind kind, int gap, bool spread,
                                bool grow)
{
    auto* b = parent->addChild(new DvWidget(kind));
    b->m_spacing = gap;
    b->m_spread = spread;
    b->m_grow = grow;
    return b;
}

DvGroupBox* MOptionsFormView::group(DvWidget* parent, char const* name, char const* title)
{
    DvGroupBox* g = node<DvGroupBox>(parent, name, title);
    g->m_ordered = true;
    return g;
}

DvRadioButton* MOptionsFormView::radio(DvWidget* parent, char const* name, char const* text,
                                       char const* group)
{
    DvRadioButton* r = node<DvRadioButton>(parent, name, text);
    r->m_groupName = group;
    r->m_explicitGroup = true;
    return r;
}

MOptionsFormView::Frame MOptionsFormView::buildFrame(FrameNames const& names)
{
    nameForm(names.title, names.className);
    form.m_root.m_ordered = true;

    Frame frame;
    frame.columns = box(&form.m_root, DvWidget::HBox, 6);
    DvWidget* left = frame.left = box(frame.columns, DvWidget::VBox, 6, false, true);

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
    frame.options = box(groupBox_Options, DvWidget::VBox, 12);
    DvWidget* sizeRow = box(frame.options, DvWidget::HBox, 12);
    sizeLabel = node<DvLabel>(sizeRow, names.sizeLabel, "Size of numbers:");
    rangeLabel = node<DvLabel>(sizeRow, "rangeLabel", names.rangeText);
    numRange = node<DvSlider>(sizeRow, "numRange");
    numRange->m_grow = true;
    numRange->m_minimum = 0;
    numRange->m_maximum = 99;
    numRange->m_value = 0;

    frame.formatRow = box(frame.options, DvWidget::HBox, 12, true);
    groupBox_Number_Format = group(frame.formatRow, "groupBox_Number_Format", "Number Format");
    DvWidget* formats = box(groupBox_Number_Format, DvWidget::VBox, 6);
    IDC_INTEGERS = radio(formats, "IDC_INTEGERS", "Integers", names.numberFormatGroup);
    IDC_FRACTIONS = radio(formats, "IDC_FRACTIONS", "Fractions", names.numberFormatGroup);
    IDC_DECIMALS = radio(formats, "IDC_DECIMALS", "Decimals", names.numberFormatGroup);
    return frame;
}

void MOptionsFormView::finishFrame(Frame const& frame)
{
    frame.left->addChild(new DvWidget(DvWidget::Stretch));
    DvWidget* right = box(frame.columns, DvWidget::VBox, 6, false, true);
    box(right, DvWidget::HBox, 6)->addChild(new DvWidget(DvWidget::Stretch));
    directions = node<DvLineEdit>(right, "directions");
}

void MOptionsFormView::registerRadios(std::initializer_list<DvRadioButton*> own,
                                      std::initializer_list<DvRadioButton*> checked)
{
    for (DvRadioButton* r : {freeResponse, multipleChoice, IDC_INTEGERS, IDC_FRACTIONS,
                             IDC_DECIMALS})
        form.registerRadio(r);
    for (DvRadioButton* r : own)
        form.registerRadio(r);
    for (DvRadioButton* r : {freeResponse, IDC_INTEGERS})
        r->setChecked(true);
    for (DvRadioButton* r : checked)
        r->setChecked(true);
}

} // namespace DvUi::Tolmar
