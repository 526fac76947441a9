#include "ui/dialogs/MPageSetupDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "foundation/CRect.h"
#include "helpers/problems/NumericUtils.h"
#include "ui/views/DvButtonBox.h"

MPageSetupDialog::MPageSetupDialog(QWidget* parent) : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MPageSetupDialog"));
    m_form.m_title = tr("Page Setup");
    m_form.m_className = QStringLiteral("MPageSetupDialog");
    m_form.m_root.m_name = QStringLiteral("MPageSetupDialog");
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    column->m_spacing = 6;
    DvWidget* paper = column->addChild(new DvGroupBox(QStringLiteral("groupBox_2")));
    DvWidget* paperGrid = paper->addChild(new DvWidget(DvWidget::Grid));
    paperGrid->m_gridColumns = 2;
    paperGrid->m_spacing = 6;
    auto addLabel = [](DvWidget* parent, char const* name, QString const& text) {
        DvWidget* label = parent->addChild(new DvLabel(QLatin1String(name)));
        label->m_text = text;
        return label;
    };
    addLabel(paperGrid, "label_7", tr("Paper Size:"));
    m_paperSize = static_cast<DvComboBox*>(paperGrid->addChild(new DvComboBox(QStringLiteral("paperSize"))));
    addLabel(paperGrid, "label_8", tr("Page Orientation:"));
    m_pageOrientation =
        static_cast<DvComboBox*>(paperGrid->addChild(new DvComboBox(QStringLiteral("pageOrientation"))));
    DvWidget* margins = column->addChild(new DvGroupBox(QStringLiteral("groupBox_3")));
    margins->m_text = tr("Margins");
    DvWidget* inner = margins->addChild(new DvWidget(DvWidget::VBox));
    inner->m_spacing = 6;
    DvWidget* unitsRow = inner->addChild(new DvWidget(DvWidget::HBox));
    addLabel(unitsRow, "label_6", tr("Units:"));
    m_unitsCombo = static_cast<DvComboBox*>(unitsRow->addChild(new DvComboBox(QStringLiteral("unitsCombo"))));
    unitsRow->addChild(new DvWidget(DvWidget::Stretch));
    DvWidget* grid = inner->addChild(new DvWidget(DvWidget::Grid));
    grid->m_gridColumns = 5;
    grid->m_spacing = 6;
    addLabel(grid, "label_3", tr("Left"));
    m_leftMargin = static_cast<DvDoubleSpinBox*>(grid->addChild(new DvDoubleSpinBox(QStringLiteral("leftMargin"))));
    addLabel(grid, "label", tr("Top"));
    m_topMargin = static_cast<DvDoubleSpinBox*>(grid->addChild(new DvDoubleSpinBox(QStringLiteral("topMargin"))));
    m_bottomMargin =
        static_cast<DvDoubleSpinBox*>(grid->addChild(new DvDoubleSpinBox(QStringLiteral("bottomMargin"))));
    addLabel(grid, "label_4", tr("Bottom"));
    m_rightMargin =
        static_cast<DvDoubleSpinBox*>(grid->addChild(new DvDoubleSpinBox(QStringLiteral("rightMargin"))));
    addLabel(grid, "label_2", tr("Right"));

    dv_registerForm(this, &m_form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        buildWidgets();
        m_form.bindTo(this);
        m_buttonBox.bind(findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")));
    }
    for (QString const& item : MarginUnits::paperItems())
        m_paperSize->addItem(item);
    m_pageOrientation->addItem(tr("Portrait"));
    m_pageOrientation->addItem(tr("Landscape"));
    m_unitsCombo->addItem(tr("Inches"));
    m_unitsCombo->addItem(tr("Centimeters"));
    m_paperSize->setAccessibleName(tr("Paper size"));
    m_pageOrientation->setAccessibleName(tr("Page orientation"));
    m_unitsCombo->setAccessibleName(tr("Margin units"));
    m_leftMargin->setAccessibleName(tr("Left margin"));
    m_topMargin->setAccessibleName(tr("Top margin"));
    m_rightMargin->setAccessibleName(tr("Right margin"));
    m_bottomMargin->setAccessibleName(tr("Bottom margin"));
    m_paperSize->setMinimumWidth(125);
    m_pageOrientation->setMinimumWidth(125);
    MarginUnits::setUpBoxes(boxes(), 0);
    if (dv_uiMode() == DvUiMode::Widgets)
        QMetaObject::connectSlotsByName(this);
    // The margins are still 0 here; the caller sets them in the stored units.
    int const units = MarginUnits::read();
    m_unitsCombo->setCurrentIndex(units);
    if (m_shownUnits != units)
        on_unitsCombo_currentIndexChanged(units);
}

MPageSetupDialog::~MPageSetupDialog()
{
    MarginUnits::write(m_unitsCombo->currentIndex());
    dv_unregisterForm(this);
}

