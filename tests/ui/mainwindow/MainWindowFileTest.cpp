// The file commands: names written by Save and Save As, the save question,
// the failure rows of Open and Save, Merge, and the start directory; and
// printing through the PDF writers, with several versions.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MGlobalObject.h"
#include "common/ModalAnswer.h"
#include "common/PdfTestSupport.h"
#include "common/OwnProductName.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MGenerator.h"
#include "generator/MQuestion.h"
#include "generator/MQuestionPage.h"
#include "topics/beginning-algebra/MOrderOfOpGenerator.h"
#include "ui/dialogs/MPrintOptionsDlg.h"
#include "ui/mainwindow/MainWindow.h"
#include <QPdfWriter>

namespace {

QByteArray fileBytes(QString const& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MainWindowFileTest : public ::testing::Test
{
protected:
    MainWindowFileTest() : m_saved(g.m_prefs)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_config.path());
        g.m_programInfo.setProduct(MBaseProduct_ZephraTolmar);
        g.m_prefs.init();
        g.m_doc.init();
        MainWindow::setCommandLine({QStringLiteral("program")});
        MDocument::setWarningPresenter([this](QString const&, QString const& text) { warnings.append(text); });
        window = std::make_unique<MainWindow>();
        QCoreApplication::processEvents();
        window->applicationStartup();
        QCoreApplication::processEvents();
    }
    ~MainWindowFileTest() override
    {
        window.reset();
        MDocument::setWarningPresenter(nullptr);
        g.m_doc.init();
        g.m_prefs = m_saved;
        g.m_programInfo = m_savedInfo;
        MQuestionPage::setUsablePageHeight(m_usableHeight);
        MQuestionPage::setNumColumns(m_columns);
    }

    RunTestGenerator* addSet(int n, char const* directions = "Evaluate.")
    {
        auto* set = new RunTestGenerator;
        set->directions = directions;
        set->setStartNum(m_nextNumber);
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(set->addQuestion(makeRunTestQuestion(m_nextId++)));
        m_nextNumber += n;
        g.m_doc.generators.AddTail(set);
        return set;
    }

    // Adds a set the way a command does: one undoable change.
    void changeDocument(int n)
    {
        addSet(n);
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(true);
    }

    QString path(QString const& name) const { return m_files.filePath(name); }

    QString writeDocument(QString const& name, int n)
    {
        g.m_doc.init();
        addSet(n);
        EXPECT_TRUE(g.m_doc.saveToFile(path(name)));
        g.m_doc.init();
        return path(name);
    }

    QString writeBytes(QString const& name, QByteArray const& bytes)
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path(name);
    }

    QStringList warnings;
    OwnProductName m_ownName;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    std::unique_ptr<MainWindow> window;

private:
    MPreferences m_saved;
    MProgramInfo m_savedInfo = g.m_programInfo;
    int m_usableHeight = MQuestionPage::usablePageHeight();
    int m_columns = MQuestionPage::numColumns();
    int m_nextId = 1;
    int m_nextNumber = 1;
};

TEST_F(MainWindowFileTest, SaveAddsTheExtensionUnlessTheNameIsInTheCurrentFormat)
{
    ASSERT_EQ(g.m_programInfo.m_documentExtension, QStringLiteral("dv-ztl"));
    struct Case
    {
        char const* typed;
        char const* written;
        bool notice;
    };
    Case const cases[] = {
        {"Quiz", "Quiz.dv-ztl", true},
        {"Quiz.DV-ZTL", "Quiz.DV-ZTL", false},
        {"Notes.dv-anything", "Notes.dv-anything", false},
        {"Unit 3.ztl", "Unit 3.dv-ztl", true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.typed);
        changeDocument(1);
        QString notice;
        if (c.notice)
            answerNextBox(QMessageBox::Ok, &notice);
        EXPECT_TRUE(window->saveDoc(path(QLatin1String(c.typed))));
        EXPECT_TRUE(QFile::exists(path(QLatin1String(c.written))));
        EXPECT_EQ(window->currentFile(), path(QLatin1String(c.written)));
        EXPECT_EQ(notice, c.notice ? QStringLiteral("This file is being saved in a new format with the extension 'dv-ztl'.")
                                   : QString());
    }
}

