#include "support/QuestionDump.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdlib>
#include <utility>

#include "app/MGlobalObject.h"
#include "forms/DvDialogProjector.h"
#include "forms/DvForm.h"
#include "forms/DvWidget.h"
#include "foundation/CObject.h"
#include "generator/MExpQuestion.h"
#include "generator/MGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MQueryOptions.h"
#include "geometry/shapes/MShape.h"
#include "helpers/problems/RandomSource.h"
#include "math/numbers/MMathObject.h"
#include "output/typesetting/MMathJax.h"
#include "output/typesetting/MMathList.h"

#ifndef DV_QUESTIONDUMP
#define DV_QUESTIONDUMP "questiondump"
#endif

namespace {

QString const kNoneOfThese = QStringLiteral("None of these");

// Single quotes where a POSIX shell would read the text otherwise.
QString shellQuoted(QString const& arg)
{
    static QRegularExpression const plain(QStringLiteral("^[A-Za-z0-9_./:=+,@%-]+$"));
    if (plain.match(arg).hasMatch())
        return arg;
    QString quoted = arg;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The text a teacher would type: each object's editable form, a picture by
// its description.
QString editableText(MMathList const& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        MMathObject const* object = list[i];
        int const kind = object->getKind();
        if (kind == MMathObject::Shape || kind == MMathObject::Graph || kind == MMathObject::LineGraph) {
            QString description;
            if (kind == MMathObject::Shape) {
                auto const* shape = static_cast<MShape const*>(object->getObject());
                if (shape)
                    description = QString(shape->getDescription());
            }
            if (description.isEmpty())
                description = QString(object->dvDescribe(0));
            text += QStringLiteral("{picture: %1}").arg(description);
            continue;
        }
        text += QString(object->getManualEditFormat());
    }
    return text;
}

DumpedText noneOfThese()
{
    return {kNoneOfThese, kNoneOfThese};
}

QJsonObject toJson(DumpedText const& t)
{
    return QJsonObject{{"text", t.text}, {"asciimath", t.asciimath}};
}

// The list the answer key prints for the question.
MMathList const& keyList(MExpQuestion const& q)
{
    if (q.type == MQuestion::FreeResponse && q.specialFreeResponseAnswer.count() > 0 &&
        q.multipleChoiceShape)
        return q.specialFreeResponseAnswer;
    return q.choices[q.answerIndex >= 0 && q.answerIndex < 5 ? q.answerIndex : 0];
}

DumpedQuestion dumpQuestion(MExpQuestion const& q, QuestionRunSpec const& spec, int index)
{
    DumpedQuestion d;
    d.topic = spec.className;
    d.seed = spec.seed;
    d.index = index;
    std::copy(std::begin(q.id), std::end(q.id), d.id.begin());
    d.type = q.type;
    d.question = dumpedText(q.question);
    bool const answerIsNone = q.type == MQuestion::MultipleChoice && q.answerIndex == q.choiceIsNoneOfThese;
    d.answer = answerIsNone ? noneOfThese() : dumpedText(keyList(q));
    d.answerIndex = q.answerIndex;
    d.label = QString(q.label);
    for (int i = 0; i < std::min(q.maxNumChoices, 5); ++i)
        d.choices.append(i == q.choiceIsNoneOfThese ? noneOfThese() : dumpedText(q.choices[i]));
    return d;
}

// The preferences the questions read, at their defaults for one run.
class DefaultPreferences
{
public:
    DefaultPreferences() : m_saved(g.m_prefs) { g.m_prefs.init(); }
    ~DefaultPreferences() { g.m_prefs = m_saved; }
    DefaultPreferences(DefaultPreferences const&) = delete;
    DefaultPreferences& operator=(DefaultPreferences const&) = delete;

private:
    MPreferences m_saved;
};

// The named option controls of a dialog's form and their states.
QJsonObject formOptions(DvForm* form)
{
    QJsonObject options;
    if (!form)
        return options;
    for (DvWidget::Kind kind : {DvWidget::CheckBox, DvWidget::RadioButton}) {
        for (DvWidget const* node : form->findAllOfKind(kind)) {
            if (!node->m_name.isEmpty())
                options.insert(node->m_name, node->isChecked());
        }
    }
    for (DvWidget::Kind kind : {DvWidget::Slider, DvWidget::SpinBox, DvWidget::DoubleSpinBox}) {
        for (DvWidget const* node : form->findAllOfKind(kind)) {
            if (!node->m_name.isEmpty())
                options.insert(node->m_name, node->valueF());
        }
    }
    for (DvWidget const* node : form->findAllOfKind(DvWidget::ComboBox)) {
        if (!node->m_name.isEmpty())
            options.insert(node->m_name, node->currentIndex());
    }
    return options;
}

// The options dialog's part of the run, as a teacher would go through it:
// the set's options into the dialog, the dialog opened (its samples made),
// the preset, each request, then OK's copy of the options into the set. The
// count of the run, not the dialog's quantity, says how many questions.
bool runOptionsDialog(MGenerator* set, QuestionRunSpec const& spec, QJsonObject& options,
                      QString& error)
{
    MQueryOptions* dialog = set->m_pQueryOptions;
    if (!dialog) {
        if (spec.preset.isEmpty() && spec.requests.isEmpty())
            return true;
        error = QStringLiteral("%1 has no options dialog for the preset and the requests").arg(spec.className);
        return false;
    }
    set->transferOptionsToQueryBox();
    set->transferOptionsToDialog();
    dialog->m_nQuantity = spec.count;
    dialog->m_bShowAddContinue = 0;
    dialog->openHeadless();

    DvForm* form = dv_formFor(dialog);
    QList<QJsonObject> requests;
    if (!spec.preset.isEmpty())
        requests.append(QJsonObject{{"name", spec.preset}, {"action", "click"}});
    for (QJsonValue const& r : spec.requests)
        requests.append(r.toObject());
    for (QJsonObject const& r : requests) {
        QString message;
        if (!DvDialogProjector::applyValueDv(dialog, form, r, message)) {
            error = QStringLiteral("request %1: %2")
                        .arg(QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact)), message);
            return false;
        }
        // A control set by a request reacts as to a teacher's click: the
        // dialog saves its controls, updates what depends on them (enabled
        // states, read-outs) and remakes the samples.
        DvWidget const* node = form ? form->find(r.value("name").toString()) : nullptr;
        bool const option = node && (node->m_kind == DvWidget::CheckBox || node->m_kind == DvWidget::RadioButton ||
                                     node->m_kind == DvWidget::Slider);
        if (option && r.value("action").toString() != QLatin1String("click"))
            dialog->optionsChanged();
    }
    dialog->onAccepted();
    options = formOptions(form);
    set->transferOptionsToBaseGenerator();
    set->transferOptionsToGenerator();
    return true;
}

