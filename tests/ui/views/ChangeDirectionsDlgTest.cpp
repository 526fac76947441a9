// The change-directions dialog: its text node, the preview, and what OK and
// Cancel leave in it, with and without widgets.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/QtPrinters.h"
#include "forms/DvForm.h"
#include "ui/views/MChangeDirectionsDlg.h"
#include "ui/views/MMathListWidget.h"

namespace {

QString previewText(MChangeDirectionsDlg& dialog)
{
    return QString(dialog.dvPreview()->list().dvAccessibleText(0));
}

TEST(ChangeDirectionsDlg, BuildsItsFormAndWidgets)
{
    MChangeDirectionsDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Change Directions");
    DvForm* form = dv_formFor(&dialog);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->m_title, "Change Directions");
    ASSERT_NE(form->find("plainTextEdit"), nullptr);
    auto* edit = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->tabChangesFocus());
    EXPECT_EQ(edit->accessibleName(), "Directions");
    EXPECT_EQ(dialog.dvPreview()->objectName(), "preview");
    EXPECT_EQ(dialog.view()->buttonBox->ok.boundWidget(),
              dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok));
}

TEST(ChangeDirectionsDlg, EditingUpdatesThePreviewAndOkTakesTheText)
{
    MChangeDirectionsDlg dialog(nullptr);
    dialog.setDirections("Simplify each expression.");
    auto* edit = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
    EXPECT_EQ(edit->toPlainText(), "Simplify each expression.");
    EXPECT_TRUE(previewText(dialog).contains("Simplify")) << previewText(dialog).toStdString();
    edit->setPlainText("Solve for [x].");
    EXPECT_TRUE(previewText(dialog).contains("Solve"));
    EXPECT_EQ(QString(dialog.directions), "Simplify each expression.");
    // The same text again leaves the edit alone.
    dialog.setDirections("Simplify each expression.");
    EXPECT_EQ(edit->toPlainText(), "Solve for [x].");

    dialog.show();
    dialog.reject();
    EXPECT_EQ(QString(dialog.directions), "Simplify each expression.");
    edit->clear();
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(QString(dialog.directions).isEmpty());
}

TEST(ChangeDirectionsDlg, WorksOnTheFormAloneWithoutWidgets)
{
    dv_setUiMode(DvUiMode::ModelOnly);
    {
        MChangeDirectionsDlg dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(), nullptr);
        ASSERT_NE(dialog.dvPreview(), nullptr);
        EXPECT_EQ(dialog.dvPreview()->objectName(), "preview");
        dialog.setDirections("Factor.");
        DvWidget* node = dv_formFor(&dialog)->find("plainTextEdit");
        EXPECT_EQ(node->text(), "Factor.");
        EXPECT_TRUE(previewText(dialog).contains("Factor"));
        node->setText("Expand.");
        dialog.dvWidgetChanged(node, false);
        EXPECT_TRUE(previewText(dialog).contains("Expand"));
        dialog.dialogAccepted();
        EXPECT_EQ(QString(dialog.directions), "Expand.");
    }
    dv_setUiMode(DvUiMode::Widgets);
}

} // namespace
