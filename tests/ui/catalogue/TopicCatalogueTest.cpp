// The topic catalogue: both orders, the word filter, the list end, the fonts
// and tooltips of the rows and the stored order.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QSettings>
#include <QWidget>

#include <memory>

#include "app/MGlobalObject.h"
#include "common/QtPrinters.h"
#include "foundation/CObject.h"
#include "ui/catalogue/MTopicCatalogue.h"

namespace {

QString const kSeparator = "- - - - - - - - - - - - - - - - - - - - - - -";

class TopicCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedSortBy = g.m_prefs.m_sortBy;
        g.m_prefs.m_sortBy = 0;
        make();
    }
    void TearDown() override
    {
        catalogue.reset();
        host.reset();
        g.m_prefs.m_sortBy = m_savedSortBy;
        g.m_prefs.store();
    }
    void make()
    {
        catalogue.reset();
        host = std::make_unique<QWidget>();
        filter = new QLineEdit(host.get());
        order = new QComboBox(host.get());
        list = new QListWidget(host.get());
        catalogue = std::make_unique<MTopicCatalogue>(filter, order, list);
    }
    QStringList shown() const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // The rows shown before the list end.
    QStringList shownTopics() const
    {
        QStringList texts = shown();
        return texts.mid(0, texts.size() - 4);
    }

    std::unique_ptr<QWidget> host;
    QLineEdit* filter = nullptr;
    QComboBox* order = nullptr;
    QListWidget* list = nullptr;
    std::unique_ptr<MTopicCatalogue> catalogue;
    int m_savedSortBy = 0;
};

QStringList const kListEnd = {"", kSeparator, "", "Enter your own question"};

TEST_F(TopicCatalogueTest, WidgetsAreNamedForAssistiveTools)
{
    EXPECT_EQ(filter->placeholderText(), "Filter");
    EXPECT_TRUE(filter->isClearButtonEnabled());
    EXPECT_EQ(filter->accessibleName(), "Topic Filter");
    EXPECT_EQ(order->accessibleName(), "Topic Order");
    ASSERT_EQ(order->count(), 2);
    EXPECT_EQ(order->itemText(0), "Index Order");
    EXPECT_EQ(order->itemText(1), "Suggested Order");
    EXPECT_EQ(list->accessibleName(), "Topics");
}

TEST_F(TopicCatalogueTest, IndexOrderHasItsGroupsSortedAndEndsInTheListEnd)
{
    ASSERT_EQ(catalogue->indexOrderList().size(), 339);
    QStringList texts = shown();
    ASSERT_EQ(texts.size(), 343);
    EXPECT_EQ(texts.mid(339), kListEnd);
    int headings = 0;
    QString lastHeading;
    QStringList entries;
    auto checkEntries = [&] {
        for (int i = 1; i < entries.size(); ++i)
            EXPECT_LT(QString::localeAwareCompare(entries[i - 1], entries[i]), 0)
                << entries[i - 1].toStdString() << " / " << entries[i].toStdString();
        entries.clear();
    };
    for (QString const& text : texts.mid(0, 339)) {
        ASSERT_FALSE(text.trimmed().isEmpty());
        if (!text.startsWith(' ')) {
            checkEntries();
            if (headings++ > 0)
                EXPECT_LE(QString::localeAwareCompare(lastHeading, text), 0) << text.toStdString();
            lastHeading = text;
        } else {
            EXPECT_TRUE(text.startsWith("   ") && !text.startsWith("    ")) << text.toStdString();
            entries << text.mid(3);
        }
    }
    checkEntries();
    EXPECT_EQ(headings, 79);
    EXPECT_EQ(texts.first(), "Absolute value");
    EXPECT_EQ(texts[338], "   Finding");
    // Entries created out of display order come out sorted.
    int area = texts.indexOf("Area");
    ASSERT_GE(area, 0);
    EXPECT_EQ(texts.mid(area, 3), (QStringList{"Area", "   Heron's Formula", "   Of triangles using trig."}));
    int degrees = texts.indexOf("Degrees");
    EXPECT_EQ(texts.mid(degrees + 1, 2),
              (QStringList{"   And degrees-minutes-seconds", "   And radians"}));
}

