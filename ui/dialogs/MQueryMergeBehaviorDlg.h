// "Merge Method": how the question sets of merged assignments join the open
// one, and whether to remember the answer.
#pragma once

#include <QDialog>

#include "forms/DvForm.h"
#include "ui/views/DvButtonBox.h"

class MQueryMergeBehaviorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent = nullptr);
    ~MQueryMergeBehaviorDlg() override;

    // 1 end to end, 0 group similar topics.
    int getMergeMethod() const;
    // The method when it is to be remembered, else 2 (ask).
    int getMergePreference() const;

    DvForm m_form;
    DvButtonBox m_buttonBox{QStringLiteral("buttonBox")};
    DvRadioButton* m_organize = nullptr;
    DvRadioButton* m_append = nullptr;
    DvCheckBox* m_remember = nullptr;

private:
    void buildWidgets();
};