TEST_F(MainWindowFileTest, SaveAsDialogWritesTheChosenName)
{
    changeDocument(2);
    answerNextBox(QMessageBox::Ok);
    bool const seen = answerModal([&] { EXPECT_TRUE(window->on_actionSaveAs_triggered()); },
                                  [&](QDialog* dialog) {
                                      auto* files = qobject_cast<QFileDialog*>(dialog);
                                      ASSERT_NE(files, nullptr);
                                      files->selectFile(path(QStringLiteral("Quiz")));
                                      QMetaObject::invokeMethod(files, "accept");
                                  });
    EXPECT_TRUE(seen);
    EXPECT_EQ(window->currentFile(), path(QStringLiteral("Quiz.dv-ztl")));
    EXPECT_TRUE(QFile::exists(window->currentFile()));
}

TEST_F(MainWindowFileTest, OldFormatNameAsksBeforeReplacingAndNoWritesNothing)
{
    QString const old = writeDocument(QStringLiteral("Old.ztl"), 1);
    QByteArray const existing = "someone else's file";
    QString const target = writeBytes(QStringLiteral("Old.dv-ztl"), existing);
    changeDocument(2);

    QString question;
    answerNextBox(QMessageBox::No, &question);
    EXPECT_FALSE(window->saveDoc(old));
    EXPECT_EQ(question, QStringLiteral("This file is being saved in a new format with the extension 'dv-ztl'.\n\n"
                                       "'Old.dv-ztl' already exists.  Do you want to replace it?"));
    EXPECT_EQ(fileBytes(target), existing);
    EXPECT_TRUE(window->isWindowModified());

    answerNextBox(QMessageBox::Yes);
    EXPECT_TRUE(window->saveDoc(old));
    EXPECT_NE(fileBytes(target), existing);
    EXPECT_EQ(window->currentFile(), target);
}

TEST_F(MainWindowFileTest, SaveClearsTheModifiedMarkAndKeepsTheUndoHistory)
{
    changeDocument(1);
    changeDocument(2);
    ASSERT_TRUE(window->isWindowModified());
    ASSERT_TRUE(window->canUndo());
    EXPECT_TRUE(window->saveDoc(path(QStringLiteral("Kept.dv-ztl"))));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(g.m_doc.modified);
    ASSERT_TRUE(window->canUndo());
    window->onUndo();
    EXPECT_EQ(g.m_doc.countQuestions(), 1);
}

TEST_F(MainWindowFileTest, FailedSaveKeepsTheDocumentModified)
{
    changeDocument(1);
    QString const missing = path(QStringLiteral("no such folder/Quiz.dv-ztl"));
    EXPECT_FALSE(window->saveDoc(missing));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Could not write to file ") + missing + QStringLiteral("\n\n")));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->currentFile().isEmpty());
}

TEST_F(MainWindowFileTest, SaveQuestionCancelNoAndYes)
{
    changeDocument(2);
    // Cancel keeps everything.
    answerNextBox(QMessageBox::Cancel);
    window->on_actionNew_triggered();
    EXPECT_EQ(g.m_doc.countQuestions(), 2);
    // Yes on a never-saved document shows Save As; cancelling it keeps the document.
    bool fileDialogShown = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Yes)->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            fileDialogShown = true;
            QMetaObject::invokeMethod(files, "reject");
        }
    });
    poll.start();
    window->on_actionNew_triggered();
    poll.stop();
    EXPECT_TRUE(fileDialogShown);
    EXPECT_EQ(g.m_doc.countQuestions(), 2);
    EXPECT_TRUE(window->isWindowModified());
    // No discards the changes.
    answerNextBox(QMessageBox::No);
    window->on_actionNew_triggered();
    EXPECT_EQ(g.m_doc.countQuestions(), 0);
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(window->canUndo());
}

TEST_F(MainWindowFileTest, YesSavesADocumentThatHasAFile)
{
    QString const file = writeDocument(QStringLiteral("Quiz.dv-ztl"), 1);
    ASSERT_TRUE(window->loadDoc(file));
    changeDocument(3);
    answerNextBox(QMessageBox::Yes);
    EXPECT_TRUE(window->okToContinue());
    EXPECT_FALSE(window->isWindowModified());
    g.m_doc.init();
    ASSERT_TRUE(g.m_doc.load(file));
    EXPECT_EQ(g.m_doc.countQuestions(), 4);
}

