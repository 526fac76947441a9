// The preferences dialog: a list of page titles beside the chosen page; all
// pages edit one working copy, applied to the program, the open document
// and the settings on OK.
#pragma once

#include <QDialog>
#include <QStringList>

#include "app/MPreferences.h"
#include "forms/DvForm.h"
#include "ui/views/DvButtonBox.h"

class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent = nullptr);
    ~MPreferencesDlg() override;

    // Asks every page in order; the first to refuse is shown and OK waits.
    void accept() override;

    int dvPageCount() const;
    QStringList dvPageTitles() const;
    int dvCurrentPage() const;
    void dvSetCurrentPage(int index);
    QWidget* dvPageWidget(int index) const;
    void dvRestoreDefaults();

    MPreferences m_working;
    DvForm m_form;
    DvButtonBox m_buttonBox{QStringLiteral("buttonBox")};
    DvListWidget* m_listWidget = nullptr;
    DvStackedWidget* m_stackedWidget = nullptr;

public slots:
    void onRestoreDefaults_clicked();
    void wasAccepted();
};
