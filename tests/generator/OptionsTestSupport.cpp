#include "generator/OptionsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "forms/DvDataExchange.h"
#include "foundation/CArchive.h"
#include "generator/MExpQuestion.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

DV_IMPLEMENT_SERIAL(OptionsTestGenerator, "MGenerator", 1)

OptionsTestDialog::OptionsTestDialog(QWidget* parent, int numExamples, int extraHeight)
    : TestFormDialog(parent)
{
    buildForm();
    m_missing = attachForm([&] { buildWidgets(extraHeight); });
    m_size->setRangeF(0, 12);
    setNumExamples(numExamples);
    oneTimeInit();
}

void OptionsTestDialog::DoDataExchange(CDataExchange* pDX)
{
    MQueryOptions::DoDataExchange(pDX);
    DDX_Text(pDX, m_quantity, m_nQuantity);
    DDV_MinMaxInt(pDX, m_nQuantity, 0, 100);
    DDX_Radio(pDX, m_freeResponse, m_nType);
    DDX_Slider(pDX, m_size, m_nSize);
    DDX_CBIndex(pDX, m_style, m_nStyle);
    DDX_Check(pDX, m_scramble, m_bScramble);
}

void OptionsTestDialog::setEasyOptions()
{
    m_nSize = 1;
    m_nStyle = 0;
}

void OptionsTestDialog::setMediumOptions()
{
    m_nSize = 5;
    m_nStyle = 1;
}

void OptionsTestDialog::setHardOptions()
{
    m_nSize = 11;
    m_nStyle = 2;
}

void OptionsTestDialog::buildForm()
{
    nameForm("Options Test", "OptionsTestDialog");
    DvWidget* columns = m_form.m_root.addChild(new DvWidget(DvWidget::HBox));
    DvWidget* left = columns->addChild(new DvWidget(DvWidget::VBox));
    m_quantity = addQuantityRow(left);
    DvWidget* presets = left->addChild(new DvGroupBox("presetsGroup"));
    for (char const* name : {"easy", "medium", "hard"})
        presets->addChild(new DvPushButton(name));
    m_freeResponse = addTypeGroup(left);
    DvWidget* numbers = left->addChild(new DvGroupBox("numbersGroup"));
    m_size = static_cast<DvSlider*>(numbers->addChild(new DvSlider("size")));
    numbers->addChild(new DvLabel("rangeLabel"));
    m_style = static_cast<DvComboBox*>(numbers->addChild(new DvComboBox("style")));
    for (char const* item : {"Plain", "Mixed", "Hard"})
        m_style->addItem(item);
    DvWidget* layout = numbers->addChild(new DvGroupBox("layoutGroup"));
    m_scramble = static_cast<DvCheckBox*>(layout->addChild(new DvCheckBox("scramble")));
    layout->addChild(new DvPlainTextEdit("notes"));
    addPreviewNodes(columns->addChild(new DvWidget(DvWidget::VBox)));
}

void OptionsTestDialog::buildWidgets(int extraHeight)
{
    setWindowTitle("Options Test");
    auto* columns = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    columns->addLayout(left);
    left->addLayout(quantityRow());

    auto* presets = new QGroupBox(this);
    presets->setObjectName("presetsGroup");
    auto* presetRow = new QHBoxLayout(presets);
    for (char const* name : {"easy", "medium", "hard"}) {
        auto* button = new QPushButton(presets);
        button->setObjectName(name);
        presetRow->addWidget(button);
    }
    left->addWidget(presets);
    left->addWidget(typeGroup());

    auto* numbers = new QGroupBox("Numbers", this);
    numbers->setObjectName("numbersGroup");
    auto* numbersBox = new QVBoxLayout(numbers);
    auto* size = new QSlider(Qt::Horizontal, numbers);
    size->setObjectName("size");
    size->setRange(0, 12);
    numbersBox->addWidget(size);
    auto* range = new QLabel("(1-10)", numbers);
    range->setObjectName("rangeLabel");
    numbersBox->addWidget(range);
    auto* style = new QComboBox(numbers);
    style->setObjectName("style");
    style->addItems({"Plain", "Mixed", "Hard"});
    numbersBox->addWidget(style);
    auto* layoutGroup = new QGroupBox("Layout", numbers);
    layoutGroup->setObjectName("layoutGroup");
    auto* layoutBox = new QVBoxLayout(layoutGroup);
    auto* scramble = new QCheckBox("Scramble", layoutGroup);
    scramble->setObjectName("scramble");
    layoutBox->addWidget(scramble);
    auto* notes = new QPlainTextEdit(layoutGroup);
    notes->setObjectName("notes");
    notes->setMaximumHeight(40);
    layoutBox->addWidget(notes);
    numbersBox->addWidget(layoutGroup);
    if (extraHeight > 0) {
        auto* filler = new QWidget(numbers);
        filler->setObjectName("filler");
        filler->setMinimumHeight(extraHeight);
        numbersBox->addWidget(filler);
    }
    left->addWidget(numbers);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    addPreviewWidgets(right)->setMinimumSize(200, 260);
    columns->addLayout(right, 1);
}

