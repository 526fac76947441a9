// Editing a question set's options: the dialog run around the set, what
// Cancel restores, what OK and Add & Continue carry over, and the
// generation run behind the progress dialog in both modes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>
#include <memory>

#include "app/MGlobalObject.h"
#include "generator/MQuestion.h"
#include "generator/OptionsTestSupport.h"
#include "ui/dialogs/MRegenerateFailedDlg.h"

namespace {

// Answers the options dialog with f and gives up in the shortfall dialog.
std::function<void(QWidget*)> answer(std::function<void(OptionsTestDialog*)> f)
{
    return [f](QWidget* modal) {
        if (auto* d = qobject_cast<OptionsTestDialog*>(modal))
            f(d);
        else if (auto* failed = qobject_cast<MRegenerateFailedDlg*>(modal))
            failed->done(0);
    };
}

template <class T>
T* child(QWidget* d, char const* name)
{
    return d->findChild<T*>(QString::fromLatin1(name));
}

std::function<void(OptionsTestDialog*)> confirm(char const* quantity, char const* button = "ok")
{
    return [quantity, button](OptionsTestDialog* d) {
        child<QLineEdit>(d, "quantity")->setText(quantity);
        child<QPushButton>(d, button)->click();
    };
}

class EditSetOptions : public ::testing::Test
{
protected:
    void SetUp() override { m_multiThreaded = g.m_prefs.m_multiThreaded; }
    void TearDown() override
    {
        g.m_prefs.m_multiThreaded = m_multiThreaded;
        set.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int run(int modify, int showAddContinue, int quantity, CString caption,
            std::function<void(OptionsTestDialog*)> f)
    {
        ModalDriver driver(answer(std::move(f)));
        return set->queryOptions(modify, showAddContinue, quantity, caption);
    }

    std::unique_ptr<OptionsTestGenerator> set = std::make_unique<OptionsTestGenerator>();
    int m_multiThreaded = 0;
};

} // namespace

TEST_F(EditSetOptions, CancelAndOkWithoutQuantityRestoreTheSet)
{
    set->rewritesDirections = true;
    set->p_nSize = 3;
    set->transferOptionsToDialog();
    CString const description = set->description;
    CString const directions = set->directions;
    int const space = set->m_nSpaceTrailing;

    struct Case
    {
        char const* name;
        std::function<void(OptionsTestDialog*)> end;
    };
    auto const changeThen = [](std::function<void(OptionsTestDialog*)> end) {
        return [end](OptionsTestDialog* d) {
            child<QSlider>(d, "size")->setValue(8);
            d->optionsChanged();
            end(d);
        };
    };
    for (Case const& c : {Case{"cancel", changeThen([](OptionsTestDialog* d) { child<QPushButton>(d, "cancel")->click(); })},
                          Case{"escape", changeThen([](OptionsTestDialog* d) { d->reject(); })},
                          Case{"ok with 0", changeThen([](OptionsTestDialog* d) {
                                   child<QLineEdit>(d, "quantity")->setText("0");
                                   d->accept();
                               })}}) {
        EXPECT_EQ(run(0, 1, 0, "Add && Continue", c.end), 0) << c.name;
        EXPECT_EQ(QString(set->description), QString(description)) << c.name;
        EXPECT_EQ(QString(set->directions), QString(directions)) << c.name;
        EXPECT_EQ(set->m_nSpaceTrailing, space) << c.name;
        EXPECT_EQ(set->count(), 0) << c.name;
        // The dialog shows the set's options again next time.
        EXPECT_EQ(set->dialog()->m_nSize, 3) << c.name;
        EXPECT_EQ(set->p_nSize, 3) << c.name;
    }
}

TEST_F(EditSetOptions, OkFillsTheSetWithTheDialogsOptions)
{
    for (int threaded : {0, 1}) {
        g.m_prefs.m_multiThreaded = threaded;
        set = std::make_unique<OptionsTestGenerator>();
        int const result = run(0, 1, 0, "Add && Continue", [](OptionsTestDialog* d) {
            child<QSlider>(d, "size")->setValue(6);
            child<QLineEdit>(d, "directions")->setText("Work out each one.");
            confirm("5")(d);
        });
        EXPECT_EQ(result, 1) << threaded;
        ASSERT_EQ(set->count(), 5) << threaded;
        EXPECT_EQ(set->p_nSize, 6);
        EXPECT_EQ(set->p_bUseCustomDirections, 1);
        EXPECT_EQ(QString(set->p_strCustomDirections), "Work out each one.");
        for (int i = 0; i < set->count(); ++i)
            EXPECT_EQ(set->getQuestion(i)->id[3], 6) << threaded;
    }
}

TEST_F(EditSetOptions, AddAndContinueAndItsCaption)
{
    struct Case
    {
        char const* caption;
        char const* shown;
    };
    for (Case c : {Case{"Add && Continue", "Add && Continue"}, {"Edit && Continue", "Edit && Continue"}}) {
        QString shown;
        int const result = run(1, 1, 4, c.caption, [&](OptionsTestDialog* d) {
            shown = child<QPushButton>(d, "addContinue")->text();
            EXPECT_EQ(child<QLineEdit>(d, "quantity")->text(), "4");
            confirm("2", "addContinue")(d);
        });
        EXPECT_EQ(result, 909);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(set->count(), 2);
    }
    // A negative quantity stands for the set's own count.
    QString quantity;
    run(1, 0, -1, "", [&](OptionsTestDialog* d) {
        quantity = child<QLineEdit>(d, "quantity")->text();
        EXPECT_FALSE(child<QPushButton>(d, "addContinue")->isVisible());
        d->reject();
    });
    EXPECT_EQ(quantity, "2");
}

// A set holds at least one question: a new set whose run made none comes
// back as not added; an edited one keeps its old questions.
TEST_F(EditSetOptions, ANewSetThatReceivedNothingIsNotAdded)
{
    set->nullAfter = 0;
    EXPECT_EQ(run(0, 1, 0, "Add && Continue", confirm("3")), 0);
    EXPECT_EQ(set->count(), 0);

    set->nullAfter = -1;
    EXPECT_EQ(run(0, 1, 0, "Add && Continue", confirm("3")), 1);
    ASSERT_EQ(set->count(), 3);
    set->nullAfter = 0;
    EXPECT_EQ(run(1, 1, -1, "Edit && Continue", confirm("3")), 1);
    EXPECT_EQ(set->count(), 3);
}

TEST_F(EditSetOptions, QuestionOptionsKeptForANewSetOnly)
{
    EXPECT_EQ(run(0, 1, 0, "Add && Continue", confirm("2")), 1);
    ASSERT_EQ(set->count(), 2);
    for (int i = 0; i < 2; ++i)
        set->getQuestion(i)->setSpaceTrailing(2222);
    int const space = set->m_nSpaceTrailing;
    ASSERT_NE(space, 2222);

    EXPECT_EQ(run(0, 1, 2, "Add && Continue", confirm("2")), 1);
    EXPECT_EQ(set->getQuestion(0)->spaceTrailing, 2222);
    EXPECT_EQ(run(1, 1, -1, "Edit && Continue", confirm("2")), 1);
    EXPECT_EQ(set->getQuestion(0)->spaceTrailing, set->m_nSpaceTrailing);
}

TEST_F(EditSetOptions, WithoutADialogNothingHappens)
{
    delete set->m_pQueryOptions;
    set->m_pQueryOptions = nullptr;
    EXPECT_EQ(set->queryOptions(0, 1, 3, "Add && Continue"), 0);
    EXPECT_EQ(set->count(), 0);
}
