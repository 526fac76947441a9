// Views of a question that are not its printed form: the window that shows
// it in all four modes, and the text a screen reader speaks for it.
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <memory>

#include "foundation/CObject.h"
#include "geometry/shapes/MShape.h"
#include "generator/MExpQuestion.h"

namespace {

QString const Separator = QStringLiteral("  ");

void appendPart(QString& text, QString const& part)
{
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += Separator;
    text += part;
}

QFrame* line(QWidget* parent, QFrame::Shape shape)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The question in the four forms, and below them the special options.
void runFourModeWindow(MQuestion* question, QStringList const* options)
{
    QDialog dialog;
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* grid = new QGridLayout(&dialog);
    struct Mode
    {
        int type;
        int showAnswer;
        int row;
        int column;
    };
    for (Mode m : {Mode{MQuestion::FreeResponse, 0, 2, 2}, Mode{MQuestion::FreeResponse, 1, 2, 4},
                   Mode{MQuestion::MultipleChoice, 0, 4, 2}, Mode{MQuestion::MultipleChoice, 1, 4, 4}}) {
        std::unique_ptr<MQuestion> copy(static_cast<MQuestion*>(copyObject(question)));
        if (!copy)
            continue;
        copy->setType(m.type);
        copy->showAnswer = m.showAnswer;
        copy->resetSizeData();
        auto* image = new QLabel(&dialog);
        image->setPixmap(QPixmap::fromImage(copy->asImage(100, CRect(20, 20, 20, 20), 18, 10)));
        grid->addWidget(image, m.row, m.column, Qt::AlignTop | Qt::AlignLeft);
    }
    auto* hidden = new QLabel(QStringLiteral("Ans Hidden"), &dialog);
    auto* revealed = new QLabel(QStringLiteral("Ans Revealed"), &dialog);
    grid->addWidget(hidden, 0, 2, Qt::AlignCenter);
    grid->addWidget(revealed, 0, 4, Qt::AlignCenter);
    grid->addWidget(line(&dialog, QFrame::HLine), 1, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Free Response"), &dialog), 2, 0);
    grid->addWidget(line(&dialog, QFrame::HLine), 3, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Multiple Choice"), &dialog), 4, 0);
    int lastRow = 4;
    if (options) {
        grid->addWidget(line(&dialog, QFrame::HLine), 5, 0, 1, 5);
        QStringList const shown = options->isEmpty() ? QStringList{QStringLiteral("No special options used")}
                                                     : *options;
        int row = 6;
        for (QString const& option : shown)
            grid->addWidget(new QLabel(option, &dialog), row++, 0, 1, 5);
        lastRow = 5;
    }
    grid->addWidget(line(&dialog, QFrame::VLine), 0, 1, lastRow + 1, 1);
    grid->addWidget(line(&dialog, QFrame::VLine), 0, 3, lastRow + 1, 1);
    dialog.exec();
}

}  // namespace

void MQuestion::displayInAllFourModes()
{
    runFourModeWindow(this, nullptr);
}

void MExpQuestion::displayInAllFourModes()
{
    QStringList const options = specialOptionsUsed();
    runFourModeWindow(this, &options);
}

QStringList MExpQuestion::specialOptionsUsed() const
{
    QStringList options;
    if (workShape)
        options << QStringLiteral("Work shape");
    if (answerShape)
        options << QStringLiteral("Answer shape");
    if (alwaysShowWorkShape)
        options << QStringLiteral("Always show work shape");
    if (showAnswerWithWorkShape)
        options << QStringLiteral("Still show answer with work shape");
    if (multipleChoiceShape)
        options << QStringLiteral("Multiple choice shape");
    if (specialFreeResponseAnswer.count() > 0)
        options << QStringLiteral("Special free response answer");
    return options;
}

CString MExpQuestion::dvAccessibleText()
{
    int const s = showAnswer ? 1 : 0;
    QString text = QString(question.dvAccessibleText(s));
    if (workShape && (type == FreeResponse || alwaysShowWorkShape))
        appendPart(text, workShape->dvDescribe(s));
    if (multipleChoiceShape && type == MultipleChoice)
        appendPart(text, multipleChoiceShape->dvDescribe(s));
    if (type == MultipleChoice) {
        for (int i = 0; i < numChoices && i < 5; ++i) {
            QString choice = i == choiceIsNoneOfThese ? QStringLiteral("None of these")
                                                      : QString(choices[i].dvAccessibleText(s));
            if (choice.isEmpty())
                choice = QStringLiteral("(image)");
            text += QStringLiteral("  %1)  ").arg(QLatin1Char(choiceLetters[i])) + choice;
            if (s && i == answerIndex)
                text += QStringLiteral("  (correct)");
        }
    } else if (s) {
        QString answer;
        if (answerIndex >= 0 && answerIndex <= 4) {
            MMathList const& list = useSpecialFreeReponseAnswerForAnswer() ? specialFreeResponseAnswer
                                                                           : choices[answerIndex];
            if (list.count() > 0)
                answer = QString(list.dvAccessibleText(1));
        }
        if (answerShape) {
            QString const shape = QString(answerShape->dvDescribe(1));
            if (!shape.isEmpty()) {
                qsizetype start = shape.indexOf(QStringLiteral("Showing "));
                if (start < 0)
                    start = shape.indexOf(QStringLiteral("On the number line: "));
                if (start < 0)
                    start = 0;
                if (!answer.contains(shape.mid(start)))
                    appendPart(answer, shape);
            }
        }
        if (!answer.isEmpty())
            text += QStringLiteral("  Answer:  ") + answer;
    }
    return text;
}
