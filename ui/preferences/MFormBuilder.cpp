#include "ui/preferences/MFormBuilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

MFormBuilder::MFormBuilder(QWidget* host, DvForm& form, QString const& className, QString const& title)
    : m_host(host), m_form(form), m_widgets(host && dv_uiMode() == DvUiMode::Widgets)
{
    m_form.m_className = className;
    m_form.m_title = title;
    m_form.m_root.m_name = className;
    if (host) {
        host->setObjectName(className);
        host->setWindowTitle(title);
    }
}

MFormBuilder::Box MFormBuilder::root(int spacing)
{
    Box box{m_form.m_root.addChild(new DvWidget(DvWidget::VBox)), nullptr, m_host};
    box.node->m_spacing = spacing;
    if (m_widgets)
        box.layout = new QVBoxLayout(m_host);
    return box;
}

void MFormBuilder::at(int row, int column, int rowSpan, int columnSpan)
{
    m_row = row;
    m_column = column;
    m_rowSpan = rowSpan;
    m_columnSpan = columnSpan;
}

void MFormBuilder::place(Box& parent, QWidget* widget, QLayout* layout)
{
    if (!parent.layout)
        return;
    if (auto* grid = qobject_cast<QGridLayout*>(parent.layout)) {
        int row = m_row, column = m_column;
        if (row < 0) {
            row = parent.placed / parent.columns;
            column = parent.placed % parent.columns;
        }
        if (widget)
            grid->addWidget(widget, row, column, m_rowSpan, m_columnSpan);
        else
            grid->addLayout(layout, row, column, m_rowSpan, m_columnSpan);
        m_row = m_column = -1;
        m_rowSpan = m_columnSpan = 1;
    } else if (auto* boxLayout = qobject_cast<QBoxLayout*>(parent.layout)) {
        if (widget)
            boxLayout->addWidget(widget);
        else
            boxLayout->addLayout(layout);
    }
    ++parent.placed;
}

template <class Layout>
MFormBuilder::Box MFormBuilder::layoutBox(Box& parent, DvWidget::Kind kind, int spacing, int columns)
{
    Box box{parent.node->addChild(new DvWidget(kind)), nullptr, parent.owner, columns};
    box.node->m_spacing = spacing;
    if (m_widgets) {
        auto* layout = new Layout;
        layout->setSpacing(spacing);
        place(parent, nullptr, layout);
        box.layout = layout;
    }
    return box;
}

MFormBuilder::Box MFormBuilder::hbox(Box& parent, int spacing)
{
    return layoutBox<QHBoxLayout>(parent, DvWidget::HBox, spacing, 0);
}

MFormBuilder::Box MFormBuilder::vbox(Box& parent, int spacing)
{
    return layoutBox<QVBoxLayout>(parent, DvWidget::VBox, spacing, 0);
}

MFormBuilder::Box MFormBuilder::grid(Box& parent, int columns, int spacing)
{
    Box box = layoutBox<QGridLayout>(parent, DvWidget::Grid, spacing, columns);
    box.node->m_gridColumns = columns;
    return box;
}

MFormBuilder::Box MFormBuilder::group(Box& parent, QString const& name, QString const& title, bool vertical)
{
    QGroupBox* box = m_widgets ? new QGroupBox(m_host) : nullptr;
    DvWidget* n = node<DvGroupBox>(parent, new DvGroupBox(name), box, title);
    n->m_ordered = true;
    Box inner{n->addChild(new DvWidget(vertical ? DvWidget::VBox : DvWidget::HBox)), nullptr, parent.owner};
    inner.node->m_spacing = 6;
    if (box)
        inner.layout = vertical ? static_cast<QLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    return inner;
}

void MFormBuilder::stretch(Box& parent, int factor)
{
    parent.node->addChild(new DvWidget(DvWidget::Stretch));
    if (auto* box = qobject_cast<QBoxLayout*>(parent.layout)) {
        box->addStretch(factor);
        ++parent.placed;
    }
}