void seedRandomSources(unsigned seed)
{
    // The weights engine takes one draw from rand() the first time it is
    // used in the process; take it now, so it never falls inside a run.
    drawFromWeightsEngine(1);
    std::srand(seed);
    seedStdRandom(seed);
    seedRandWithWeights(seed);
}

} // namespace

DumpedText dumpedText(MMathList const& list)
{
    MMathList copy(list);
    return {editableText(list), QString(copy.getForMathJax(MMathJax::AsciiMath))};
}

QStringList questionDumpArguments(QuestionRunSpec const& spec)
{
    QStringList args = {QStringLiteral(DV_QUESTIONDUMP),
                        QStringLiteral("--class"), spec.className,
                        QStringLiteral("--count"), QString::number(spec.count),
                        QStringLiteral("--seed"), QString::number(spec.seed)};
    if (!spec.preset.isEmpty())
        args << QStringLiteral("--preset") << spec.preset;
    if (!spec.format.isEmpty())
        args << QStringLiteral("--format") << spec.format;
    for (QJsonValue const& r : spec.requests)
        args << QStringLiteral("--request")
             << QString::fromUtf8(QJsonDocument(r.toObject()).toJson(QJsonDocument::Compact));
    return args;
}

QString questionDumpCommand(QuestionRunSpec const& spec)
{
    QStringList quoted;
    for (QString const& arg : questionDumpArguments(spec))
        quoted.append(shellQuoted(arg));
    return quoted.join(u' ');
}

