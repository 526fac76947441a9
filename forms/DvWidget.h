// The form node: a toolkit-neutral stand-in for one control or layout item of
// a dialog. A node bound to a live Qt widget acts on that widget; an unbound
// node keeps everything in its own fields, so dialog code written against
// nodes runs alike with or without widgets.
#pragma once

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

class DvForm;
class QFont;
class QObject;
class QValidator;
class QWidget;

struct DvMenuItem
{
    bool isSeparator = false;
    QString text;
    QString data;
    QIcon icon;
    QList<DvMenuItem> subItems;
};

class DvWidget
{
public:
    // The numbers are fixed: the JSON dump and dialog code test them.
    enum Kind : int
    {
        Custom = 0,
        Dialog = 1,
        GroupBox = 2,
        Label = 3,
        CheckBox = 4,
        RadioButton = 5,
        PushButton = 6,
        ToolButton = 7,
        ComboBox = 8,
        Slider = 9,
        SpinBox = 10,
        DoubleSpinBox = 11,
        LineEdit = 12,
        PlainTextEdit = 13,
        TextEdit = 14,
        HLine = 15,
        VLine = 16,
        ListWidget = 17,
        StackedWidget = 18,
        DateEdit = 19,
        ColorPicker = 20,
        WarningIcon = 21,
        HBox = 22,
        VBox = 23,
        Grid = 24,
        Stretch = 25,
        Spacer = 26,
    };

    explicit DvWidget(Kind kind, QString const& name = QString());
    virtual ~DvWidget();

    DvWidget(DvWidget const&) = delete;
    DvWidget& operator=(DvWidget const&) = delete;

    // Layout kinds are never named, found or bound.
    static bool isLayoutKind(Kind kind) { return kind >= HBox && kind <= Spacer; }
    bool isLayout() const { return isLayoutKind(m_kind); }

    // State
    void setEnabled(bool enabled);
    // Unbound: this node and every ancestor enabled.
    bool isEnabled() const;
    void setVisible(bool visible);
    // Unbound: the node's own flag only.
    bool isVisible() const;
    // Unbound radio nodes uncheck the others of their group name.
    void setChecked(bool checked);
    bool isChecked() const;
    // The previous state; false and no effect when unbound.
    bool blockSignals(bool block);

    // Text
    void setText(QString const& text);
    QString text() const;
    void setPlaceholderText(QString const& text);
    QString placeholderText() const;
    void setWordWrap(bool wrap);
    void setAccessibleName(QString const& name);
    // Keeps the range of an integer validator, not the validator.
    void setValidator(QValidator const* validator);
    void setStyleSheet(QString const& sheet);
    void selectAll();

    // Items and current index
    void addItem(QString const& text);
    void addItem(QIcon const& icon, QString const& text);
    void setItemIcon(int index, QIcon const& icon);
    void removeItem(int index);
    void clear();
    int count() const;
    // Exact and case-sensitive; -1 when none.
    int findText(QString const& text) const;
    void setCurrentIndex(int index);
    int currentIndex() const;
    QString currentText() const;
    QString itemText(int index) const;
    void setCurrentText(QString const& text);

    // Numbers
    void setRangeF(double low, double high);
    void setMinimum(int value);
    void setMaximum(int value);
    void setValueF(double value);
    double valueF() const;
    int value() const;
    int minimum() const;
    int maximum() const;
    double minimumF() const;
    double maximumF() const;
    void setDecimals(int decimals);
    void setSingleStep(double step);
    double singleStepF() const;

    // Date and colour
    void setDate(QDate const& date);
    QDate date() const;
    void setColor(QColor const& color);
    QColor color() const;
    // Date and colour as text, for requests from outside drivers
    // ("yyyy-mm-dd"; "#rrggbb" or a colour name). Unreadable text gives an
    // invalid date or colour.
    void setDateIso(QString const& text);
    static QDate dateFromIso(QString const& text);
    QString colorName() const;
    void setColorName(QString const& text);

    // Icons
    void setIcon(QString const& path);
    void setIcon(QIcon const& icon);
    void setIconSize(int width, int height);
    QSize iconSize() const;
    bool hasIcon() const;
    // The icon rendered at twice its size as Base64 PNG; empty without one.
    QString iconPngBase64() const;