void MFormBuilder::spacer(Box& parent, int width, int height, bool horizontalFixed, bool verticalFixed)
{
    DvWidget* node = parent.node->addChild(new DvWidget(DvWidget::Spacer));
    node->m_spacerWidth = width;
    node->m_spacerHeight = height;
    if (!parent.layout)
        return;
    auto* item = new QSpacerItem(width, height, horizontalFixed ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                 verticalFixed ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    if (auto* grid = qobject_cast<QGridLayout*>(parent.layout)) {
        int row = m_row, column = m_column;
        if (row < 0) {
            row = parent.placed / parent.columns;
            column = parent.placed % parent.columns;
        }
        grid->addItem(item, row, column, m_rowSpan, m_columnSpan);
        m_row = m_column = -1;
        m_rowSpan = m_columnSpan = 1;
    } else {
        parent.layout->addItem(item);
    }
    ++parent.placed;
}

template <class Node> Node* MFormBuilder::node(Box& parent, Node* n, QWidget* widget, QString const& text)
{
    parent.node->addChild(n);
    if (widget) {
        widget->setObjectName(n->m_name);
        place(parent, widget, nullptr);
    }
    if (!text.isNull())
        m_texts.append({n, text});
    // Unbound nodes keep their text at once; bound ones get it in finish().
    n->m_text = text;
    return n;
}

DvLabel* MFormBuilder::label(Box& parent, QString const& name, QString const& text)
{
    return node(parent, new DvLabel(name), m_widgets ? new QLabel(m_host) : nullptr, text);
}

DvCheckBox* MFormBuilder::checkBox(Box& parent, QString const& name, QString const& text)
{
    return node(parent, new DvCheckBox(name), m_widgets ? new QCheckBox(m_host) : nullptr, text);
}

DvRadioButton* MFormBuilder::radio(Box& parent, QString const& name, QString const& text, QString const& group)
{
    QRadioButton* button = m_widgets ? new QRadioButton(m_host) : nullptr;
    DvRadioButton* n = node(parent, new DvRadioButton(name), button, text);
    n->m_groupName = group;
    n->m_explicitGroup = true;
    m_form.registerRadio(n);
    if (button) {
        auto* buttons = m_host->findChild<QButtonGroup*>(group, Qt::FindDirectChildrenOnly);
        if (!buttons) {
            buttons = new QButtonGroup(m_host);
            buttons->setObjectName(group);
        }
        buttons->addButton(button);
    }
    return n;
}

DvComboBox* MFormBuilder::comboBox(Box& parent, QString const& name, QStringList const& items)
{
    DvComboBox* n = node(parent, new DvComboBox(name), m_widgets ? new QComboBox(m_host) : nullptr, QString());
    m_itemsLater.append(n);
    m_items.append(items);
    return n;
}

DvLineEdit* MFormBuilder::lineEdit(Box& parent, QString const& name)
{
    return node(parent, new DvLineEdit(name), m_widgets ? new QLineEdit(m_host) : nullptr, QString());
}

DvDoubleSpinBox* MFormBuilder::doubleSpinBox(Box& parent, QString const& name)
{
    return node(parent, new DvDoubleSpinBox(name), m_widgets ? new QDoubleSpinBox(m_host) : nullptr, QString());
}

DvListWidget* MFormBuilder::listWidget(Box& parent, QString const& name)
{
    return node(parent, new DvListWidget(name), m_widgets ? new QListWidget(m_host) : nullptr, QString());
}

DvStackedWidget* MFormBuilder::stackedWidget(Box& parent, QString const& name)
{
    return node(parent, new DvStackedWidget(name), m_widgets ? new QStackedWidget(m_host) : nullptr, QString());
}

void MFormBuilder::line(Box& parent, QString const& name)
{
    QFrame* frame = nullptr;
    if (m_widgets) {
        frame = new QFrame(m_host);
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
    }
    node(parent, new DvWidget(DvWidget::HLine, name), frame, QString());
}

void MFormBuilder::custom(Box& parent, QWidget* widget, int stretch)
{
    if (!widget)
        return;
    if (auto* box = qobject_cast<QBoxLayout*>(parent.layout)) {
        box->addWidget(widget, stretch);
        ++parent.placed;
    } else {
        place(parent, widget, nullptr);
    }
}

void MFormBuilder::finish()
{
    if (m_widgets)
        m_form.bindTo(m_host);
    for (auto const& [n, text] : m_texts)
        n->setText(text);
    for (int i = 0; i < m_itemsLater.size(); ++i) {
        for (QString const& item : m_items[i])
            m_itemsLater[i]->addItem(item);
    }
    if (m_widgets)
        QMetaObject::connectSlotsByName(m_host);
}
