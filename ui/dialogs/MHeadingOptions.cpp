#include "ui/dialogs/MHeadingOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <tuple>

#include "document/MDocument.h"
#include "ui/views/MHeadingWidget.h"
#include "ui/views/DvButtonBox.h"

MHeadingOptions::MHeadingOptions(MDocument* document, QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MHeadingOptions"));
    heading.version = 1;
    buildForm();
    dv_registerForm(this, &m_form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        buildWidgets();
        m_form.bindTo(this);
        m_buttonBox.bind(findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
        m_preview = findChild<MHeadingWidget*>(QStringLiteral("preview"));
    }
    if (!m_preview) {
        m_preview = new MHeadingWidget(this);
        m_preview->setObjectName(QStringLiteral("preview"));
    }
    if (document)
        heading = document->heading;
    m_preview->setHeading(&heading);
    // Filling the fields runs the slots, which write the same values back.
    MHeading const start = heading;
    m_title1->setText(start.subtitle);
    m_title2->setText(start.title);
    m_nameLabel->setText(start.nameLabel);
    m_dateLabel->setText(start.dateLabel);
    m_periodLabel->setText(start.periodLabel);
    m_additionalLabel->setText(start.additionalLabel);
    m_showName->setChecked(start.includeName);
    m_showDate->setChecked(start.includeDate);
    m_showPeriod->setChecked(start.includePeriod);
    m_showAdditional->setChecked(start.includeAdditional);
    m_version->setValueF(start.version);
    m_showVersion->setChecked(start.includeVersion);
    heading = start;
    m_title2->setFocus();
    m_title2->selectAll();
    m_title1->setAccessibleName(tr("Title 1"));
    m_title2->setAccessibleName(tr("Title 2"));
    m_nameLabel->setAccessibleName(tr("Name label"));
    m_dateLabel->setAccessibleName(tr("Date label"));
    m_periodLabel->setAccessibleName(tr("Period label"));
    m_additionalLabel->setAccessibleName(tr("Additional label"));
    m_version->setAccessibleName(tr("Version"));
    resize(sizeHint());
}

MHeadingOptions::~MHeadingOptions()
{
    dv_unregisterForm(this);
}

void MHeadingOptions::buildForm()
{
    m_form.m_title = tr("Modify Heading");
    m_form.m_className = QStringLiteral("MHeadingOptions");
    m_form.m_root.m_name = QStringLiteral("MHeadingOptions");
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    column->addChild(new DvWidget(DvWidget::Custom, QStringLiteral("preview")));
    DvWidget* row = column->addChild(new DvWidget(DvWidget::HBox));
    row->m_spacing = 12;
    DvWidget* left = row->addChild(new DvWidget(DvWidget::VBox));
    DvWidget* group1 = left->addChild(new DvGroupBox(QStringLiteral("groupBox")));
    group1->m_text = tr("Title 1");
    m_title1 = static_cast<DvLineEdit*>(group1->addChild(new DvLineEdit(QStringLiteral("title1"))));
    DvWidget* group2 = left->addChild(new DvGroupBox(QStringLiteral("groupBox_2")));
    group2->m_text = tr("Title 2");
    m_title2 = static_cast<DvLineEdit*>(group2->addChild(new DvLineEdit(QStringLiteral("title2"))));
    left->addChild(new DvWidget(DvWidget::Stretch));
    DvWidget* student = row->addChild(new DvGroupBox(QStringLiteral("groupBox_3")));
    student->m_text = tr("Student Information");
    DvWidget* grid = student->addChild(new DvWidget(DvWidget::Grid));
    grid->m_gridColumns = 2;
    auto line = [&](char const* check, char const* edit, QString const& caption, DvCheckBox*& box,
                    DvLineEdit*& field) {
        box = static_cast<DvCheckBox*>(grid->addChild(new DvCheckBox(QLatin1String(check))));
        box->m_text = caption;
        field = static_cast<DvLineEdit*>(grid->addChild(new DvLineEdit(QLatin1String(edit))));
    };
    line("showName", "nameLabel", tr("Show name line and label it"), m_showName, m_nameLabel);
    line("showDate", "dateLabel", tr("Show date line and label it"), m_showDate, m_dateLabel);
    line("showPeriod", "periodLabel", tr("Show period line and label it"), m_showPeriod, m_periodLabel);
    line("showAdditional", "additionalLabel", tr("Show additional line and label it"), m_showAdditional,
         m_additionalLabel);
    DvWidget* right = row->addChild(new DvWidget(DvWidget::VBox));
    DvWidget* versionRow = right->addChild(new DvWidget(DvWidget::HBox));
    versionRow->addChild(new DvLabel(QStringLiteral("label")))->m_text = tr("Version:");
    m_version = static_cast<DvSpinBox*>(versionRow->addChild(new DvSpinBox(QStringLiteral("version"))));
    m_version->m_minimum = 1;
    m_version->m_maximum = 99;
    m_version->m_decimals = 0;
    m_showVersion = static_cast<DvCheckBox*>(right->addChild(new DvCheckBox(QStringLiteral("showVersion"))));
    m_showVersion->m_text = tr("Include the version number");
    right->addChild(new DvWidget(DvWidget::Stretch));
}

void MHeadingOptions::buildWidgets()
{
    setWindowTitle(m_form.m_title);
    auto* column = new QVBoxLayout(this);
    auto* preview = new MHeadingWidget(this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setFrameShape(QFrame::Box);
    preview->setFrameShadow(QFrame::Sunken);
    column->addWidget(preview);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto edit = [this](QString const& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    auto* left = new QVBoxLayout;
    QList<std::tuple<char const*, char const*, QString>> const titles = {{"groupBox", "title1", tr("Title 1")},
                                                                         {"groupBox_2", "title2", tr("Title 2")}};
    for (auto const& [group, field, title] : titles) {
        auto* box = new QGroupBox(title, this);
        box->setObjectName(QLatin1String(group));
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(edit(QLatin1String(field)));
        left->addWidget(box);
    }
    left->addStretch();
    row->addLayout(left, 2);
    auto* student = new QGroupBox(tr("Student Information"), this);
    student->setObjectName(QStringLiteral("groupBox_3"));
    auto* grid = new QGridLayout(student);
    int r = 0;
    QList<QPair<DvWidget*, DvWidget*>> const lines = {{m_showName, m_nameLabel},
                                                      {m_showDate, m_dateLabel},
                                                      {m_showPeriod, m_periodLabel},
                                                      {m_showAdditional, m_additionalLabel}};
    for (auto const& [check, field] : lines) {
        auto* box = new QCheckBox(check->m_text, student);
        box->setObjectName(check->m_name);
        grid->addWidget(box, r, 0);
        grid->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), r, 1);
        grid->addWidget(edit(field->m_name), r, 2);
        ++r;
    }
    row->addWidget(student, 3);
    auto* right = new QVBoxLayout;
    auto* versionRow = new QHBoxLayout;
    auto* label = new QLabel(tr("Version:"), this);
    label->setObjectName(QStringLiteral("label"));
    versionRow->addWidget(label);
    auto* version = new QSpinBox(this);
    version->setObjectName(QStringLiteral("version"));
    version->setRange(1, 99);
    versionRow->addWidget(version);
    versionRow->addStretch();
    right->addLayout(versionRow);
    auto* showVersion = new QCheckBox(m_showVersion->m_text, this);
    showVersion->setObjectName(QStringLiteral("showVersion"));
    right->addWidget(showVersion);
    right->addStretch();
    row->addLayout(right, 0);
    column->addLayout(row);
    QDialogButtonBox* box = dvAddOkCancelBox(this, column);
    QMetaObject::connectSlotsByName(this);
    QList<QWidget*> order;
    for (char const* name : {"title1", "title2", "showName", "nameLabel", "showDate", "dateLabel", "showPeriod",
                             "periodLabel", "showAdditional", "additionalLabel"})
        order << findChild<QWidget*>(QLatin1String(name));
    order << version << showVersion << box;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MHeadingOptions::changed()
{
    update();
    if (m_preview)
        m_preview->update();
}

void MHeadingOptions::on_title1_textChanged(QString const& text) { heading.subtitle = text; changed(); }
void MHeadingOptions::on_title2_textChanged(QString const& text) { heading.title = text; changed(); }
void MHeadingOptions::on_nameLabel_textChanged(QString const& text) { heading.nameLabel = text; changed(); }
void MHeadingOptions::on_dateLabel_textChanged(QString const& text) { heading.dateLabel = text; changed(); }
void MHeadingOptions::on_periodLabel_textChanged(QString const& text) { heading.periodLabel = text; changed(); }
void MHeadingOptions::on_additionalLabel_textChanged(QString const& text)
{
    heading.additionalLabel = text;
    changed();
}
void MHeadingOptions::on_version_valueChanged(int value) { heading.version = value; changed(); }
void MHeadingOptions::on_showName_toggled(bool on) { heading.includeName = on; changed(); }
void MHeadingOptions::on_showDate_toggled(bool on) { heading.includeDate = on; changed(); }
void MHeadingOptions::on_showPeriod_toggled(bool on) { heading.includePeriod = on; changed(); }
void MHeadingOptions::on_showAdditional_toggled(bool on) { heading.includeAdditional = on; changed(); }
void MHeadingOptions::on_showVersion_toggled(bool on) { heading.includeVersion = on; changed(); }

void MHeadingOptions::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    QString const& name = node->m_name;
    if (name == QLatin1String("title1"))
        on_title1_textChanged(node->text());
    else if (name == QLatin1String("title2"))
        on_title2_textChanged(node->text());
    else if (name == QLatin1String("nameLabel"))
        on_nameLabel_textChanged(node->text());
    else if (name == QLatin1String("dateLabel"))
        on_dateLabel_textChanged(node->text());
    else if (name == QLatin1String("periodLabel"))
        on_periodLabel_textChanged(node->text());
    else if (name == QLatin1String("additionalLabel"))
        on_additionalLabel_textChanged(node->text());
    else if (name == QLatin1String("version"))
        on_version_valueChanged(node->value());
    else if (name == QLatin1String("showName"))
        on_showName_toggled(node->isChecked());
    else if (name == QLatin1String("showDate"))
        on_showDate_toggled(node->isChecked());
    else if (name == QLatin1String("showPeriod"))
        on_showPeriod_toggled(node->isChecked());
    else if (name == QLatin1String("showAdditional"))
        on_showAdditional_toggled(node->isChecked());
    else if (name == QLatin1String("showVersion"))
        on_showVersion_toggled(node->isChecked());
}
