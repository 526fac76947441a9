#include "document/MDocumentSupport.h"

#include <QApplication>
#include <QWidget>

#include "foundation/CObject.h"
#include "generator/MGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MReadOnlyGenerator.h"
#include "ui/dialogs/MGenerateProgress.h"
#include "app/MGlobalObject.h"

namespace documentSupport {

namespace {

bool hasClassName(MGenerator const* set, char const* name)
{
    CRuntimeClass const* record = set ? set->GetRuntimeClass() : nullptr;
    return record && record->GetClassName() == name;
}

} // namespace

QWidget* parentWindow()
{
    return g.dialogParent();
}

void runGeneration(MRegenerateThreadController& controller, bool reportFailures)
{
    if (controller.total() <= 0)
        return;
    MGenerateProgress progress(&controller, parentWindow(), reportFailures);
    progress.exec();
}

bool isCustomSet(MGenerator const* set)
{
    return hasClassName(set, "MCustomQuestionGenerator");
}

bool isReadOnlySet(MGenerator const* set)
{
    return dynamic_cast<MReadOnlyGenerator const*>(set) != nullptr;
}

} // namespace documentSupport
