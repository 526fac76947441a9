// Seeded runs of order-of-operations questions as the answer checker gets
// them: options set through the dialog's controls take effect with the
// dialog's own reactions, and every question passes the C++ checks.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "generator/MExpQuestion.h"
#include "support/QuestionDump.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"
#include "topics/beginning-algebra/OrderOfOpTestSupport.h"

TEST(OrderOfOpDump, RequestsOnControlsRunTheDialogsReactions)
{
    QuestionRunSpec spec;
    spec.className = "MOrderOfOpGenerator";
    spec.count = 20;
    spec.seed = 5;
    // Hard turns on absolute values; avoiding negatives then clears them.
    spec.preset = "hard";
    spec.requests = {QJsonObject{{"name", "IDC_FRACTIONS"}, {"value", true}},
                     QJsonObject{{"name", "IDC_NONEG"}, {"value", true}}};
    QuestionRun const run = runQuestions(spec);
    ASSERT_TRUE(run.ok()) << run.error.toStdString();
    ASSERT_EQ(run.questions.size(), 20) << questionDumpCommand(spec).toStdString();
    auto const* set = dynamic_cast<MOrderOfOpGenerator const*>(run.set.get());
    ASSERT_NE(set, nullptr);
    MOrderOfOpOptionsRecord const& o = set->setOptions();
    EXPECT_EQ(o.m_nComplexity, 1);
    EXPECT_EQ(o.m_nNumberFormat, 1);
    EXPECT_EQ(o.m_bNoNeg, 1);
    EXPECT_EQ(o.m_bUseAbs, 0);
    EXPECT_EQ(o.m_bUseParen, 0);
    for (int i = 0; i < run.questions.size(); ++i) {
        DumpedQuestion const& d = run.questions[i];
        EXPECT_FALSE(d.options["IDC_USEABS"].toBool());
        EXPECT_TRUE(d.options["IDC_NONEG"].toBool());
        EXPECT_EQ(d.options["numRange"].toInt(), 2);
        // The samples the reaction makes carry the set's texts.
        EXPECT_EQ(d.description, "Evaluating Expressions with Fractions");
        EXPECT_EQ(d.directions, "Evaluate each using the values given.");
        EXPECT_EQ(d.label, "Evaluate using the values given: ");
        QStringList const bad = checkOrderOfOpQuestion(*run.question(i), o);
        EXPECT_TRUE(bad.isEmpty()) << d.question.text.toStdString() << "\n  " << bad.join("\n  ").toStdString()
                                   << "\n  repeat with: " << questionDumpCommand(spec).toStdString();
    }
}