    // Forwarded to the bound widget only
    void setFocus();
    void setMinimumSize(int width, int height);
    void setMinimumWidth(int width);
    void setMaximumSize(int width, int height);
    QSize sizeHint() const;
    QFont font() const;

    // Tree
    DvWidget* addChild(DvWidget* child);
    DvWidget* insertChild(int index, DvWidget* child);
    // Pre-order, layout nodes skipped, exact and case-sensitive.
    DvWidget* findByName(QString const& name);
    DvWidget const* findByName(QString const& name) const;

    QWidget* boundWidget() const;

    // Layout and builder fields, set directly by the form builders.
    bool m_checkable = false;
    int m_gridRow = -1;
    int m_gridColumn = -1;
    int m_gridRowSpan = 1;
    int m_gridColumnSpan = 1;
    int m_gridColumns = 0;
    int m_spacing = -1;
    int m_spacerWidth = 0;
    int m_spacerHeight = 0;
    bool m_spread = false;
    bool m_grow = false;
    bool m_ordered = false;
    int m_intBottom = 0;
    int m_intTop = 0;
    bool m_hasIntRange = false;
    QString m_className;
    bool m_excludeFromDump = false;
    QList<DvMenuItem> m_menuItems;

    Kind m_kind;
    QString m_name;
    QObject* m_widget = nullptr;
    DvWidget* m_parent = nullptr;
    DvForm* m_form = nullptr;
    QList<DvWidget*> m_children;

    bool m_enabled = true;
    bool m_visible = true;
    bool m_checked = false;
    QString m_text;
    QList<QString> m_items;
    int m_currentIndex = -1;
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 99.0;
    double m_singleStep = 1.0;
    int m_decimals = 2;
    bool m_wordWrap = false;
    QDate m_date;
    QColor m_color;
    QIcon m_icon;
    QString m_iconPath;
    QSize m_iconSize{16, 16};
    bool m_hasIcon = false;
    QString m_placeholderText;
    QString m_toolTip;
    QString m_accessibleName;
    QString m_groupName;
    bool m_explicitGroup = false;
    int m_maxLength = 0;
};

// Typed handles: the same node, so that exchange functions and dialog code
// can hold typed pointers.
#define DV_NODE_HANDLE(Name, KindValue)                                                            \
    class Name : public DvWidget                                                                   \
    {                                                                                              \
    public:                                                                                        \
        explicit Name(QString const& name = QString()) : DvWidget(KindValue, name) {}                \
    };

DV_NODE_HANDLE(DvLabel, Label)
DV_NODE_HANDLE(DvLineEdit, LineEdit)
DV_NODE_HANDLE(DvPushButton, PushButton)
DV_NODE_HANDLE(DvGroupBox, GroupBox)
DV_NODE_HANDLE(DvRadioButton, RadioButton)
DV_NODE_HANDLE(DvSlider, Slider)
DV_NODE_HANDLE(DvCheckBox, CheckBox)
DV_NODE_HANDLE(DvComboBox, ComboBox)
DV_NODE_HANDLE(DvPlainTextEdit, PlainTextEdit)
DV_NODE_HANDLE(DvSpinBox, SpinBox)
DV_NODE_HANDLE(DvListWidget, ListWidget)
DV_NODE_HANDLE(DvDateEdit, DateEdit)
DV_NODE_HANDLE(DvDoubleSpinBox, DoubleSpinBox)
DV_NODE_HANDLE(DvToolButton, ToolButton)

#undef DV_NODE_HANDLE

// A stack of pages of which one shows; the pages are not owned.
class DvStackedWidget : public DvWidget
{
public:
    explicit DvStackedWidget(QString const& name = QString()) : DvWidget(StackedWidget, name) {}

    void addWidget(void* page);
    void* widget(int index) const;
    int count() const;

    QList<void*> m_pages;
};

// An icon rendered at twice the given logical size, as Base64 PNG text;
// empty for a null icon or pixmap.
QString dvIconToBase64Png(QIcon const& icon, QSize const& logicalSize);