TEST_F(TopicCatalogueTest, SuggestedOrderHasSeventeenChaptersWithSpacers)
{
    order->setCurrentIndex(1);
    ASSERT_EQ(catalogue->suggestedOrderList().size(), 175);
    QStringList texts = shown();
    ASSERT_EQ(texts.size(), 179);
    EXPECT_EQ(texts.mid(175), kListEnd);
    EXPECT_EQ(texts[0], "Beginning Algebra");
    EXPECT_EQ(texts[1], "   Order of operations");
    EXPECT_EQ(texts[174], "   Probability with permutations and combinations");
    int spacers = 0, headings = 0;
    for (int i = 0; i < 175; ++i) {
        QListWidgetItem* item = list->item(i);
        if (item->text().trimmed().isEmpty()) {
            ++spacers;
            // The spacer after the third chapter is the empty, disabled one.
            bool const empty = item->text().isEmpty();
            EXPECT_EQ(empty, !(item->flags() & Qt::ItemIsEnabled));
            EXPECT_EQ(empty, texts[i + 1] == "Linear Relations and Functions");
        } else if (!item->text().startsWith(' ')) {
            ++headings;
            EXPECT_EQ(MTopicCatalogue::classOf(item), nullptr);
        }
    }
    EXPECT_EQ(spacers, 16);
    EXPECT_EQ(headings, 17);
}

TEST_F(TopicCatalogueTest, RowsCarryTheirClassFontAndTooltipThroughRefills)
{
    for (int pass = 0; pass < 3; ++pass) {
        order->setCurrentIndex(pass % 2);
        filter->setText(pass == 2 ? "order" : "");
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            CRuntimeClass* record = MTopicCatalogue::classOf(item);
            EXPECT_EQ(item->font().italic(), record == nullptr) << item->text().toStdString();
            EXPECT_EQ(item->toolTip(), item->text().trimmed());
        }
    }
    // The one registered type shows upright and carries its class record.
    order->setCurrentIndex(1);
    filter->clear();
    QListWidgetItem* ooo = list->item(1);
    ASSERT_EQ(ooo->text(), "   Order of operations");
    ASSERT_NE(MTopicCatalogue::classOf(ooo), nullptr);
    EXPECT_EQ(MTopicCatalogue::classOf(ooo), globalObjectMapLookup("MOrderOfOpGenerator"));
    EXPECT_FALSE(ooo->font().italic());
    EXPECT_EQ(ooo->toolTip(), "Order of operations");
    EXPECT_EQ(catalogue->noTopicsMatchItem()->foreground().color(), QColor(Qt::red));
}

struct FilterCase
{
    int order;
    char const* filter;
    QStringList expected;  // rows before the list end
};

TEST_F(TopicCatalogueTest, FilterShowsMatchingTopicsUnderTheirHeadings)
{
    QStringList const heron = {"Area", "   Heron's Formula", "Heron's Formula", "Law of Cosines",
                               "   Heron's Formula", "Trigonometry", "   Heron's Formula"};
    QStringList const vertical = {"Vertical line test", "   Continuous relations", "   Discrete relations"};
    QStringList const operations = {"Beginning Algebra", "   Order of operations", "   ",
                                    "Matrices", "   Operations", "   ",
                                    "Complex Numbers", "   Operations", "   ",
                                    "General Functions", "   Operations"};
    QStringList const matrices = {"Matrices", "   Operations", "   Determinants", "   Inverses",
                                  "   Cramer's Rule", "   Equations", "   Geometric transformations"};
    std::vector<FilterCase> const cases = {
        {0, "heron", heron},
        {0, "  VERTICAL ", vertical},
        {1, "operations", operations},
        {1, "Matrices", matrices},
    };
    for (FilterCase const& c : cases) {
        order->setCurrentIndex(c.order);
        filter->setText(c.filter);
        EXPECT_EQ(shownTopics(), c.expected) << c.filter;
        EXPECT_EQ(shown().mid(shown().size() - 4), kListEnd) << c.filter;
    }
}

