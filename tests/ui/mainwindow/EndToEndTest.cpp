// One worksheet from start to finish, as a teacher makes it: a set from the
// catalogue, printed to PDF with its answer key, saved, opened in a fresh
// window, then undone and redone; once generating on the calling thread and
// once on worker threads.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

#include "app/MGlobalObject.h"
#include "common/ExternalTools.h"
#include "common/OwnProductName.h"
#include "document/MDocument.h"
#include "generator/MGenerator.h"
#include "generator/MQueryOptions.h"
#include "generator/MQuestion.h"
#include "generator/MQuestionPage.h"
#include "generator/OptionsTestSupport.h"
#include "helpers/problems/RandomSource.h"
#include "ui/dialogs/MPrintOptionsDlg.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/Ui_MainWindow.h"

namespace {

// The document's data record with its save time blanked out.
QByteArray recordWithoutSaveTime()
{
    QByteArray bytes = g.m_doc.storeData();
    static QRegularExpression const time(QStringLiteral("\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    QString text = QString::fromLatin1(bytes);
    text.replace(time, QStringLiteral("--"));
    return text.toLatin1();
}

QStringList identifiers()
{
    QStringList out;
    for (CPtrList::Node* n = g.m_doc.generators.m_head; n; n = n->next) {
        auto* set = static_cast<MGenerator*>(n->item);
        QString line = QString(set->GetRuntimeClass()->GetClassName()) + QLatin1Char(':');
        for (int i = 0; i < set->count(); ++i) {
            MQuestion* q = set->getQuestion(i);
            line += QStringLiteral(" %1/%2").arg(q->questionNum).arg(q->id[1]);
        }
        out << line;
    }
    return out;
}

class EndToEndTest : public ::testing::TestWithParam<bool>
{
protected:
    EndToEndTest() : m_saved(g.m_prefs)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        g.m_prefs.init();
        g.m_prefs.m_multiThreaded = GetParam() ? 1 : 0;
        g.m_doc.init();
        MainWindow::setCommandLine({QStringLiteral("program")});
    }
    ~EndToEndTest() override
    {
        g.m_doc.init();
        g.m_prefs = m_saved;
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }

    static std::unique_ptr<MainWindow> startWindow()
    {
        auto window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
        window->applicationStartup();
        QCoreApplication::processEvents();
        return window;
    }

    OwnProductName m_ownName;
    QTemporaryDir m_config;
    QTemporaryDir m_files;

private:
    MPreferences m_saved;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
};

TEST_P(EndToEndTest, OrderOfOperationsWorksheet)
{
    std::srand(2024);
    seedStdRandom(17);
    seedRandWithWeights(29);
    auto window = startWindow();
    Ui_MainWindow* ui = window->form();

    // Pick the topic in the catalogue, 20 questions, OK.
    QListWidgetItem* topic = nullptr;
    for (int i = 0; i < ui->listWidget->count() && !topic; ++i) {
        if (ui->listWidget->item(i)->text().trimmed() == "Order of operations")
            topic = ui->listWidget->item(i);
    }
    ASSERT_TRUE(topic);
    {
        ModalDriver driver([](QWidget* modal) {
            if (auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal))
                failed->done(0);
            else if (auto* options = qobject_cast<MQueryOptions*>(modal)) {
                options->findChild<QLineEdit*>("quantity")->setText("20");
                options->findChild<QPushButton*>("ok")->click();
            }
        });
        window->on_listWidget_itemActivated(topic);
    }
    ASSERT_EQ(g.m_doc.generators.GetCount(), 1);
    ASSERT_EQ(g.m_doc.countQuestions(), 20);
    EXPECT_TRUE(window->isWindowModified());
    QStringList const generated = identifiers();
    window->on_actionUndo_triggered();
    EXPECT_EQ(g.m_doc.countQuestions(), 0);
    window->on_actionRedo_triggered();
    EXPECT_EQ(identifiers(), generated);

    // Print to PDF with the answer key.
    {
        DV_REQUIRE_TOOL("qpdf");
        DV_REQUIRE_TOOL("pdftotext");
        QString const pdf = m_files.filePath("worksheet.pdf");
        {
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(g.m_doc.pageSizeId));
            writer.setPageOrientation(g.m_doc.orientation);
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            MPrintOptionsDlg options(window.get());
            window->finishPrinting(&writer, &options, 1,
                                   g.m_doc.getNumPages(options.getAnswerFormat(), options.doPrintAssignment()));
        }
        ToolResult const check = runTool("qpdf", {"--check", pdf});
        EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.err.toStdString();
        ToolResult const text = runTool("pdftotext", {"-layout", pdf, "-"});
        ASSERT_EQ(text.exitCode, 0);
        QString words = QString::fromUtf8(text.out);
        words.replace(QRegularExpression(" +"), " ");
        EXPECT_TRUE(words.contains("1) ")) << words.left(400).toStdString();
        EXPECT_TRUE(words.contains("Evaluate")) << words.left(400).toStdString();
        // The answer key repeats the worksheet with its answers.
        EXPECT_GE(words.count("Evaluate each expression."), 2) << words.toStdString();
    }

    // Save, and open into a fresh window: the same worksheet.
    QString const file = m_files.filePath("worksheet.dv-ztl");
    // No box may stop the way: any that shows is recorded and closed.
    QStringList boxes;
    ModalDriver watch([&boxes](QWidget* modal) {
        boxes << modal->metaObject()->className() + QStringLiteral(": ") + modal->windowTitle();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    ASSERT_TRUE(window->saveDoc(file)) << boxes.join("; ").toStdString();
    EXPECT_FALSE(window->isWindowModified());
    QStringList const made = identifiers();
    QByteArray const record = recordWithoutSaveTime();
    window.reset();
    g.m_doc.init();
    window = startWindow();
    ASSERT_TRUE(window->loadDoc(file));
    EXPECT_EQ(identifiers(), made);
    EXPECT_EQ(recordWithoutSaveTime(), record);

    // Opening starts the history afresh: Undo does nothing.
    window->on_actionUndo_triggered();
    EXPECT_EQ(identifiers(), made);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Threads, EndToEndTest, ::testing::Values(false, true),
                         [](auto const& info) { return info.param ? "MultiThreaded" : "OnTheCallingThread"; });

} // namespace