bool parseQuestionDumpArguments(QStringList const& args, QuestionRunSpec& spec, QString& error)
{
    spec = QuestionRunSpec();
    bool haveClass = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString const& option = args.at(i);
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(option);
            return false;
        }
        QString const value = args.at(++i);
        bool ok = true;
        if (option == QLatin1String("--class")) {
            spec.className = value;
            haveClass = true;
        } else if (option == QLatin1String("--count")) {
            spec.count = value.toInt(&ok);
            ok = ok && spec.count >= 1 && spec.count <= 10000;
        } else if (option == QLatin1String("--seed")) {
            spec.seed = value.toUInt(&ok);
        } else if (option == QLatin1String("--preset")) {
            spec.preset = value;
            ok = QStringList{"easy", "medium", "hard"}.contains(value);
        } else if (option == QLatin1String("--format")) {
            spec.format = value;
            ok = value == QLatin1String("mc") || value == QLatin1String("fr");
        } else if (option == QLatin1String("--request")) {
            QJsonParseError parse;
            QJsonDocument const doc = QJsonDocument::fromJson(value.toUtf8(), &parse);
            ok = parse.error == QJsonParseError::NoError && doc.isObject();
            if (ok)
                spec.requests.append(doc.object());
        } else {
            error = QStringLiteral("unknown option %1").arg(option);
            return false;
        }
        if (!ok) {
            error = QStringLiteral("bad value for %1: %2").arg(option, value);
            return false;
        }
    }
    if (!haveClass || spec.className.isEmpty()) {
        error = QStringLiteral("--class is required");
        return false;
    }
    return true;
}

QJsonObject DumpedQuestion::toJson() const
{
    QJsonArray ids;
    for (int v : id)
        ids.append(v);
    QJsonArray choiceArray;
    for (DumpedText const& c : choices)
        choiceArray.append(::toJson(c));
    return QJsonObject{{"topic", topic},
                       {"seed", qint64(seed)},
                       {"index", index},
                       {"id", ids},
                       {"type", type},
                       {"question", ::toJson(question)},
                       {"answer", ::toJson(answer)},
                       {"answerIndex", answerIndex},
                       {"choices", choiceArray},
                       {"settings", settings},
                       {"label", label},
                       {"directions", directions},
                       {"description", description},
                       {"options", options}};
}

void MGeneratorDeleter::operator()(MGenerator* set) const
{
    delete set;
}

MExpQuestion* QuestionRun::question(int i) const
{
    if (!set || i < 0 || i >= set->count())
        return nullptr;
    return dynamic_cast<MExpQuestion*>(set->getQuestion(i));
}

QByteArray QuestionRun::jsonLines() const
{
    QByteArray out;
    for (DumpedQuestion const& q : questions) {
        out += QJsonDocument(q.toJson()).toJson(QJsonDocument::Compact);
        out += '\n';
    }
    return out;
}

QuestionRun runQuestions(QuestionRunSpec const& spec)
{
    QuestionRun run;
    // Before the set exists: its constructor and its dialog may read them.
    DefaultPreferences const defaults;
    CRuntimeClass const* record = globalObjectMapLookup(CString(spec.className));
    CObject* object = record ? record->Create() : nullptr;
    auto* set = dynamic_cast<MGenerator*>(object);
    if (!set) {
        delete object;
        run.error = QStringLiteral("no question type named '%1'").arg(spec.className);
        return run;
    }
    run.set.reset(set);
    if (spec.count < 1) {
        run.error = QStringLiteral("the count must be at least 1");
        return run;
    }

    MMathJax::initMathJaxData();
    if (!spec.format.isEmpty())
        set->setType(spec.format == QLatin1String("fr") ? MQuestion::FreeResponse : MQuestion::MultipleChoice);
    QJsonObject options;
    if (!runOptionsDialog(set, spec, options, run.error))
        return run;

    seedRandomSources(spec.seed);
    MRegenerateThreadController controller(true);
    controller.addGenerator(set, spec.count);
    controller.startSync();
    controller.setQuestionOptions();

    QString const settings = QString::fromLatin1(set->stripDownSerialize().toHex());
    for (int i = 0; i < set->count(); ++i) {
        if (auto const* q = dynamic_cast<MExpQuestion const*>(set->getQuestion(i))) {
            DumpedQuestion d = dumpQuestion(*q, spec, i);
            d.directions = QString(set->directions);
            d.description = QString(set->description);
            d.options = options;
            d.settings = settings;
            run.questions.append(d);
        }
    }
    return run;
}
