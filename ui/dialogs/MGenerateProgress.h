// The modal dialog every generation of questions runs behind: it starts the
// run when first shown, follows its progress and closes, always accepted,
// when the run has finished. It cannot be cancelled.
#pragma once

#include <QDialog>

class MRegenerateThreadController;
class QShowEvent;
class Ui_MGenerateProgress;

class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // The caller keeps the controller alive until the dialog is gone.
    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, bool reportShortfall);
    ~MGenerateProgress() override;

public slots:
    // Does nothing: the run cannot be cancelled.
    void reject() override;
    void onProgress(int done, int total);
    void onFinished(int done, int total);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_MGenerateProgress* ui;
    MRegenerateThreadController* m_controller;
    bool m_reportShortfall;
    bool m_started = false;
};
