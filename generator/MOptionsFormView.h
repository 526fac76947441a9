// MFormView: the form side of an options dialog: the form, built by the
// type and attached to its dialog, and the dialog's designer widgets when
// there are any.
// MOptionsFormView: the form view the record-based options dialogs share.
// It adds typed handles to the nodes every such dialog has (the common controls, the number size and the number format,
// with the same object names as the designer widgets), builds that frame
// of the form tree and attaches the form to its dialog. A type's view adds
// its own nodes between buildFrame and finishFrame and creates its designer
// widgets.
#pragma once

#include <initializer_list>

#include "forms/DvForm.h"

class QDialog;

namespace DvUi::Tolmar {

class MFormView
{
public:
    MFormView() = default;
    // Unregisters the form.
    virtual ~MFormView();
    MFormView(MFormView const&) = delete;
    MFormView& operator=(MFormView const&) = delete;

    virtual void buildForm() = 0;

    // Builds the form, registers it for the dialog and, with widgets,
    // creates the designer widgets and binds the form to them.
    void attachTo(QDialog* dialog);

    DvForm form;

protected:
    virtual void createWidgets(QDialog* dialog) = 0;
    // The form's title, and its class name, which names its root too.
    void nameForm(char const* title, char const* className);

private:
    QDialog* m_dialog = nullptr;
};

class MOptionsFormView : public MFormView
{
public:
    DvLabel* numQuestionsLabel = nullptr;
    DvLineEdit* quantity = nullptr;
    DvPushButton* ok = nullptr;
    DvPushButton* addContinue = nullptr;
    DvPushButton* cancel = nullptr;
    DvGroupBox* presetsGroup = nullptr;
    DvPushButton* easy = nullptr;
    DvPushButton* medium = nullptr;
    DvPushButton* hard = nullptr;
    DvGroupBox* typeGroup = nullptr;
    DvRadioButton* freeResponse = nullptr;
    DvRadioButton* multipleChoice = nullptr;
    DvGroupBox* groupBox_Options = nullptr;
    DvLabel* sizeLabel = nullptr;
    DvLabel* rangeLabel = nullptr;
    DvSlider* numRange = nullptr;
    DvGroupBox* groupBox_Number_Format = nullptr;
    DvRadioButton* IDC_INTEGERS = nullptr;
    DvRadioButton* IDC_FRACTIONS = nullptr;
    DvRadioButton* IDC_DECIMALS = nullptr;
    DvLineEdit* directions = nullptr;

protected:
    // The dialog's names: its title and class, the object name of the
    // size label, the first text of the range read-out and the number
    // format's radio group.
    struct FrameNames
    {
        char const* title;
        char const* className;
        char const* sizeLabel;
        char const* rangeText;
        char const* numberFormatGroup;
    };
    // The nodes a type adds its own below.
    struct Frame
    {
        DvWidget* columns;
        DvWidget* left;
        DvWidget* options;
        DvWidget* formatRow;
    };
    // Everything up to the number-format group, which ends formatRow.
    Frame buildFrame(FrameNames const& names);
    // The left column's stretch and the right column with the directions.
    void finishFrame(Frame const& frame);
    // Registers the frame's radios and then the type's own, in creation
    // order of the groups, and checks the first of each group.
    void registerRadios(std::initializer_list<DvRadioButton*> own,
                        std::initializer_list<DvRadioButton*> checked);

    static DvWidget* box(DvWidget* parent, DvWidget::Kind kind, int gap, bool spread = false,
                         bool grow = false);
    template <class Node>
    static Node* node(DvWidget* parent, char const* name, char const* text = nullptr)
    {
        auto* n = static_cast<Node*>(parent->addChild(new Node(name)));
        if (text)
            n->m_text = text;
        return n;
    }
    static DvGroupBox* group(DvWidget* parent, char const* name, char const* title);
    static DvRadioButton* radio(DvWidget* parent, char const* name, char const* text,
                                char const* group);
};

} // namespace DvUi::Tolmar
