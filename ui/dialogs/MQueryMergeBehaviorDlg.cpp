#include "ui/dialogs/MQueryMergeBehaviorDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MPreferences.h"
#include "app/MGlobalObject.h"
#include "ui/views/DvButtonBox.h"

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MQueryMergeBehaviorDlg"));
    m_form.m_title = tr("Merge Method");
    m_form.m_className = QStringLiteral("MQueryMergeBehaviorDlg");
    m_form.m_root.m_name = QStringLiteral("MQueryMergeBehaviorDlg");
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    column->m_spacing = 6;
    m_organize = static_cast<DvRadioButton*>(column->addChild(new DvRadioButton(QStringLiteral("organize"))));
    m_organize->m_text = tr("Group similar topics together");
    m_append = static_cast<DvRadioButton*>(column->addChild(new DvRadioButton(QStringLiteral("append"))));
    m_append->m_text = tr("Place the assignments end to end");
    for (DvWidget* radio : {static_cast<DvWidget*>(m_organize), static_cast<DvWidget*>(m_append)}) {
        radio->m_groupName = QStringLiteral("buttonGroup");
        radio->m_explicitGroup = true;
        m_form.registerRadio(radio);
    }
    DvWidget* row = column->addChild(new DvWidget(DvWidget::HBox));
    row->m_spacing = 6;
    DvWidget* indent = row->addChild(new DvWidget(DvWidget::Spacer));
    indent->m_spacerWidth = 10;
    indent->m_spacerHeight = 10;
    m_remember = static_cast<DvCheckBox*>(row->addChild(new DvCheckBox(QStringLiteral("remember"))));
    m_remember->m_text = tr("Always do it this way");
    dv_registerForm(this, &m_form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        buildWidgets();
        m_form.bindTo(this);
        m_buttonBox.bind(findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
    }
    m_organize->setChecked(true);
}

MQueryMergeBehaviorDlg::~MQueryMergeBehaviorDlg()
{
    dv_unregisterForm(this);
}

void MQueryMergeBehaviorDlg::buildWidgets()
{
    setWindowTitle(m_form.m_title);
    resize(400, 112);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    for (DvWidget* node : {static_cast<DvWidget*>(m_organize), static_cast<DvWidget*>(m_append)}) {
        auto* radio = new QRadioButton(node->m_text, this);
        radio->setObjectName(node->m_name);
        group->addButton(radio);
        column->addWidget(radio);
    }
    auto* row = new QHBoxLayout;
    row->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* remember = new QCheckBox(m_remember->m_text, this);
    remember->setObjectName(QStringLiteral("remember"));
    row->addWidget(remember);
    column->addLayout(row);
    dvAddOkCancelBox(this, column);
}

int MQueryMergeBehaviorDlg::getMergeMethod() const
{
    return m_append->isChecked() ? 1 : 0;
}

int MQueryMergeBehaviorDlg::getMergePreference() const
{
    return m_remember->isChecked() ? getMergeMethod() : MPreferences::MergeAsk;
}

std::int32_t MPreferences::getMergeMethod()
{
    if (m_mergeMethod != MergeAsk)
        return m_mergeMethod;
    MQueryMergeBehaviorDlg dialog(g.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return MergeCancelled;
    m_mergeMethod = dialog.getMergePreference();
    return dialog.getMergeMethod();
}
