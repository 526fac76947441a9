// "Assignment Length": the assignment cannot be made as short as wanted; the
// user keeps the shortest length, rounds up to whole pages, or cancels.
#pragma once

#include "ui/views/MFixedSizeDialog.h"

class QAbstractButton;
class QDialogButtonBox;
class QLabel;

class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    enum Result { KeepShortest = 910, RoundUp = 911 };

    explicit MQueryLengthDlg(QWidget* parent = nullptr);
    ~MQueryLengthDlg() override;

    // shortest in pages, roundedUp a whole page count; before exec().
    void setLengths(double shortest, int roundedUp);

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void onButtonClicked(QAbstractButton* button);

private:
    QLabel* m_label;
    QDialogButtonBox* m_buttonBox;
};

// The page count offered for rounding up: the next whole page, one more when
// the shortest length lies within a tenth of a page of it.
int roundedUpPageCount(double shortest);
