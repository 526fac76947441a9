#include "ui/catalogue/MTopicCatalogue.h"

#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

#include "app/MGlobalObject.h"
#include "foundation/CObject.h"
#include "ui/catalogue/MIndexGroup.h"
#include "ui/catalogue/MTopicCatalogueData.h"

namespace {

QString trMain(char const* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

char const kIndent[] = "   ";

}  // namespace

MTopicCatalogue::MTopicCatalogue(QLineEdit* searchFilter, QComboBox* listOrder,
                                 QListWidget* listWidget, QObject* parent)
    : QObject(parent), m_searchFilter(searchFilter), m_listOrder(listOrder), m_listWidget(listWidget)
{
    m_searchFilter->setClearButtonEnabled(true);
    m_searchFilter->setPlaceholderText(trMain("Filter"));
    m_searchFilter->setAccessibleName(trMain("Topic Filter"));
    if (m_listOrder->count() == 0) {
        m_listOrder->addItem(trMain("Index Order"));
        m_listOrder->addItem(trMain("Suggested Order"));
    }
    m_listOrder->setAccessibleName(trMain("Topic Order"));
    m_listWidget->setAccessibleName(trMain("Topics"));
    if (QWidget* host = m_searchFilter->parentWidget()) {
        if (host == m_listOrder->parentWidget() && host == m_listWidget->parentWidget()) {
            QWidget::setTabOrder(m_searchFilter, m_listOrder);
            QWidget::setTabOrder(m_listOrder, m_listWidget);
        }
    }

    createTopicLists();
    m_listOrder->setCurrentIndex(g.m_prefs.m_sortBy != 0 ? 1 : 0);
    updateTopicList();
    connect(m_searchFilter, &QLineEdit::textChanged, this, &MTopicCatalogue::updateTopicList);
    connect(m_listOrder, &QComboBox::currentIndexChanged, this, &MTopicCatalogue::updateTopicList);
}

MTopicCatalogue::~MTopicCatalogue()
{
    // The widget may outlive the catalogue: it must not delete our rows,
    // and keeps any row that is not ours.
    for (int i = m_listWidget->count() - 1; i >= 0; --i) {
        QListWidgetItem* row = m_listWidget->item(i);
        if (m_indexOrderList.contains(row) || m_suggestedOrderList.contains(row) || m_listEnd.contains(row)
            || m_listEndNoMatch.contains(row))
            m_listWidget->takeItem(i);
    }
    qDeleteAll(m_indexOrderList);
    qDeleteAll(m_suggestedOrderList);
    qDeleteAll(m_listEnd);
    qDeleteAll(m_listEndNoMatch);
    qDeleteAll(m_indexGroups);
}

QListWidgetItem* MTopicCatalogue::topicItem(QString const& text, CString const& className)
{
    auto* item = new QListWidgetItem(text);
    CRuntimeClass* record = className.GetLength() > 0 ? globalObjectMapLookup(className) : nullptr;
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    item->setData(Qt::ToolTipRole, text.trimmed());
    if (!record) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
    }
    if (text.isEmpty())
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    return item;
}

QListWidgetItem* MTopicCatalogue::topicSubItem(QString const& text, CString const& className)
{
    return topicItem(QLatin1String(kIndent) + text, className);
}

QListWidgetItem* MTopicCatalogue::topicItem(MIndexEntry const& entry)
{
    return topicItem(entry.title, entry.className);
}

QListWidgetItem* MTopicCatalogue::topicSubItem(MIndexEntry const& entry)
{
    return topicSubItem(entry.title, entry.className);
}

CRuntimeClass* MTopicCatalogue::classOf(QListWidgetItem const* item)
{
    if (!item)
        return nullptr;
    QVariant value = item->data(Qt::UserRole);
    if (!value.canConvert<void*>())
        return nullptr;
    return static_cast<CRuntimeClass*>(value.value<void*>());
}

