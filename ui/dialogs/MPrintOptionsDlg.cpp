#include "ui/dialogs/MPrintOptionsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QVBoxLayout>

MPrintOptionsDlg::MPrintOptionsDlg(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MPrintOptionsDlg"));
    m_form.m_title = tr("Printing Options");
    m_form.m_className = QStringLiteral("MPrintOptionsDlg");
    m_form.m_root.m_name = QStringLiteral("MPrintOptionsDlg");
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    column->m_spacing = 6;
    m_toPrint = static_cast<DvComboBox*>(column->addChild(new DvComboBox(QStringLiteral("toPrint"))));
    m_ansFormat = static_cast<DvComboBox*>(column->addChild(new DvComboBox(QStringLiteral("ansFormat"))));
    column->addChild(new DvWidget(DvWidget::HLine, QStringLiteral("frame")));
    DvWidget* row = column->addChild(new DvWidget(DvWidget::HBox));
    row->addChild(new DvLabel(QStringLiteral("label")))->m_text = tr("Number of different versions to print:");
    m_numVersions = static_cast<DvLineEdit*>(row->addChild(new DvLineEdit(QStringLiteral("numVersions"))));
    row->addChild(new DvWidget(DvWidget::Stretch));
    m_variationBox = static_cast<DvGroupBox*>(column->addChild(new DvGroupBox(QStringLiteral("variationBox"))));
    m_variationBox->m_text = tr("Variation");
    DvWidget* grid = m_variationBox->addChild(new DvWidget(DvWidget::Grid));
    grid->m_gridColumns = 3;
    auto place = [grid](DvWidget* node, int r, int c, int span = 1) {
        grid->addChild(node);
        node->m_gridRow = r;
        node->m_gridColumn = c;
        node->m_gridColumnSpan = span;
        return node;
    };
    m_scrambleChoices = static_cast<DvCheckBox*>(place(new DvCheckBox(QStringLiteral("scrambleChoices")), 0, 0));
    m_scrambleChoices->m_text = tr("Scramble choices");
    m_scrambleQuestions = static_cast<DvCheckBox*>(place(new DvCheckBox(QStringLiteral("scrambleQuestions")), 1, 0));
    m_scrambleQuestions->m_text = tr("Scramble questions");
    m_scrambleType = static_cast<DvComboBox*>(place(new DvComboBox(QStringLiteral("scrambleType")), 1, 1));
    m_regenQuestions = static_cast<DvCheckBox*>(place(new DvCheckBox(QStringLiteral("regenQuestions")), 2, 0, 2));
    m_regenQuestions->m_text = tr("Regenerate questions");
    m_saveVersions = static_cast<DvCheckBox*>(place(new DvCheckBox(QStringLiteral("saveVersions")), 3, 0, 2));
    m_saveVersions->m_text = tr("Save each new version");

    dv_registerForm(this, &m_form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        buildWidgets();
        m_form.bindTo(this);
        m_buttonBox.bind(findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
    }
    for (QString const& item : {tr("Print assignment and answers"), tr("Print just the assignment"),
                                tr("Print just the answers")})
        m_toPrint->addItem(item);
    for (QString const& item : {tr("Answer sheet"), tr("Answer sheet, odds only"), tr("Answers in context")})
        m_ansFormat->addItem(item);
    for (QString const& item : {tr("within each set"), tr("by directions"), tr("across entire assignment")})
        m_scrambleType->addItem(item);
    m_toPrint->setAccessibleName(tr("What to print"));
    m_ansFormat->setAccessibleName(tr("How to print answers"));
    m_numVersions->setAccessibleName(tr("Number of different versions to print"));
    m_numVersions->setText(QStringLiteral("1"));
    if (dv_uiMode() == DvUiMode::Widgets)
        QMetaObject::connectSlotsByName(this);

    loadOptions();
    connect(this, &QDialog::accepted, this, &MPrintOptionsDlg::storeOptions);
    if (auto* edit = qobject_cast<QLineEdit*>(m_numVersions->boundWidget())) {
        // Nothing, 1-9 or 10-99: a leading 0 or a third digit is refused.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9][0-9]")), edit));
        int const width = edit->fontMetrics().horizontalAdvance(QStringLiteral("xxxxxxx"));
        edit->setFixedWidth(width);
        edit->setFixedHeight(edit->sizeHint().height());
    }
    m_scrambleType->setAccessibleName(tr("Scramble scope"));
    on_toPrint_currentIndexChanged(m_toPrint->currentIndex());
    on_numVersions_textChanged(m_numVersions->text());
    resize(sizeHint());
}

MPrintOptionsDlg::~MPrintOptionsDlg()
{
    dv_unregisterForm(this);
}

void MPrintOptionsDlg::buildWidgets()
{
    setWindowTitle(m_form.m_title);
    auto* column = new QVBoxLayout(this);
    auto named = [](QWidget* w, char const* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    column->addWidget(named(new QComboBox(this), "toPrint"));
    column->addWidget(named(new QComboBox(this), "ansFormat"));
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(named(line, "frame"));
    auto* row = new QHBoxLayout;
    row->addWidget(named(new QLabel(tr("Number of different versions to print:"), this), "label"));
    row->addWidget(named(new QLineEdit(this), "numVersions"));
    row->addStretch();
    column->addLayout(row);
    auto* box = new QGroupBox(tr("Variation"), this);
    box->setObjectName(QStringLiteral("variationBox"));
    auto* grid = new QGridLayout(box);
    auto* scrambleQuestions = new QCheckBox(tr("Scramble questions"), box);
    auto* scrambleType = new QComboBox(box);
    grid->addWidget(named(new QCheckBox(tr("Scramble choices"), box), "scrambleChoices"), 0, 0);
    grid->addWidget(named(scrambleQuestions, "scrambleQuestions"), 1, 0);
    grid->addWidget(named(scrambleType, "scrambleType"), 1, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(named(new QCheckBox(tr("Regenerate questions"), box), "regenQuestions"), 2, 0, 1, 2);
    grid->addWidget(named(new QCheckBox(tr("Save each new version"), box), "saveVersions"), 3, 0, 1, 2);
    column->addWidget(box);
    connect(scrambleQuestions, &QCheckBox::toggled, scrambleType, &QWidget::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    auto* last = new QHBoxLayout;
    last->addStretch();
    last->addWidget(buttons);
    column->addLayout(last);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MPrintOptionsDlg::loadOptions()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    // An index outside 0-2 leaves the box without a current item.
    auto index = [&settings](char const* key, int fallback) {
        int const i = settings.value(QLatin1String(key), fallback).toInt();
        return i >= 0 && i <= 2 ? i : -1;
    };
    m_toPrint->setCurrentIndex(index("WhatToPrint", 0));
    m_ansFormat->setCurrentIndex(index("ansFormat", 2));
    m_scrambleChoices->setChecked(settings.value(QStringLiteral("scrambleChoices"), false).toBool());
    m_scrambleQuestions->setChecked(settings.value(QStringLiteral("scrambleQuestions"), false).toBool());
    m_scrambleType->setEnabled(m_scrambleQuestions->isChecked());
    m_scrambleType->setCurrentIndex(index("scrambleType", 0));
    m_regenQuestions->setChecked(settings.value(QStringLiteral("regenQuestions"), true).toBool());
}

void MPrintOptionsDlg::storeOptions()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrintOptions"));
    settings.setValue(QStringLiteral("WhatToPrint"), m_toPrint->currentIndex());
    settings.setValue(QStringLiteral("ansFormat"), m_ansFormat->currentIndex());
    settings.setValue(QStringLiteral("scrambleChoices"), m_scrambleChoices->isChecked());
    settings.setValue(QStringLiteral("scrambleQuestions"), m_scrambleQuestions->isChecked());
    settings.setValue(QStringLiteral("regenQuestions"), m_regenQuestions->isChecked());
    settings.setValue(QStringLiteral("scrambleType"), m_scrambleType->currentIndex());
}

int MPrintOptionsDlg::getNumVersions() const
{
    bool ok = false;
    int const n = m_numVersions->text().toInt(&ok, 10);
    return ok ? n : 1;
}

MAnswerFormat::Type MPrintOptionsDlg::getAnswerFormat() const
{
    if (m_toPrint->currentIndex() == 1)
        return MAnswerFormat::NoAnswers;
    switch (m_ansFormat->currentIndex()) {
    case 0:
        return MAnswerFormat::AnswerSheet;
    case 1:
        return MAnswerFormat::OddAnswerSheet;
    case 2:
        return MAnswerFormat::AnswersInContext;
    default:
        return MAnswerFormat::NoAnswers;
    }
}

bool MPrintOptionsDlg::doPrintAssignment() const
{
    return m_toPrint->currentIndex() != 2;
}

bool MPrintOptionsDlg::doSaveNewVersions() const
{
    return m_saveVersions->isChecked();
}

int MPrintOptionsDlg::getVariationMethod() const
{
    int flags = 0;
    if (m_regenQuestions->isChecked())
        flags |= 1;
    if (m_scrambleChoices->isChecked())
        flags |= 2;
    if (m_scrambleQuestions->isChecked()) {
        static int const scopes[] = {4, 8, 16};
        int const i = m_scrambleType->currentIndex();
        if (i >= 0 && i <= 2)
            flags |= scopes[i];
    }
    return flags;
}

void MPrintOptionsDlg::on_numVersions_textChanged(QString const&)
{
    m_variationBox->setEnabled(getNumVersions() != 1);
}

void MPrintOptionsDlg::on_toPrint_currentIndexChanged(int index)
{
    m_ansFormat->setEnabled(index != 1);
}

void MPrintOptionsDlg::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    if (node->m_name == QLatin1String("numVersions"))
        on_numVersions_textChanged(node->text());
    else if (node->m_name == QLatin1String("toPrint"))
        on_toPrint_currentIndexChanged(node->currentIndex());
    else if (node->m_name == QLatin1String("scrambleQuestions") && !node->boundWidget())
        m_scrambleType->setEnabled(node->isChecked());
}
