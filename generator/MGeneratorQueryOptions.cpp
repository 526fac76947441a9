#include <QApplication>
#include <QPointer>

#include "generator/MGenerator.h"
#include "generator/MGeneratorThreadController.h"
#include "generator/MQueryOptions.h"
#include "ui/dialogs/MGenerateProgress.h"

void MGenerator::transferOptionsToQueryBox()
{
    if (!m_pQueryOptions)
        return;
    m_pQueryOptions->m_strCustomDirections = p_strCustomDirections;
    m_pQueryOptions->m_bUseCustomDirections = p_bUseCustomDirections;
}

void MGenerator::transferOptionsToBaseGenerator()
{
    if (!m_pQueryOptions)
        return;
    p_strCustomDirections = m_pQueryOptions->m_strCustomDirections;
    p_bUseCustomDirections = m_pQueryOptions->m_bUseCustomDirections;
}

int MGenerator::queryOptions(int modify, int showAddContinue, int quantity, CString caption)
{
    if (caption == "Add && Continue")
        caption = CString(QCoreApplication::translate("MGenerator", "Add && Continue"));
    MQueryOptions* dialog = m_pQueryOptions;
    if (!dialog)
        return 0;

    // The samples made while the dialog runs may change these; Cancel puts
    // them back.
    CString const savedDescription = description;
    CString const savedDirections = directions;
    int const savedSpaceTrailing = m_nSpaceTrailing;

    transferOptionsToQueryBox();
    transferOptionsToDialog();
    if (quantity < 0)
        quantity = count();
    dialog->m_nQuantity = quantity;
    dialog->m_bShowAddContinue = showAddContinue;
    dialog->m_strAddContinueCaption = caption;
    int const result = dialog->exec();

    if ((result == 1 || result == MQueryOptions::AddContinueResult) && dialog->m_nQuantity > 0) {
        transferOptionsToBaseGenerator();
        transferOptionsToGenerator();
        MRegenerateThreadController controller(modify == 0);
        controller.addGenerator(this, dialog->m_nQuantity);
        QPointer<QWidget> const active = QApplication::activeWindow();
        {
            MGenerateProgress progress(&controller, dialog->parentWidget(), true);
            progress.exec();
        }
        if (active)
            active->activateWindow();
        // A set holds at least one question: a new set that received none
        // is not added.
        if (modify == 0 && count() == 0)
            return 0;
        return result;
    }

    transferOptionsToDialog();
    description = savedDescription;
    directions = savedDirections;
    m_nSpaceTrailing = savedSpaceTrailing;
    return 0;
}