OptionsTestGenerator::OptionsTestGenerator()
{
    auto* dialog = new OptionsTestDialog(nullptr);
    m_pQueryOptions = dialog;
    dialog->m_pGenerator = this;
    directions = "Simplify each expression.";
    description = "Options Test Questions";
    transferOptionsToDialog();
}

OptionsTestGenerator::~OptionsTestGenerator()
{
    if (m_pQueryOptions) {
        m_pQueryOptions->m_pGenerator = nullptr;
        m_pQueryOptions->deleteLater();
    }
}

std::atomic<int>& OptionsTestGenerator::nextSerial()
{
    static std::atomic<int> serial{1};
    return serial;
}

void OptionsTestGenerator::replaceDialog(OptionsTestDialog* dialog)
{
    delete m_pQueryOptions;
    m_pQueryOptions = dialog;
    dialog->m_pGenerator = this;
    transferOptionsToDialog();
}

MQuestion* OptionsTestGenerator::generate()
{
    int const call = ++calls;
    if (onGenerate)
        onGenerate();
    if (nullAfter >= 0 && call > nullAfter)
        return nullptr;
    OptionsTestDialog const* d = dialog();
    int const serial = nextSerial()++;
    // What a later question type does while it generates: its texts and
    // spacing follow the options.
    description = CString(QStringLiteral("Options Test %1").arg(serial));
    m_nSpaceTrailing += 10;
    if (rewritesDirections)
        directions = CString(QStringLiteral("Answer question %1.").arg(serial));
    auto* q = new MExpQuestion;
    q->setType(d->m_nType == 0 ? MQuestion::FreeResponse : MQuestion::MultipleChoice);
    q->setID(79, serial, d->m_nType, d->m_nSize, d->m_nStyle, d->m_bScramble, 0);
    q->setQuestion(MMathList(MMathObject(MExpression(serial), 0)));
    for (int i = 0; i < 5; ++i)
        q->setChoice(i, MMathObject(MExpression(serial * 10 + i), 0), i == 0);
    return q;
}

void OptionsTestGenerator::transferOptionsToDialog()
{
    OptionsTestDialog* d = dialog();
    d->m_nType = p_nType;
    d->m_nSize = p_nSize;
    d->m_nStyle = p_nStyle;
    d->m_bScramble = p_bScramble;
}

void OptionsTestGenerator::transferOptionsToGenerator()
{
    OptionsTestDialog const* d = dialog();
    p_nType = d->m_nType;
    p_nSize = d->m_nSize;
    p_nStyle = d->m_nStyle;
    p_bScramble = d->m_bScramble;
}

void OptionsTestGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << unsigned(p_nType) << unsigned(p_nSize) << unsigned(p_nStyle) << unsigned(p_bScramble)
           << unsigned(nullAfter);
        return;
    }
    ar >> p_nType >> p_nSize >> p_nStyle >> p_bScramble >> nullAfter;
    transferOptionsToDialog();
}

struct ModalDriver::Impl
{
    QTimer timer;
    int baseLevel = 0;
};

ModalDriver::ModalDriver(std::function<void(QWidget*)> act) : m_impl(new Impl)
{
    m_impl->baseLevel = QThread::currentThread()->loopLevel();
    m_impl->timer.setInterval(5);
    QObject::connect(&m_impl->timer, &QTimer::timeout, [this, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && QThread::currentThread()->loopLevel() > m_impl->baseLevel)
            act(modal);
    });
    m_impl->timer.start();
}

ModalDriver::~ModalDriver()
{
    delete m_impl;
}