void MPageSetupDialog::buildWidgets()
{
    setWindowTitle(m_form.m_title);
    resize(287, 330);
    auto* column = new QVBoxLayout(this);
    auto label = [this](char const* name, QString const& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto combo = [this](QString const& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        return c;
    };
    auto spin = [this](QString const& name) {
        auto* s = new QDoubleSpinBox(this);
        s->setObjectName(name);
        return s;
    };
    auto* paper = new QGroupBox(this);
    paper->setObjectName(QStringLiteral("groupBox_2"));
    auto* paperGrid = new QGridLayout(paper);
    paperGrid->addWidget(label("label_7", tr("Paper Size:")), 0, 0);
    paperGrid->addWidget(label("label_8", tr("Page Orientation:")), 1, 0);
    paperGrid->addWidget(combo(QStringLiteral("paperSize")), 0, 1);
    paperGrid->addWidget(combo(QStringLiteral("pageOrientation")), 1, 1);
    paperGrid->setColumnStretch(1, 1);
    column->addWidget(paper);

    auto* margins = new QGroupBox(tr("Margins"), this);
    margins->setObjectName(QStringLiteral("groupBox_3"));
    auto* inner = new QVBoxLayout(margins);
    auto* unitsRow = new QHBoxLayout;
    unitsRow->addWidget(label("label_6", tr("Units:")));
    unitsRow->addWidget(combo(QStringLiteral("unitsCombo")));
    unitsRow->addStretch();
    inner->addLayout(unitsRow);
    auto* grid = new QGridLayout;
    QLabel* left = label("label_3", tr("Left"));
    left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(left, 0, 0);
    grid->addWidget(spin(QStringLiteral("leftMargin")), 0, 1);
    auto* middle = new QVBoxLayout;
    QLabel* top = label("label", tr("Top"));
    top->setAlignment(Qt::AlignCenter);
    middle->addWidget(top);
    middle->addWidget(spin(QStringLiteral("topMargin")));
    middle->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Expanding));
    middle->addWidget(spin(QStringLiteral("bottomMargin")));
    QLabel* bottom = label("label_4", tr("Bottom"));
    bottom->setAlignment(Qt::AlignCenter);
    middle->addWidget(bottom);
    grid->addLayout(middle, 0, 2);
    grid->addWidget(spin(QStringLiteral("rightMargin")), 0, 3);
    grid->addWidget(label("label_2", tr("Right")), 0, 4);
    inner->addLayout(grid);
    column->addWidget(margins);

    dvAddOkCancelBox(this, column);
}

MarginUnits::Boxes MPageSetupDialog::boxes() const
{
    return {m_leftMargin, m_topMargin, m_rightMargin, m_bottomMargin};
}

void MPageSetupDialog::setMargins(double left, double top, double right, double bottom)
{
    double const twips[4] = {left, top, right, bottom};
    MarginUnits::fromTwips(boxes(), m_shownUnits, twips);
}

MPageSetupDialog::Margins MPageSetupDialog::getMargins() const
{
    double twips[4];
    MarginUnits::toTwips(boxes(), m_shownUnits, twips);
    return {twips[0], twips[1], twips[2], twips[3]};
}

CRect MPageSetupDialog::getRoundedMargins() const
{
    Margins const m = getMargins();
    return CRect(roundToInt(m.left), roundToInt(m.top), roundToInt(m.right), roundToInt(m.bottom));
}

void MPageSetupDialog::setOrientation(QPageLayout::Orientation orientation)
{
    bool const blocked = m_pageOrientation->blockSignals(true);
    m_pageOrientation->setCurrentIndex(orientation == QPageLayout::Portrait ? 0 : 1);
    m_pageOrientation->blockSignals(blocked);
}

QPageLayout::Orientation MPageSetupDialog::getOrientation() const
{
    return m_pageOrientation->currentIndex() == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

void MPageSetupDialog::setPageSizeId(QPageSize::PageSizeId id)
{
    m_paperSize->setCurrentIndex(MarginUnits::paperIndex(id));
}

QPageSize::PageSizeId MPageSetupDialog::getPageSizeId() const
{
    return MarginUnits::paperId(m_paperSize->currentIndex());
}

bool MPageSetupDialog::marginsLeaveRoom() const
{
    double twips[4];
    MarginUnits::toTwips(boxes(), m_shownUnits, twips);
    return MarginUnits::leaveRoom(getPageSizeId(), m_pageOrientation->currentIndex(), twips);
}

QString marginsTooLargeText()
{
    return QCoreApplication::translate("MPageSetupDialog",
                                       "The margins leave less than one inch of the page to print on.  "
                                       "Please make them smaller.");
}

void MPageSetupDialog::accept()
{
    if (!marginsLeaveRoom()) {
        QMessageBox::warning(this, m_form.m_title, marginsTooLargeText());
        return;
    }
    MFixedSizeDialog::accept();
}

void MPageSetupDialog::on_pageOrientation_currentIndexChanged(int)
{
    MarginUnits::turn(boxes(), m_pageOrientation->currentIndex());
}

void MPageSetupDialog::on_unitsCombo_currentIndexChanged(int)
{
    int const units = m_unitsCombo->currentIndex() == 0 ? 0 : 1;
    if (units == m_shownUnits)
        return;
    MarginUnits::changeUnits(boxes(), units);
    m_shownUnits = units;
}

void MPageSetupDialog::dvWidgetChanged(DvWidget* node, bool)
{
    if (!node)
        return;
    if (node->m_name == QLatin1String("pageOrientation"))
        on_pageOrientation_currentIndexChanged(node->currentIndex());
    else if (node->m_name == QLatin1String("unitsCombo"))
        on_unitsCombo_currentIndexChanged(node->currentIndex());
}
