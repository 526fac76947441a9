// Seeds of the question fuzz target: a selector byte, then a question
// record, a question set record or a set reference.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QIODevice>

#include <memory>

#include "GeneratorTestSupport.h"
#include "common/TestPaths.h"
#include "geometry/shapes/MShape.h"

namespace {

void writeSeed(char const* name, char selector, QByteArray const& bytes)
{
    QFile f(dvTestOutputDir("corpus-fuzz_question_set") + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1, selector) + bytes);
}

} // namespace

TEST(FuzzSeeds, WriteQuestionSetCorpus)
{
    std::unique_ptr<MExpQuestion> q(makeQuestion(3));
    q->setWorkShape(MShape(CString("s")));
    q->setSpecialFreeResponseAnswer(q->getQuestion());
    writeSeed("question", 0, storeRecord(*q));

    ScriptedGenerator set;
    set.addQuestion(makeQuestion(1));
    set.addQuestion(makeQuestion(2));
    // The fuzz target's own type has no option part.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.MGenerator::Serialize(ar);
        ar.Close();
    }
    writeSeed("set", 1, bytes);

    QByteArray reference;
    QDataStream out(&reference, QIODevice::WriteOnly);
    out << static_cast<MGenerator*>(&set);
    writeSeed("reference", 2, reference);
}
