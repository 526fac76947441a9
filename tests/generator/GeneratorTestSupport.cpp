#include "GeneratorTestSupport.h"

#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"

DV_IMPLEMENT_SERIAL(ScriptedGenerator, "MGenerator", 1)

ScriptedGenerator::ScriptedGenerator()
{
    directions = "Simplify.";
    description = "Scripted Questions";
}

MExpQuestion* makeQuestion(int id)
{
    auto* q = new MExpQuestion;
    q->setType(MQuestion::MultipleChoice);
    q->setID(77, id, 0, 0, 0, 0, 0);
    q->setQuestion(MMathList(MMathObject(MExpression(id), 0)));
    for (int i = 0; i < 5; ++i)
        q->setChoice(i, MMathObject(MExpression(id * 10 + i), 0), i == 0);
    return q;
}

MQuestion* ScriptedGenerator::generate()
{
    ++calls;
    descriptionAtCall.append(description);
    description = "scripted QUESTIONS of the x-coordinate";
    Step const step = script.isEmpty() ? Step{Good, nextId++} : script.takeFirst();
    switch (step.kind) {
    case Null:
        return nullptr;
    case Good:
        return makeQuestion(step.id);
    case EqualChoices: {
        MExpQuestion* q = makeQuestion(step.id);
        // 1/2 and 0.5: equal in value though written differently.
        q->setChoice3(1, MMathList(MMathObject(MExpression("1/2"), 0)), 0);
        q->setChoice3(2, MMathList(MMathObject(MExpression(0.5), 0)), 0);
        return q;
    }
    case NoWrongAnswers: {
        auto* q = new MExpQuestion;
        q->setType(MQuestion::FreeResponse);
        q->setID(77, step.id, 1, 0, 0, 0, 0);
        q->setChoice(0, MMathObject(MExpression(step.id), 0), 1);
        return q;
    }
    }
    return nullptr;
}

void ScriptedGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 5u;
        for (int v : options)
            ar << unsigned(v);
        return;
    }
    unsigned schema = 0;
    ar >> schema;
    for (int& v : options)
        ar >> v;
}

PreferencesGuard::PreferencesGuard()
    : m_letters(g.m_prefs.m_letters), m_scramble(g.m_prefs.m_scramble),
      m_noneOfThese(g.m_prefs.m_noneOfThese), m_units(g.m_prefs.m_units),
      m_variablePreference(g.m_prefs.m_variablePreference)
{
}

PreferencesGuard::~PreferencesGuard()
{
    g.m_prefs.m_letters = m_letters;
    g.m_prefs.m_scramble = m_scramble;
    g.m_prefs.m_noneOfThese = m_noneOfThese;
    g.m_prefs.m_units = m_units;
    g.m_prefs.m_variablePreference = m_variablePreference;
}

Bytes& Bytes::u32(unsigned v)
{
    for (int i = 0; i < 4; ++i)
        m_data.append(char((v >> (8 * i)) & 0xFF));
    return *this;
}

Bytes& Bytes::u64(unsigned long long v)
{
    u32(unsigned(v & 0xFFFFFFFFu));
    return u32(unsigned(v >> 32));
}

Bytes& Bytes::namedInt(CString const& name, int v)
{
    return u32(1).u32(12001).text(name).u32(unsigned(v));
}

Bytes& Bytes::u8(int v)
{
    m_data.append(char(v & 0xFF));
    return *this;
}

Bytes& Bytes::text(CString const& s)
{
    // Short strings: one length byte, then the bytes.
    m_data.append(char(s.GetLength()));
    m_data.append(s.data(), s.GetLength());
    return *this;
}

Bytes& Bytes::raw(QByteArray const& b)
{
    m_data.append(b);
    return *this;
}

QByteArray storeRecord(CObject& object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return bytes;
}
