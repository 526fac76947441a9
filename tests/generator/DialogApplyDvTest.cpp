// Requests on the form of a question type's options dialog: the dialog's own
// reactions (presets, samples, quantity, directions), the host notice of a
// dialog that hosts its form, and the seeded run that takes its preset and
// requests through the dialog.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "common/QtPrinters.h"
#include "forms/DvDialogProjector.h"
#include "forms/DvForm.h"
#include "generator/MQuestion.h"
#include "generator/OptionsTestSupport.h"
#include "support/QuestionDump.h"

namespace {

QJsonObject request(char const* name, char const* action, QJsonValue value = QJsonValue::Undefined)
{
    QJsonObject r{{"name", name}, {"action", action}};
    if (!value.isUndefined())
        r["value"] = value;
    return r;
}

QString applyDv(MQueryOptions* dialog, DvForm* form, QJsonObject const& r)
{
    QString error = "untouched";
    if (DvDialogProjector::applyValueDv(dialog, form, r, error))
        return error == "untouched" ? QString("ok") : QString("ok, but error written: ") + error;
    return error;
}

// The test type's dialog, hosting its form.
class HostDialog : public OptionsTestDialog, public DvFormHost
{
public:
    HostDialog() : OptionsTestDialog(nullptr) {}
    void dvWidgetChanged(DvWidget* node, bool clicked) override
    {
        calls.append(node->m_name + (clicked ? " clicked" : " changed"));
    }
    QStringList calls;
};

} // namespace

TEST(DialogApplyDv, PresetsSamplesAndTheQuantityRunTheDialogsReactions)
{
    OptionsTestGenerator set;
    OptionsTestDialog* dialog = set.dialog();
    dialog->m_nQuantity = 0;
    dialog->openHeadless();
    ASSERT_FALSE(dialog->m_pOkButton->isEnabled());

    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("hard", "click")), "ok");
    EXPECT_EQ(dialog->m_nSize, 11);
    EXPECT_EQ(dialog->m_form.find("size")->value(), 11);
    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("easy", "click")), "ok");
    EXPECT_EQ(dialog->m_form.find("size")->value(), 1);

    MQuestion* const sample = dialog->example(0);
    int const calls = set.calls;
    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("moreExamples", "click")), "ok");
    EXPECT_GT(set.calls, calls);
    EXPECT_NE(dialog->example(0), sample);

    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("quantity", "value", "12")), "ok");
    EXPECT_TRUE(dialog->m_pOkButton->isEnabled());
    // The same text again still runs the quantity reaction.
    dialog->dvSetButtonsEnabled(false);
    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("quantity", "value", "12")), "ok");
    EXPECT_TRUE(dialog->m_pOkButton->isEnabled());

    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("directions", "value", "Work it out.")), "ok");
    EXPECT_EQ(dialog->m_bUseCustomDirections, 1);
    EXPECT_EQ(dialog->m_strCustomDirections, CString("Work it out."));

    // Out of range ends as the slider clamps it.
    EXPECT_EQ(applyDv(dialog, &dialog->m_form, request("size", "value", 40)), "ok");
    EXPECT_EQ(dialog->m_form.find("size")->value(), 12);
}