TEST_F(MainWindowFileTest, OpenFailuresReportAndKeepOrResetTheDocument)
{
    QString const good = writeDocument(QStringLiteral("Good.dv-ztl"), 2);
    ASSERT_TRUE(window->loadDoc(good));

    QString const empty = writeBytes(QStringLiteral("Empty.dv-ztl"), QByteArray());
    EXPECT_FALSE(window->loadDoc(empty));
    EXPECT_EQ(warnings.value(0), QStringLiteral("Could not open file %1\n\nThe file is empty.").arg(empty));
    EXPECT_EQ(g.m_doc.countQuestions(), 2);
    EXPECT_EQ(window->currentFile(), good);

    warnings.clear();
    QString const missing = path(QStringLiteral("Missing.dv-ztl"));
    EXPECT_FALSE(window->loadDoc(missing));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Could not open file %1\n\n").arg(missing)));
    EXPECT_EQ(window->currentFile(), good);

    warnings.clear();
    QString const damaged = writeBytes(QStringLiteral("Damaged.dv-ztl"), "not a worksheet at all");
    EXPECT_FALSE(window->loadDoc(damaged));
    ASSERT_GE(warnings.size(), 2); // the reader's own box first
    EXPECT_EQ(warnings.last(),
              QStringLiteral("Could not open file %1\n\nThe file may be corrupted or from an incompatible version.")
                  .arg(damaged));
    EXPECT_TRUE(window->currentFile().isEmpty());
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_FALSE(window->canUndo());
}

TEST_F(MainWindowFileTest, MergeAppendsTheGoodFileAndNamesTheDamagedOneOnce)
{
    QString const good = writeDocument(QStringLiteral("Good.dv-ztl"), 3);
    QString const damaged = writeBytes(QStringLiteral("Bad.dv-ztl"), "garbage bytes");
    addSet(1, "Simplify.");
    g.m_doc.setModifiedFlag(false);
    int const warningsBefore = warnings.size();
    window->mergeFiles({good, damaged}, 1);
    EXPECT_EQ(g.m_doc.countQuestions(), 4);
    EXPECT_EQ(warnings.last(), QStringLiteral("The following file(s) could not be merged:\n\nBad.dv-ztl\n\n"
                                              "They may be corrupted or from an incompatible version."));
    EXPECT_EQ(warnings.count(warnings.last()), 1);
    EXPECT_GT(warnings.size(), warningsBefore);
    EXPECT_TRUE(g.m_doc.modified);

    // Nothing merged still counts as a change.
    g.m_doc.setModifiedFlag(false);
    window->mergeFiles({damaged}, 0);
    EXPECT_TRUE(g.m_doc.modified);
}

TEST_F(MainWindowFileTest, MergeGroupingHidesAnswersAndGroupsByDirections)
{
    g.m_doc.init();
    addSet(1, "Simplify.");
    addSet(1, "Evaluate.");
    EXPECT_TRUE(g.m_doc.saveToFile(path(QStringLiteral("Two.dv-ztl"))));
    g.m_doc.init();
    addSet(2, "Evaluate.");
    addSet(1, "Factor.");
    g.m_doc.setRevealAnswers(false);
    g.m_doc.setModifiedFlag(false);
    window->mergeFiles({path(QStringLiteral("Two.dv-ztl"))}, 0);
    QStringList order;
    for (CPtrList::Node* n = g.m_doc.generators.m_head; n; n = n->next) {
        auto* set = static_cast<MGenerator*>(n->item);
        order.append(QString(set->directions));
        EXPECT_FALSE(set->getRevealAns());
    }
    EXPECT_EQ(order.indexOf(QStringLiteral("Evaluate.")) + 1, order.lastIndexOf(QStringLiteral("Evaluate.")));
    EXPECT_EQ(order.size(), 4);
    EXPECT_TRUE(g.m_doc.modified);
}

TEST_F(MainWindowFileTest, StartDirectoryFallsBackToDocuments)
{
    QString const documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(window->getLastDirectory(), documents);
    QDir(m_files.path()).mkpath(QStringLiteral("a/b"));
    QString const file = writeDocument(QStringLiteral("a/b/Quiz.dv-ztl"), 1);
    ASSERT_TRUE(window->loadDoc(file));
    EXPECT_EQ(window->getLastDirectory(), path(QStringLiteral("a/b")));
    QDir(path(QStringLiteral("a/b"))).removeRecursively();
    EXPECT_EQ(window->getLastDirectory(), path(QStringLiteral("a")));
    QDir(path(QStringLiteral("a"))).removeRecursively();
    EXPECT_EQ(window->getLastDirectory(), documents);
}

// pdfinfo's lines, by field name.
QMap<QString, QString> pdfInfo(QString const& path)
{
    QMap<QString, QString> fields;
    QString const out = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}).out);
    for (QString const& line : out.split(QLatin1Char('\n'))) {
        qsizetype const colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return fields;
}

class PrintTest : public MainWindowFileTest
{
protected:
    // The document's stored record without the time it was stored.
    static QByteArray storedRecord()
    {
        QByteArray record = g.m_doc.storeData();
        qsizetype const at = record.indexOf("SaveTime");
        if (at >= 0)
            record.remove(at, 8 + 1 + quint8(record.at(at + 8)));
        return record;
    }

