#include "support/RestartTestTypes.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

#include "foundation/CArchive.h"
#include "helpers/problems/RandomSource.h"
#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

DV_IMPLEMENT_SERIAL(RestartTestFinite, "MGenerator", 1)
DV_IMPLEMENT_SERIAL(RestartTestAnswerChoice, "MGenerator", 1)
DV_IMPLEMENT_SERIAL(RestartTestNeverLegal, "MGenerator", 1)

namespace {

MMathList number(int n)
{
    return MMathList(MMathObject(MExpression(n), 0));
}

} // namespace

// The dialog

RestartTestDialog::RestartTestDialog(QWidget* parent) : MStandardQueryOptions(parent)
{
    buildForm();
    dv_registerForm(this, &m_form);
    if (dv_uiMode() == DvUiMode::Widgets) {
        buildWidgets();
        m_form.bindTo(this);
    }
    oneTimeInit();
}

RestartTestDialog::~RestartTestDialog()
{
    dv_unregisterForm(this);
}

std::atomic<int>& RestartTestDialog::exchangesOffGuiThread()
{
    static std::atomic<int> count{0};
    return count;
}

void RestartTestDialog::DoDataExchange(CDataExchange* pDX)
{
    if (QThread::currentThread() != qApp->thread())
        ++exchangesOffGuiThread();
    MStandardQueryOptions::DoDataExchange(pDX);
}

void RestartTestDialog::buildForm()
{
    m_form.m_title = "Restart Test";
    m_form.m_className = "RestartTestDialog";
    m_form.m_root.m_name = "RestartTestDialog";
    m_form.m_root.m_ordered = true;
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    DvWidget* row = column->addChild(new DvWidget(DvWidget::HBox));
    row->addChild(new DvLabel("numQuestionsLabel"));
    row->addChild(new DvLineEdit("quantity"));
    for (char const* name : {"ok", "addContinue", "cancel"})
        row->addChild(new DvPushButton(name));
    DvWidget* type = column->addChild(new DvGroupBox("typeGroup"));
    for (char const* name : {"freeResponse", "multipleChoice"}) {
        DvWidget* radio = type->addChild(new DvRadioButton(name));
        radio->m_groupName = "auto:typeGroup#0";
        m_form.registerRadio(radio);
    }
    column->addChild(new DvWidget(DvWidget::Custom, "preview"));
    column->addChild(new DvLineEdit("directions"));
    column->addChild(new DvLabel("moreExamples"));
}

void RestartTestDialog::buildWidgets()
{
    setWindowTitle("Restart Test");
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(this);
    label->setObjectName("numQuestionsLabel");
    row->addWidget(label);
    auto* quantity = new QLineEdit(this);
    quantity->setObjectName("quantity");
    row->addWidget(quantity);
    for (char const* name : {"ok", "addContinue", "cancel"}) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        row->addWidget(button);
    }
    column->addLayout(row);
    auto* type = new QGroupBox(this);
    type->setObjectName("typeGroup");
    auto* typeRow = new QHBoxLayout(type);
    for (char const* name : {"freeResponse", "multipleChoice"}) {
        auto* radio = new QRadioButton(type);
        radio->setObjectName(name);
        typeRow->addWidget(radio);
    }
    column->addWidget(type);
    auto* preview = new QScrollArea(this);
    preview->setObjectName("preview");
    column->addWidget(preview, 1);
    auto* directions = new QLineEdit(this);
    directions->setObjectName("directions");
    column->addWidget(directions);
    auto* more = new QLabel(this);
    more->setObjectName("moreExamples");
    column->addWidget(more);
}

// The types

RestartTestType::RestartTestType()
{
    directions = "Evaluate each sum.";
    description = "Restart Test Sums";
    transferOptionsToDialog();
}

void RestartTestType::transferOptionsToDialog()
{
    if (RestartTestDialog* d = dialog())
        d->m_nType = m_nMultipleChoice;
}

void RestartTestType::transferOptionsToGenerator()
{
    if (RestartTestDialog const* d = dialog())
        m_nMultipleChoice = d->m_nType;
}

void RestartTestType::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << unsigned(m_nMultipleChoice);
        return;
    }
    ar >> m_nMultipleChoice;
    transferOptionsToDialog();
}

void RestartTestType::setDirectionsAndDescription()
{
    directions = "Evaluate each sum.";
    description = "Restart Test Sums";
}

void RestartTestType::setSum(int a, int b)
{
    CString sum;
    sum.Format("%d+%d", a, b);
    m_questionText.append(MMathObject("Evaluate "));
    m_questionText.append(MMathObject(MExpression(sum.data()), 0));
    m_answer = number(a + b);
}

RestartTestFinite::RestartTestFinite()
{
    m_nQuestionType = 901;
}

void RestartTestFinite::createProblem(bool)
{
    ++problemsBuilt;
    int const a = getRand(1, 4);
    int const b = getRand(1, 4);
    int const lo = std::min(a, b);
    int const hi = std::max(a, b);
    setSum(lo, hi);
    m_params[0] = lo;
    m_params[1] = hi;
}

MMathList RestartTestFinite::getChoice()
{
    ++choicesAsked;
    return RestartTestType::getChoice();
}

RestartTestAnswerChoice::RestartTestAnswerChoice()
{
    m_nQuestionType = 902;
}

void RestartTestAnswerChoice::createProblem(bool)
{
    ++problemsBuilt;
    int const a = getRand(1, 40);
    int const b = getRand(1, 40);
    setSum(a, b);
    m_params[0] = a;
    m_params[1] = b;
    int const s = a + b;
    // The answer and a repeat are refused without using a slot.
    for (int wrong : {s, s + 1, s + 1, s + 2})
        addDeferredChoice(number(wrong));
    if (a % 2 == 0) {
        addDeferredChoice(MExpression(s + 10));
        addDeferredChoice(MExpression(s + 11));
    }
}

MMathList RestartTestAnswerChoice::getChoice()
{
    ++choicesAsked;
    return m_answer;
}

RestartTestNeverLegal::RestartTestNeverLegal()
{
    m_nQuestionType = 903;
}

void RestartTestNeverLegal::createProblem(bool)
{
    ++problemsBuilt;
    setSum(getRand(1, 9), getRand(1, 9));
    if (problemsBuilt % 2 == 1)
        m_bRestart = true;
    else
        m_answer = MMathList(MMathObject(MExpression::invalidExp(), 0));
}
