// MTopicCatalogue: the list of question types the user picks from, in two
// orders (alphabetical index, suggested course order), with a word filter.
// Rows are made once and only taken out of and put back into the list
// widget; every topic row carries its generator's CRuntimeClass* under
// Qt::UserRole, a null pointer marks a row that is no topic.
#pragma once

#include <QList>
#include <QObject>

#include "foundation/CString.h"

class CRuntimeClass;
class MIndexEntry;
class MIndexGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QString;

class MTopicCatalogue : public QObject
{
    Q_OBJECT

public:
    // Sets up the three widgets (owned by the caller), builds every row,
    // shows the order stored under "Sort By" and follows the two widgets.
    MTopicCatalogue(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget,
                    QObject* parent = nullptr);
    ~MTopicCatalogue() override;

    static QListWidgetItem* topicItem(QString const& text, CString const& className);
    static QListWidgetItem* topicSubItem(QString const& text, CString const& className);
    static QListWidgetItem* topicItem(MIndexEntry const& entry);
    static QListWidgetItem* topicSubItem(MIndexEntry const& entry);
    // The class record of a row; null for headings, spacers and notices.
    static CRuntimeClass* classOf(QListWidgetItem const* item);

    QList<QListWidgetItem*> const& indexOrderList() const { return m_indexOrderList; }
    QList<QListWidgetItem*> const& suggestedOrderList() const { return m_suggestedOrderList; }
    QList<QListWidgetItem*> const& listEnd() const { return m_listEnd; }
    QList<QListWidgetItem*> const& listEndNoMatch() const { return m_listEndNoMatch; }
    QListWidgetItem* noTopicsMatchItem() const { return m_noTopicsMatchItem; }

public slots:
    void updateTopicList();

private:
    void createTopicLists();
    void createSuggestedOrderList();
    void createIndexOrderGroups();
    void createIndexOrderList();
    void takeAllRows();

    QLineEdit* m_searchFilter;
    QComboBox* m_listOrder;
    QListWidget* m_listWidget;

    QList<QListWidgetItem*> m_indexOrderList;
    QList<QListWidgetItem*> m_suggestedOrderList;
    QList<QListWidgetItem*> m_listEnd;
    QList<QListWidgetItem*> m_listEndNoMatch;
    QListWidgetItem* m_noTopicsMatchItem = nullptr;
    QList<MIndexGroup*> m_indexGroups;
};
