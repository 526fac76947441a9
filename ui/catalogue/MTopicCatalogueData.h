// The static contents of the topic catalogue: titles (untranslated source
// texts of the context "MainWindow") with the generator class of each topic.
#pragma once

#include <QtGlobal>

namespace MTopicCatalogueData {

struct Topic
{
    char const* title;
    char const* className;  // null: a heading that is no topic itself
    bool heading;           // false: a topic listed under the heading before it
};

// Chapters in course order: each heading row followed by its topics.
extern const Topic kChapters[];
extern const int kChapterRows;
// Index groups in creation order: each heading followed by its entries.
extern const Topic kIndex[];
extern const int kIndexRows;

}  // namespace MTopicCatalogueData
