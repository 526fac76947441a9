#include "ui/dialogs/MQueryNumQuestionsDlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/MGlobalObject.h"
#include "generator/MMFCDialog.h"
#include "ui/views/DvButtonBox.h"

MQueryNumQuestionsDlg::MQueryNumQuestionsDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_validator(new QIntValidator(1, 100, this))
{
    setObjectName(QStringLiteral("MQueryNumQuestionsDlg"));
    m_form.m_title = tr("Change Assignment Length");
    m_form.m_className = QStringLiteral("MQueryNumQuestionsDlg");
    m_form.m_root.m_name = QStringLiteral("MQueryNumQuestionsDlg");
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    column->m_spacing = 6;
    m_label = static_cast<DvLabel*>(column->addChild(new DvLabel(QStringLiteral("label"))));
    m_label->m_text = tr("Enter the total number of questions you would like the\nassignment to have:");
    DvWidget* row = column->addChild(new DvWidget(DvWidget::HBox));
    row->m_spacing = 6;
    row->addChild(new DvWidget(DvWidget::Stretch));
    m_numQuestions = static_cast<DvLineEdit*>(row->addChild(new DvLineEdit(QStringLiteral("numQuestions"))));
    m_numQuestions->m_grow = true;
    row->addChild(new DvWidget(DvWidget::Stretch));
    m_errorMsg = static_cast<DvLabel*>(column->addChild(new DvLabel(QStringLiteral("errorMsg"))));
    dv_registerForm(this, &m_form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        buildWidgets();
        m_form.bindTo(this);
        m_buttonBox.bind(findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
        QMetaObject::connectSlotsByName(this);
    }
    m_numQuestions->setValidator(m_validator);
    m_numQuestions->setAccessibleName(tr("Number of questions:"));
    m_errorMsg->setText(QString());
    updateColors(g.colorScheme());
}

MQueryNumQuestionsDlg::~MQueryNumQuestionsDlg()
{
    dv_unregisterForm(this);
}

void MQueryNumQuestionsDlg::buildWidgets()
{
    setWindowTitle(m_form.m_title);
    resize(305, 132);
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel(m_label->m_text, this);
    label->setObjectName(QStringLiteral("label"));
    column->addWidget(label);
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("numQuestions"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(edit);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->setStretch(0, 10);
    row->setStretch(1, 9);
    row->setStretch(2, 10);
    column->addLayout(row);
    auto* error = new QLabel(QStringLiteral("TextLabel"), this);
    error->setObjectName(QStringLiteral("errorMsg"));
    column->addWidget(error);
    dvAddOkCancelBox(this, column);
}

void MQueryNumQuestionsDlg::setMinMaxCur(int minimum, int current, int maximum)
{
    m_validator->setRange(minimum, maximum);
    m_numQuestions->m_intBottom = minimum;
    m_numQuestions->m_intTop = maximum;
    m_numQuestions->m_hasIntRange = true;
    m_numQuestions->setText(QString::number(current));
    // Unbound, the text change reaches no slot.
    if (!m_numQuestions->boundWidget())
        on_numQuestions_textChanged(m_numQuestions->text());
    m_numQuestions->selectAll();
}

int MQueryNumQuestionsDlg::getNumDesired() const
{
    return ddxTextToInt(m_numQuestions->text());
}

void MQueryNumQuestionsDlg::on_numQuestions_textChanged(QString const& text)
{
    QString copy = text;
    int position = 0;
    bool const acceptable = m_validator->validate(copy, position) == QValidator::Acceptable;
    m_buttonBox.ok.setEnabled(acceptable);
    if (!acceptable) {
        bool isNumber = false;
        int const number = text.toInt(&isNumber, 10);
        if (isNumber && number < m_validator->bottom())
            m_showMinimum = true;
    }
    if (m_showMinimum)
        m_errorMsg->setText(tr("Minimum is %1").arg(m_validator->bottom()));
}

void MQueryNumQuestionsDlg::updateColors(MColorScheme scheme)
{
    m_errorMsg->setStyleSheet(scheme == MColorScheme::Dark ? QStringLiteral("QLabel { color:lightblue; }")
                                                           : QStringLiteral("QLabel { color:blue; }"));
}

void MQueryNumQuestionsDlg::changeEvent(QEvent* event)
{
    // The colour-scheme layer switches schemes through the palette.
    if (event->type() == QEvent::PaletteChange)
        updateColors(g.colorScheme());
    MFixedSizeDialog::changeEvent(event);
}

void MQueryNumQuestionsDlg::dvWidgetChanged(DvWidget* node, bool)
{
    if (node && node->m_name == QLatin1String("numQuestions"))
        on_numQuestions_textChanged(node->text());
}
