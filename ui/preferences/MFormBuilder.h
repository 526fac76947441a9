// Builds a form's node tree and, when widgets are built, the matching Qt
// widgets and layouts in one pass, then binds the two by object name.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "forms/DvForm.h"

class QButtonGroup;
class QGridLayout;
class QLayout;
class QWidget;

class MFormBuilder
{
public:
    // One layout level: the node and, with widgets, the Qt layout it mirrors.
    struct Box
    {
        DvWidget* node = nullptr;
        QLayout* layout = nullptr;
        QWidget* owner = nullptr;
        int columns = 0;
        int placed = 0;
    };

    MFormBuilder(QWidget* host, DvForm& form, QString const& className, QString const& title);

    bool widgets() const { return m_widgets; }

    Box root(int spacing = 6);
    Box hbox(Box& parent, int spacing = 6);
    Box vbox(Box& parent, int spacing = 6);
    // Cells fill row by row unless placed with at().
    Box grid(Box& parent, int columns, int spacing = 6);
    Box group(Box& parent, QString const& name, QString const& title, bool vertical = true);
    void stretch(Box& parent, int factor = 0);
    void spacer(Box& parent, int width, int height, bool horizontalFixed, bool verticalFixed = true);
    // The next grid cell's position and span.
    void at(int row, int column, int rowSpan = 1, int columnSpan = 1);

    DvLabel* label(Box& parent, QString const& name, QString const& text);
    DvCheckBox* checkBox(Box& parent, QString const& name, QString const& text);
    DvRadioButton* radio(Box& parent, QString const& name, QString const& text, QString const& group);
    DvComboBox* comboBox(Box& parent, QString const& name, QStringList const& items = {});
    DvLineEdit* lineEdit(Box& parent, QString const& name);
    DvDoubleSpinBox* doubleSpinBox(Box& parent, QString const& name);
    DvListWidget* listWidget(Box& parent, QString const& name);
    DvStackedWidget* stackedWidget(Box& parent, QString const& name);
    void line(Box& parent, QString const& name);
    // A widget that is no node (a button box); null without widgets.
    void custom(Box& parent, QWidget* widget, int stretch = 0);

    // Binds the nodes, gives them their texts and connects slots by name.
    void finish();

private:
    template <class Node> Node* node(Box& parent, Node* n, QWidget* widget, QString const& text);
    void place(Box& parent, QWidget* widget, QLayout* layout);
    // A layout node of the kind and, with widgets, its Layout placed in parent.
    template <class Layout> Box layoutBox(Box& parent, DvWidget::Kind kind, int spacing, int columns);

    QWidget* m_host;
    DvForm& m_form;
    bool m_widgets;
    QList<QPair<DvWidget*, QString>> m_texts;
    QList<DvWidget*> m_itemsLater;
    QList<QStringList> m_items;
    int m_row = -1, m_column = -1, m_rowSpan = 1, m_columnSpan = 1;
};