TEST(DialogApplyDv, OtherClicksGoToTheHostAndFailuresChangeNothing)
{
    OptionsTestGenerator plain;
    OptionsTestDialog* dialog = plain.dialog();
    dialog->openHeadless();
    QSlider* slider = dialog->findChild<QSlider*>("size");
    int const size = slider->value();
    struct Case
    {
        QJsonObject request;
        QString message;
    };
    Case const cases[] = {
        {request("size", "click"), "no native click handler for 'size'"},
        {request("ok", "menu", 0), "unsupported Dv node kind for 'ok'"},
        {request("presetsGroup", "value", 1), "unsupported Dv node kind for 'presetsGroup'"},
        {request("size#1", "value", 3), "no Dv node named 'size#1'"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(applyDv(dialog, &dialog->m_form, c.request), c.message);
    EXPECT_EQ(applyDv(dialog, nullptr, request("size", "value", 3)), "no Dv node named 'size'");
    EXPECT_EQ(slider->value(), size);
    // Without a dialog the presets have nobody to run them.
    EXPECT_EQ(applyDv(nullptr, &dialog->m_form, request("easy", "click")), "no native click handler for 'easy'");
    EXPECT_EQ(applyDv(nullptr, &dialog->m_form, request("size", "value", 4)), "ok");
    EXPECT_EQ(slider->value(), 4);

    // A form without a dialog: dates and colours are for form hosts only.
    DvForm form;
    form.m_root.addChild(new DvDateEdit("date"));
    EXPECT_EQ(applyDv(nullptr, &form, request("date", "value", "2024-01-01")),
              "unsupported Dv node kind for 'date'");

    HostDialog host;
    host.openHeadless();
    host.calls.clear();
    EXPECT_EQ(applyDv(&host, &host.m_form, request("size", "click")), "ok");
    EXPECT_EQ(applyDv(&host, &host.m_form, request("scramble", "value", true)), "ok");
    EXPECT_EQ(applyDv(&host, &host.m_form, request("scramble", "value", true)), "ok");
    QString const quantity = host.findChild<QLineEdit*>("quantity")->text();
    EXPECT_EQ(applyDv(&host, &host.m_form, request("quantity", "value", quantity)), "ok");
    EXPECT_EQ(host.calls, (QStringList{"size clicked", "scramble changed"}));
}

TEST(QuestionDump, PresetAndRequestsGoThroughTheOptionsDialog)
{
    struct Case
    {
        char const* what;
        QString preset;
        QJsonArray requests;
        int type, size, style, scramble;
    };
    Case const cases[] = {
        {"defaults", "", {}, 1, 3, 0, 0},
        {"hard preset", "hard", {}, 1, 11, 2, 0},
        {"preset, then a request", "easy", {QJsonObject{{"name", "size"}, {"value", 7}}}, 1, 7, 0, 0},
        {"clamped, checked, free response", "",
         {QJsonObject{{"name", "size"}, {"value", 40}}, QJsonObject{{"name", "scramble"}, {"value", true}},
          QJsonObject{{"name", "freeResponse"}}},
         0, 12, 0, 1},
    };
    for (Case const& c : cases) {
        QuestionRunSpec spec;
        spec.className = "OptionsTestGenerator";
        spec.count = 3;
        spec.preset = c.preset;
        spec.requests = c.requests;
        QuestionRun const run = runQuestions(spec);
        ASSERT_TRUE(run.ok()) << c.what << ": " << run.error.toStdString();
        ASSERT_EQ(run.questions.size(), 3) << c.what;
        for (DumpedQuestion const& q : run.questions) {
            EXPECT_EQ(q.type, c.type == 0 ? 9 : 8) << c.what;
            EXPECT_EQ((std::array<int, 4>{q.id[2], q.id[3], q.id[4], q.id[5]}),
                      (std::array<int, 4>{c.type, c.size, c.style, c.scramble}))
                << c.what << "; repeat with: " << questionDumpCommand(spec).toStdString();
            // The line carries the options the run generated with.
            EXPECT_EQ(q.options["size"].toInt(), c.size) << c.what;
            EXPECT_EQ(q.options["style"].toInt(), c.style) << c.what;
            EXPECT_EQ(q.options["scramble"].toBool(), c.scramble != 0) << c.what;
            EXPECT_EQ(q.options["freeResponse"].toBool(), c.type == 0) << c.what;
            EXPECT_EQ(q.options["multipleChoice"].toBool(), c.type != 0) << c.what;
        }
    }

    QuestionRunSpec spec;
    spec.className = "OptionsTestGenerator";
    spec.requests = {QJsonObject{{"name", "nothing"}, {"value", 1}}};
    QuestionRun const failed = runQuestions(spec);
    EXPECT_EQ(failed.error, R"(request {"name":"nothing","value":1}: no Dv node named 'nothing')");
    EXPECT_TRUE(failed.questions.isEmpty());
}
