#include "ui/preferences/MPreferencesDlg.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

#include "app/MGlobalObject.h"
#include "document/MHeading.h"
#include "ui/preferences/MFormBuilder.h"
#include "ui/preferences/MPreferencePages.h"

MPreferencesDlg::MPreferencesDlg(QWidget* parent) : QDialog(parent), m_working(g.m_prefs)
{
    MFormBuilder b(this, m_form, QStringLiteral("MPreferencesDlg"), tr("Preferences"));
    auto root = b.root();
    auto row = b.hbox(root);
    m_listWidget = b.listWidget(row, QStringLiteral("listWidget"));
    m_stackedWidget = b.stackedWidget(row, QStringLiteral("stackedWidget"));
    QDialogButtonBox* box = nullptr;
    if (b.widgets()) {
        resize(620, 500);
        box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                       QDialogButtonBox::RestoreDefaults,
                                   this);
        box->setObjectName(QStringLiteral("buttonBox"));
        b.custom(root, box);
        connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    b.finish();
    dv_registerForm(this, &m_form);
    m_buttonBox.bind(box);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* list = qobject_cast<QListWidget*>(m_listWidget->boundWidget());
    auto* stack = qobject_cast<QStackedWidget*>(m_stackedWidget->boundWidget());
    if (list) {
        list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        list->setSpacing(2);
    }
    if (stack) {
        stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        if (auto* layout = qobject_cast<QBoxLayout*>(row.layout))
            layout->setStretchFactor(stack, 1);
    }
    QStringList const titles = {tr("General"),          tr("Default Heading"),       tr("Multiple Choice"),
                                tr("Default Page Settings"), tr("Question Layout"), tr("Notation"),
                                tr("Units and Variables"),   tr("Dravo Works")};
    for (QString const& title : titles)
        m_listWidget->addItem(title);
    QList<MPreferencePage*> const pages = {
        new MPreferencePageGeneral(&m_working, this),   new MPreferencePageHeading(&m_working, this),
        new MPreferencePageChoices(&m_working, this),   new MPreferencePageMargins(&m_working, this),
        new MPreferencePageLayout(&m_working, this),    new MPreferencePageFunctions(&m_working, this),
        new MPreferencePageProblems(&m_working, this),  new MPreferencePagePellam(&m_working, this)};
    for (MPreferencePage* page : pages) {
        if (!stack)
            page->hide();
        m_stackedWidget->addWidget(page);
    }
    if (list) {
        list->setMinimumWidth(QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("Default Page Settings xxxxxxx")));
        list->setCurrentRow(-1);
    }
    if (stack)
        stack->setCurrentIndex(-1);
    if (QPushButton* restore = box ? box->button(QDialogButtonBox::RestoreDefaults) : nullptr)
        connect(restore, &QPushButton::clicked, this, &MPreferencesDlg::onRestoreDefaults_clicked);
    if (list && stack)
        connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    connect(this, &QDialog::accepted, this, &MPreferencesDlg::wasAccepted);
    connect(this, &QDialog::rejected, this, [] { g.applyColorSchemePreference(g.m_prefs.m_colorScheme); });
    adjustSize();
}

MPreferencesDlg::~MPreferencesDlg()
{
    dv_unregisterForm(this);
}

int MPreferencesDlg::dvPageCount() const
{
    return m_stackedWidget->count();
}

QStringList MPreferencesDlg::dvPageTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_listWidget->count(); ++i)
        titles << m_listWidget->itemText(i);
    return titles;
}

int MPreferencesDlg::dvCurrentPage() const
{
    return m_stackedWidget->currentIndex();
}

void MPreferencesDlg::dvSetCurrentPage(int index)
{
    if (index < 0 || index >= dvPageCount())
        return;
    m_stackedWidget->setCurrentIndex(index);
    m_listWidget->setCurrentIndex(index);
}

QWidget* MPreferencesDlg::dvPageWidget(int index) const
{
    return static_cast<QWidget*>(m_stackedWidget->widget(index));
}

void MPreferencesDlg::onRestoreDefaults_clicked()
{
    if (auto* page = qobject_cast<MPreferencePage*>(dvPageWidget(dvCurrentPage())))
        page->restoreDefaults();
}

void MPreferencesDlg::dvRestoreDefaults()
{
    onRestoreDefaults_clicked();
}

void MPreferencesDlg::accept()
{
    for (int i = 0; i < dvPageCount(); ++i) {
        auto* page = qobject_cast<MPreferencePage*>(dvPageWidget(i));
        if (!page)
            continue;
        if (!page->okToAccept()) {
            dvSetCurrentPage(i);
            return;
        }
    }
    QDialog::accept();
}

void MPreferencesDlg::wasAccepted()
{
    MPreferences const& old = g.m_prefs;
    MDocument& doc = g.m_doc;
    // A document that still has the old default heading takes the new one.
    MHeading const oldHeading = old.getHeading();
    MHeading const newHeading = m_working.getHeading();
    bool const headingChanged = doc.heading == oldHeading && newHeading != oldHeading;
    if (headingChanged)
        doc.setHeading(newHeading);
    bool const numChoicesChanged = old.m_numChoices != m_working.m_numChoices;
    bool const layoutChanged = old.m_tightLayout != m_working.m_tightLayout;
    bool const lettersChanged = QString(old.m_letters) != QString(m_working.m_letters);

    g.m_prefs = m_working;

    doc.setLayoutTechnique(static_cast<MLayoutTechnique::Type>(g.m_prefs.m_tightLayout));
    if (layoutChanged)
        doc.docChangedSignal.raise();
    if (numChoicesChanged)
        doc.setAllNumChoices(g.m_prefs.m_numChoices);
    if (lettersChanged)
        doc.renumberGenerators();
    // One mark for everything the document took, the heading included, so
    // that closing it asks before the change is lost.
    if (headingChanged || numChoicesChanged || lettersChanged)
        doc.setModifiedFlag(true);
    g.m_prefs.store();
}
