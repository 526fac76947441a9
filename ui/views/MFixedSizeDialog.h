// A dialog that takes the size its laid-out contents need and keeps it.
#pragma once

#include <QDialog>

class MFixedSizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MFixedSizeDialog(QWidget* parent = nullptr);

public slots:
    // Runs once the event loop turns, when a derived dialog has its layout.
    void setMacFixedSize();
};
