#include "support/RestartTestTypes.h"

#include <QApplication>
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

RestartTestDialog::RestartTestDialog(QWidget* parent) : TestFormDialog(parent)
{
    buildForm();
    attachForm([this] { buildWidgets(); });
    oneTimeInit();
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
    nameForm("Restart Test", "RestartTestDialog");
    DvWidget* column = m_form.m_root.addChild(new DvWidget(DvWidget::VBox));
    addQuantityRow(column);
    addTypeGroup(column);
    addPreviewNodes(column);
}

void RestartTestDialog::buildWidgets()
{
    setWindowTitle("Restart Test");
    auto* column = new QVBoxLayout(this);
    column->addLayout(quantityRow());
    column->addWidget(typeGroup());
    addPreviewWidgets(column);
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