    void addOrderOfOpSets()
    {
        g.m_doc.heading.title = "Quiz 3";
        g.m_doc.heading.includeVersion = true;
        g.m_doc.heading.version = 2;
        for (int s = 0; s < 2; ++s) {
            auto* set = new MOrderOfOpGenerator;
            for (int tries = 0; set->count() < 24 && tries < 1000; ++tries) {
                MQuestion* q = set->safeGenerate();
                if (q && !set->addQuestion(q))
                    delete q;
            }
            g.m_doc.generators.AddTail(set);
        }
        g.m_doc.renumberGenerators();
        g.m_doc.setModifiedFlag(false);
    }

    QString printToPdf(MPrintOptionsDlg& options, QString const& name, int from = 1, int to = 0)
    {
        QString const file = dvTestOutputDir(QStringLiteral("pdf")) + QLatin1Char('/') + name + ".pdf";
        QFile::remove(file);
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(g.m_doc.pageSizeId));
        writer.setPageOrientation(g.m_doc.orientation);
        writer.setTitle(QString(g.m_programInfo.m_productName) + " - " + QString(g.m_doc.heading.title));
        window->finishPrinting(&writer, &options, from, to);
        return file;
    }

    void expectGoodPdf(QString const& file, QString const& size, int pages)
    {
        ASSERT_EQ(qpdfCheck(file).exitCode, 0) << file.toStdString();
        QMap<QString, QString> const info = pdfInfo(file);
        EXPECT_EQ(info.value("Pages").toInt(), pages);
        EXPECT_TRUE(info.value("Page size").startsWith(size)) << info.value("Page size").toStdString();
        EXPECT_EQ(info.value("Title"), QStringLiteral("Zephra Tolmar - Quiz 3"));
        QString const text = pdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("Answers to Quiz 3 (ID: 2)")));
        EXPECT_TRUE(text.contains(QStringLiteral("-2-")));
    }
};

TEST_F(PrintTest, PdfHasThePageSizeTitleAndAnswerPages)
{
    DV_REQUIRE_TOOL("qpdf");
    DV_REQUIRE_TOOL("pdfinfo");
    DV_REQUIRE_TOOL("pdftotext");
    addOrderOfOpSets();
    MPrintOptionsDlg options(window.get());
    options.m_toPrint->setCurrentIndex(0);
    options.m_ansFormat->setCurrentIndex(0);
    int const total = g.m_doc.getNumPages(MAnswerFormat::AnswerSheet, true);
    ASSERT_GE(g.m_doc.getNumPages(MAnswerFormat::NoAnswers, true), 2);
    expectGoodPdf(printToPdf(options, QStringLiteral("print-letter")), QStringLiteral("612 x 792 pts"), total);

    QString const native = writePdf(window->finishPrintingNative(&options, 0, 0), QStringLiteral("print-native"));
    expectGoodPdf(native, QStringLiteral("612 x 792 pts"), total);

    g.m_doc.setPageOrientation(QPageLayout::Landscape);
    g.m_doc.recalcPhysicalPageSize();
    int const wide = g.m_doc.getNumPages(MAnswerFormat::AnswerSheet, true);
    expectGoodPdf(printToPdf(options, QStringLiteral("print-landscape")), QStringLiteral("792 x 612 pts"), wide);
}

TEST_F(PrintTest, JustTheAnswersPrintsTheKeyAloneFromItsFirstPage)
{
    DV_REQUIRE_TOOL("pdfinfo");
    DV_REQUIRE_TOOL("pdftotext");
    addOrderOfOpSets();
    MPrintOptionsDlg options(window.get());
    options.m_toPrint->setCurrentIndex(2);
    options.m_ansFormat->setCurrentIndex(0);
    ASSERT_FALSE(options.doPrintAssignment());
    int const key = g.m_doc.getNumPages(MAnswerFormat::AnswerSheet, false);
    ASSERT_GE(key, 1);
    // The whole range, and a range reaching past the key, print the key alone.
    for (int to : {0, key + 5}) {
        QString const file = printToPdf(options, QStringLiteral("print-just-answers-%1").arg(to), 1, to);
        EXPECT_EQ(pdfInfo(file).value("Pages").toInt(), key) << to;
        QStringList const pages = pdfText(file).split(QLatin1Char('\f'));
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_TRUE(pages.first().contains(QStringLiteral("Answers to Quiz 3 (ID: 2)"))) << pages.first().toStdString();
        EXPECT_FALSE(pdfText(file).contains(QStringLiteral("Evaluate each expression."))) << to;
    }
}

