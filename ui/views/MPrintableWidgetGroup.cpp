#include <QPrintDialog>
#include <QPrinter>

#include "app/ColorScheme.h"
#include "output/painting/DvPainter.h"
#include "ui/views/MPrintableWidget.h"
#include "ui/views/MSystemWatcher.h"
#include "ui/views/PrintTestPages.h"
#include "ui/views/Ui_MPrintableWidgetGroup.h"

MPrintableWidgetGroup::MPrintableWidgetGroup(QWidget* parent) : QWidget(parent), m_ui(new Ui_MPrintableWidgetGroup)
{
    m_ui->setupUi(this);
    MPrintableWidget* widget = m_ui->printableWidget;
    connect(m_ui->boundingBox, &QCheckBox::toggled, widget, &MPrintableWidget::setDrawBoundingBox);
    connect(m_ui->grid, &QCheckBox::toggled, widget, &MPrintableWidget::setDrawGrid);
    connect(m_ui->zoom, &QSpinBox::valueChanged, widget, &MPrintableWidget::setZoom);
    connect(m_ui->copyToClipboard, &QToolButton::clicked, widget, &MPrintableWidget::copyToClipboard);
    connect(m_ui->saveSVG, &QToolButton::clicked, widget, &MPrintableWidget::saveSVG);

    connect(widget, &MPrintableWidget::sizeChanged, m_ui->size, &QLabel::setText);
    connect(widget, &MPrintableWidget::zoomChanged, m_ui->zoom, &QSpinBox::setValue);
    connect(widget, &MPrintableWidget::drawBoundingBoxChanged, m_ui->boundingBox, &QCheckBox::setChecked);
    connect(widget, &MPrintableWidget::drawGridChanged, m_ui->grid, &QCheckBox::setChecked);

    m_ui->boundingBox->setChecked(widget->drawBoundingBox());
    m_ui->grid->setChecked(widget->drawGrid());
    m_ui->zoom->setValue(widget->zoom());

    // This toolkit has no colour-scheme signal: a scheme change arrives as a
    // palette change.
    applyColorScheme(applicationColorScheme());
    auto* watcher = new MSystemWatcher(this, this);
    connect(watcher, &MSystemWatcher::paletteChanged, this, [this] { applyColorScheme(applicationColorScheme()); });
}

MPrintableWidgetGroup::~MPrintableWidgetGroup()
{
    delete m_ui;
}

MPrintableWidget* MPrintableWidgetGroup::getPrintableWidget() const
{
    return m_ui->printableWidget;
}

void MPrintableWidgetGroup::applyColorScheme(MColorScheme scheme)
{
    bool const dark = scheme == MColorScheme::Dark;
    m_ui->printButton->setIcon(QIcon(dark ? QStringLiteral(":/res/Toolbar/Print Dark.svg")
                                          : QStringLiteral(":/res/Toolbar/Print.svg")));
    m_ui->copyToClipboard->setIcon(QIcon(dark ? QStringLiteral(":/res/Toolbar/Copy Dark.svg")
                                              : QStringLiteral(":/res/Toolbar/Copy.svg")));
    m_ui->saveSVG->setIcon(QIcon(dark ? QStringLiteral(":/res/Toolbar/Save SVG Dark.svg")
                                      : QStringLiteral(":/res/Toolbar/Save SVG.svg")));
}

void MPrintableWidgetGroup::printChosen(DvPainter* painter)
{
    int const index = m_ui->printTestCombo->currentIndex();
    if (index == 0)
        m_ui->printableWidget->drawTo(painter, true, nullptr);
    else
        printTestItem(painter, index);
}

void MPrintableWidgetGroup::on_printButton_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DvPainter painter(&printer);
    printChosen(&painter);
}