void MTopicCatalogue::createTopicLists()
{
    createIndexOrderList();
    createSuggestedOrderList();

    m_noTopicsMatchItem = topicItem(trMain("No topics match your search terms"), CString());
    m_noTopicsMatchItem->setForeground(QBrush(Qt::red));

    m_listEndNoMatch.append(m_noTopicsMatchItem);
    m_listEndNoMatch.append(topicItem(trMain("Enter your own question"), "MCustomQuestionGenerator"));

    m_listEnd.append(topicItem(QString(), CString()));
    m_listEnd.append(topicItem(QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - -"), CString()));
    m_listEnd.append(topicItem(QString(), CString()));
    m_listEnd.append(topicItem(trMain("Enter your own question"), "MCustomQuestionGenerator"));
}

void MTopicCatalogue::createSuggestedOrderList()
{
    using namespace MTopicCatalogueData;
    int chapter = 0;
    for (int i = 0; i < kChapterRows; ++i) {
        Topic const& row = kChapters[i];
        if (row.heading) {
            if (chapter > 0) {
                // One spacer between chapters; the one after the third is empty.
                m_suggestedOrderList.append(chapter == 3 ? topicItem(QString(), CString())
                                                         : topicSubItem(QString(), CString()));
            }
            ++chapter;
            m_suggestedOrderList.append(topicItem(trMain(row.title), CString()));
        } else {
            m_suggestedOrderList.append(topicSubItem(trMain(row.title), row.className));
        }
    }
}

void MTopicCatalogue::createIndexOrderGroups()
{
    using namespace MTopicCatalogueData;
    for (int i = 0; i < kIndexRows; ++i) {
        Topic const& row = kIndex[i];
        if (row.heading)
            m_indexGroups.append(new MIndexGroup(trMain(row.title), CString(row.className)));
        else
            m_indexGroups.last()->add(trMain(row.title), row.className);
    }
}

void MTopicCatalogue::createIndexOrderList()
{
    createIndexOrderGroups();
    std::stable_sort(m_indexGroups.begin(), m_indexGroups.end(), lessThanMIndexGroup);
    while (!m_indexGroups.isEmpty()) {
        MIndexGroup* group = m_indexGroups.takeFirst();
        group->sort();
        m_indexOrderList.append(topicItem(group->heading, group->className));
        for (MIndexEntry const* entry : group->entries)
            m_indexOrderList.append(topicSubItem(*entry));
        delete group;
    }
}

void MTopicCatalogue::takeAllRows()
{
    while (m_listWidget->count() > 0)
        m_listWidget->takeItem(0);
}

void MTopicCatalogue::updateTopicList()
{
    int const order = m_listOrder->currentIndex();
    QList<QListWidgetItem*> const& source = order == 0 ? m_indexOrderList : m_suggestedOrderList;
    int const sortBy = order == 1 ? 1 : 0;
    if (g.m_prefs.m_sortBy != sortBy) {
        g.m_prefs.m_sortBy = sortBy;
        g.m_prefs.store();
    }

    takeAllRows();

    QStringList const words = m_searchFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto matches = [&words](QListWidgetItem const* item) {
        QString const text = item->text();
        return std::all_of(words.begin(), words.end(), [&text](QString const& word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
    };

    bool lastWasSpacer = true;
    QListWidgetItem* pendingHeading = nullptr;
    bool headingShown = false;
    bool headingMatched = false;
    for (QListWidgetItem* item : source) {
        QString const text = item->text();
        if (text.trimmed().isEmpty()) {
            if (!lastWasSpacer) {
                m_listWidget->addItem(item);
                lastWasSpacer = true;
            }
            headingMatched = false;
        } else if (!text.startsWith(QLatin1Char(' '))) {
            pendingHeading = item;
            if (matches(item)) {
                m_listWidget->addItem(item);
                headingMatched = headingShown = true;
                lastWasSpacer = false;
            } else {
                headingMatched = headingShown = false;
            }
        } else if (headingMatched) {
            m_listWidget->addItem(item);
            lastWasSpacer = false;
        } else if (matches(item)) {
            if (!headingShown && pendingHeading) {
                m_listWidget->addItem(pendingHeading);
                headingShown = true;
            }
            m_listWidget->addItem(item);
            lastWasSpacer = false;
        }
    }
    if (lastWasSpacer && m_listWidget->count() > 0)
        m_listWidget->takeItem(m_listWidget->count() - 1);

    for (QListWidgetItem* item : m_listWidget->count() > 0 ? m_listEnd : m_listEndNoMatch)
        m_listWidget->addItem(item);
}
