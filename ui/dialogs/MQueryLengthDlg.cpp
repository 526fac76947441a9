#include "ui/dialogs/MQueryLengthDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_label(new QLabel(this)), m_buttonBox(new QDialogButtonBox(this))
{
    setObjectName(QStringLiteral("MQueryLengthDlg"));
    setWindowTitle(tr("Assignment Length"));
    auto* layout = new QVBoxLayout(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setText(QStringLiteral("TextLabel"));
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_label);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg() = default;

void MQueryLengthDlg::setLengths(double shortest, int roundedUp)
{
    QString const fixed = QString::number(shortest, 'f', 2);
    m_label->setText(tr("The shortest the assignment can be is %1 pages.").arg(fixed) + QLatin1Char('\n') +
                     tr("Would you like to make it that length or round up to %n page(s)?", "", roundedUp));
    m_buttonBox->button(QDialogButtonBox::Yes)->setText(tr("%n page(s)", "", roundedUp));
    m_buttonBox->button(QDialogButtonBox::No)->setText(tr("%1 pages").arg(fixed));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* button)
{
    if (button == m_buttonBox->button(QDialogButtonBox::Yes))
        done(RoundUp);
    else if (button == m_buttonBox->button(QDialogButtonBox::No))
        done(KeepShortest);
    else
        done(0);
}

int roundedUpPageCount(double shortest)
{
    double const whole = std::ceil(shortest);
    int n = static_cast<int>(whole);
    if (whole - shortest < 0.1)
        ++n;
    return n;
}
