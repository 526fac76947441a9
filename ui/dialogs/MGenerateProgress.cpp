#include "ui/dialogs/MGenerateProgress.h"

#include <QShowEvent>
#include <QTimer>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "generator/MGeneratorThreadController.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"
#include "ui/dialogs/Ui_MGenerateProgress.h"

namespace {

bool multiThreaded()
{
    return g.m_prefs.m_multiThreaded != 0;
}

} // namespace

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent,
                                     bool reportShortfall)
    : QDialog(parent), ui(new Ui_MGenerateProgress), m_controller(controller),
      m_reportShortfall(reportShortfall)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    if (layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_controller, &MGeneratorThreadController::progress, this, &MGenerateProgress::onProgress,
            Qt::QueuedConnection);
    connect(m_controller, &MGeneratorThreadController::finished, this, &MGenerateProgress::onFinished,
            Qt::QueuedConnection);
}

MGenerateProgress::~MGenerateProgress()
{
    delete ui;
}

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimised dialog sends a spontaneous show: the run must
    // start only once.
    if (m_started || event->spontaneous())
        return;
    m_started = true;
    if (multiThreaded()) {
        onProgress(0, m_controller->start());
        return;
    }
    onProgress(0, m_controller->total());
    // The dialog is drawn before the GUI thread starts generating.
    QTimer::singleShot(0, this, [this] { m_controller->startSync(); });
}

void MGenerateProgress::reject() {}

void MGenerateProgress::onProgress(int done, int total)
{
    int const n = std::max(0, std::min(total, done + 1));
    ui->label->setText(tr("Generating question #%1 of %2...").arg(n).arg(total));
    ui->progressBar->setMaximum(total);
    ui->progressBar->setValue(done);
}

void MGenerateProgress::onFinished(int done, int total)
{
    if (done < total && m_reportShortfall) {
        onProgress(done, total);
        MRegenerateFailedDlg failed(this);
        failed.setNumGenerated(done);
        if (failed.exec() == MRegenerateFailedDlg::KeepTrying) {
            if (multiThreaded())
                m_controller->retry();
            else
                m_controller->retrySync();
            return;
        }
    }
    m_controller->setQuestionOptions();
    accept();
}
