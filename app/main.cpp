// Start-up: the application object, its translation, the global object and
// the random source. Until the main window exists, the program ends here.
#include <QApplication>
#include <QString>
#include <QTranslator>

#include "app/MGlobalObject.h"
#include "helpers/problems/RandomSource.h"

namespace {

// Loads a compiled-in catalogue from ":/Lang/"; without one the program runs
// with its source texts.
bool installTranslator(QString const& name)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, QStringLiteral(":/Lang/")) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

void installTranslators()
{
    installTranslator(QStringLiteral("common_en"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installTranslators();
    g.init();
    seedRandomNumberGenerator();
    return 0;
}