TEST_F(PrintTest, AnswersInContextRepeatsTheAssignment)
{
    DV_REQUIRE_TOOL("pdfinfo");
    addOrderOfOpSets();
    MPrintOptionsDlg options(window.get());
    options.m_toPrint->setCurrentIndex(0);
    options.m_ansFormat->setCurrentIndex(2);
    int const a = g.m_doc.getNumPages(MAnswerFormat::NoAnswers, true);
    for (int shown : {0, 1}) {
        g.m_doc.setRevealAnswers(shown);
        QString const file = printToPdf(options, QStringLiteral("print-in-context"));
        EXPECT_EQ(pdfInfo(file).value("Pages").toInt(), 2 * a);
        EXPECT_EQ(g.m_doc.revealAnswers, shown);
    }
}

TEST_F(PrintTest, ThreeVersionsSaveBesideTheFileAndLeaveTheDocumentAsItWas)
{
    DV_REQUIRE_TOOL("pdfinfo");
    addOrderOfOpSets();
    g.m_doc.heading.version = 1;
    answerNextBox(QMessageBox::Ok);
    ASSERT_TRUE(window->saveDoc(path(QStringLiteral("Quiz"))));
    g.m_doc.setModifiedFlag(true);
    QByteArray const before = storedRecord();
    // An unrelated file where version 2 would go is kept.
    QString const other = writeBytes(QStringLiteral("Quiz 2.dv-ztl"), "keep me");

    MPrintOptionsDlg options(window.get());
    options.m_toPrint->setCurrentIndex(1);
    options.m_numVersions->setText(QStringLiteral("3"));
    options.m_saveVersions->setChecked(true);
    // Scrambling keeps every version as long as the first.
    options.m_regenQuestions->setChecked(false);
    options.m_scrambleQuestions->setChecked(true);
    options.m_scrambleType->setCurrentIndex(0);
    int const pages = g.m_doc.getNumPages(MAnswerFormat::NoAnswers, true);
    QString question;
    answerNextBox(QMessageBox::No, &question);
    QString const file = printToPdf(options, QStringLiteral("print-versions"));

    EXPECT_EQ(question, QStringLiteral("'Quiz 2.dv-ztl' already exists.  Do you want to replace it?"));
    EXPECT_EQ(pdfInfo(file).value("Pages").toInt(), 3 * pages);
    EXPECT_EQ(fileBytes(other), QByteArray("keep me"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Quiz 2 (2).dv-ztl"))));
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Quiz 3.dv-ztl"))));
    EXPECT_EQ(storedRecord(), before);
    EXPECT_TRUE(g.m_doc.modified);

    MDocument third;
    ASSERT_TRUE(third.load(path(QStringLiteral("Quiz 3.dv-ztl"))));
    EXPECT_EQ(third.heading.version, 3);
}

TEST_F(PrintTest, PrintToPdfCommandAsksOptionsThenTheFile)
{
    DV_REQUIRE_TOOL("pdfinfo");
    addOrderOfOpSets();
    QString const file = path(QStringLiteral("Out.pdf"));
    QStringList seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* options = qobject_cast<MPrintOptionsDlg*>(modal)) {
            seen.append(QStringLiteral("options"));
            options->m_toPrint->setCurrentIndex(1);
            QMetaObject::invokeMethod(options, "accept");
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            seen.append(files->nameFilters().join(QLatin1Char(';')));
            files->selectFile(file);
            QMetaObject::invokeMethod(files, "accept");
        }
    });
    poll.start();
    window->on_actionPrint_to_PDF_triggered();
    poll.stop();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("options"), QStringLiteral("PDF (*.pdf)")}));
    QMap<QString, QString> const info = pdfInfo(file);
    EXPECT_EQ(info.value("Pages").toInt(), g.m_doc.getNumPages(MAnswerFormat::NoAnswers, true));
    EXPECT_EQ(info.value("Title"), QStringLiteral("Zephra Tolmar - Quiz 3"));
}

TEST_F(PrintTest, CancelledSaveAsPrintsNothing)
{
    addOrderOfOpSets();
    MPrintOptionsDlg options(window.get());
    options.m_numVersions->setText(QStringLiteral("3"));
    options.m_saveVersions->setChecked(true);
    QString file;
    bool const asked = answerModal([&] { file = printToPdf(options, QStringLiteral("print-cancelled")); },
                                   [](QDialog* dialog) { QMetaObject::invokeMethod(dialog, "reject"); });
    EXPECT_TRUE(asked);
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_TRUE(QDir(m_files.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
