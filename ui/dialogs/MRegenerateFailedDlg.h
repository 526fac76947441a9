// "Possibilities Exhausted": fewer questions could be made than were
// wanted; the user keeps them (OK) or lets generation go on.
#pragma once

#include "ui/views/MFixedSizeDialog.h"

class QAbstractButton;
class Ui_MRegenerateFailedDlg;

class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    enum Result { KeepTrying = 56 };

    explicit MRegenerateFailedDlg(QWidget* parent = nullptr);
    ~MRegenerateFailedDlg() override;

public slots:
    // Does nothing: both buttons have the accept role, and buttonClicked
    // decides the result.
    void accept() override;
    void setNumGenerated(int n);
    void buttonClicked(QAbstractButton* button);

private:
    Ui_MRegenerateFailedDlg* ui;
};