TEST_F(TopicCatalogueTest, WordsMatchInAnyOrder)
{
    order->setCurrentIndex(1);
    filter->setText("line graph");
    QStringList topics = shownTopics();
    EXPECT_TRUE(topics.contains("   Graphing linear equations"));
    EXPECT_FALSE(topics.contains("   Graphing absolute value equations"));
    EXPECT_EQ(topics.count("Linear Relations and Functions"), 1);
}

TEST_F(TopicCatalogueTest, SpacesOnlyShowEverythingAndNoMatchShowsTheNotice)
{
    filter->setText("   ");
    EXPECT_EQ(list->count(), 343);
    order->setCurrentIndex(1);
    EXPECT_EQ(list->count(), 179);
    filter->setText("zzzz nothing");
    EXPECT_EQ(shown(), (QStringList{"No topics match your search terms", "Enter your own question"}));
    EXPECT_EQ(list->item(0), catalogue->noTopicsMatchItem());
    EXPECT_EQ(MTopicCatalogue::classOf(list->item(0)), nullptr);
    EXPECT_EQ(MTopicCatalogue::classOf(list->item(1)), globalObjectMapLookup("MCustomQuestionGenerator"));
}

TEST_F(TopicCatalogueTest, LogShowsTheWholeGroupAndOtherMatchesOnce)
{
    filter->setText("LOG");
    QStringList topics = shownTopics();
    int logs = topics.indexOf("Logarithms");
    ASSERT_GE(logs, 0);
    EXPECT_EQ(topics[logs + 1], "   Change of base formula");
    EXPECT_EQ(topics[logs + 12], "   Writing in terms of others");
    // Every other row either matches or is the heading of a match shown once.
    QSet<QString> headings;
    for (int i = 0; i < topics.size(); ++i) {
        if (i > logs && i <= logs + 12)
            continue;
        QString const& text = topics[i];
        if (!text.startsWith(' ')) {
            EXPECT_FALSE(headings.contains(text)) << text.toStdString();
            headings.insert(text);
            if (!text.contains("log", Qt::CaseInsensitive)) {
                ASSERT_LT(i + 1, topics.size());
                EXPECT_TRUE(topics[i + 1].startsWith(' ')) << text.toStdString();
            }
        } else {
            EXPECT_TRUE(text.contains("log", Qt::CaseInsensitive)) << text.toStdString();
        }
    }
    EXPECT_TRUE(headings.contains("Equations"));
    EXPECT_TRUE(topics.contains("   Logarithmic, properties required"));
}

TEST_F(TopicCatalogueTest, NeverTwoSpacersInARowOrBeforeTheListEnd)
{
    order->setCurrentIndex(1);
    for (char const* text : {"a", "e", "graphing", "equations", "pro", "trig", "inverses", "x"}) {
        filter->setText(text);
        QStringList topics = shownTopics();
        if (topics.isEmpty())
            continue;
        EXPECT_FALSE(topics.first().trimmed().isEmpty()) << text;
        EXPECT_FALSE(topics.last().trimmed().isEmpty()) << text;
        for (int i = 1; i < topics.size(); ++i)
            EXPECT_FALSE(topics[i - 1].trimmed().isEmpty() && topics[i].trimmed().isEmpty()) << text;
    }
}

TEST_F(TopicCatalogueTest, ChosenOrderIsStoredAndUsedOnTheNextStart)
{
    order->setCurrentIndex(1);
    EXPECT_EQ(g.m_prefs.m_sortBy, 1);
    EXPECT_EQ(QSettings().value("Defaults/Sort By").toInt(), 1);
    g.m_prefs.m_sortBy = 0;
    g.m_prefs.load();
    EXPECT_EQ(g.m_prefs.m_sortBy, 1);
    make();
    EXPECT_EQ(order->currentIndex(), 1);
    EXPECT_EQ(list->count(), 179);
    order->setCurrentIndex(0);
    EXPECT_EQ(QSettings().value("Defaults/Sort By").toInt(), 0);
}

}  // namespace
