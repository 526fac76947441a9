// Shared by the page-rendering tests: the open document reset for each test
// (rendering reads the open document and the preferences), filled with sets
// of the run-test question type, and pages recorded through a paint sink.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "app/MGlobalObject.h"
#include "common/RecordingSink.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQuestionPage.h"
#include "generator/MExpQuestion.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"

class PageRenderTest : public ::testing::Test
{
protected:
    PageRenderTest() : m_saved(g.m_prefs)
    {
        g.m_prefs.init();
        g.m_doc.init();
        doc().heading.title = "  Quiz 3\t";
        doc().heading.includeVersion = true;
        doc().heading.version = 2;
    }
    ~PageRenderTest() override
    {
        g.m_prefs = m_saved;
        g.m_doc.init();
        // The open document's page facts as other tests found them.
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }

    static MDocument& doc() { return g.m_doc; }

    // A set of n questions numbered on from the sets before it; space is the
    // room under each question, which sets how many rows fit a page.
    RunTestGenerator* addSet(char const* directions, int n, int space = 480)
    {
        auto* set = new RunTestGenerator;
        set->directions = directions;
        set->setStartNum(m_nextNumber);
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(set->addQuestion(makeRunTestQuestion(m_nextId++)));
        set->setSpaceTrailing(space);
        m_nextNumber += n;
        doc().generators.AddTail(set);
        return set;
    }

    // The texts drawn on the page, in order.
    static QStringList pageTexts(int page, bool answerKey = true, bool noWatermark = true)
    {
        RecordingSink sink;
        DvPainter painter(&sink, 816, 1056);
        prepareOutputPD(&painter, 0, 1.0);
        doc().renderPage(&painter, page, false, answerKey, nullptr, noWatermark);
        return sink.texts();
    }

    // The answer-key line of a multiple-choice question.
    static QString keyLine(MQuestion const* question)
    {
        auto const* q = static_cast<MExpQuestion const*>(question);
        return QString::asprintf("%i)  %c", q->questionNum, q->choiceLetters[q->answerIndex]);
    }

private:
    MPreferences m_saved;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
    int m_nextId = 1;
    int m_nextNumber = 1;
};
