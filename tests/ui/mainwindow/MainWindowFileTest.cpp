// The file commands: names written by Save and Save As, the save question,
// the failure rows of Open and Save, Merge, and the start directory.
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
#include "common/OwnProductName.h"
#include "common/RunTestGenerator.h"
#include "document/MDocument.h"
#include "generator/MQuestionPage.h"
#include "ui/mainwindow/MainWindow.h"

namespace {

// Answers the next message box with the given button and keeps its text.
void answerNextBox(QMessageBox::StandardButton button, QString* text = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (text)
            *text = box->text();
        box->button(button)->click();
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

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

} // namespace
