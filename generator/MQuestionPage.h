// The open document's page facts that questions read while they lay
// themselves out: the usable page height (a question too tall for it loses
// choices) and the number of columns (which sets the narrowest question).
// The document writes them whenever its page setup changes; generation
// threads read them without a lock, so they are atomics.
#pragma once

namespace MQuestionPage {

// Twips inside the margins; 0 while no document has reported a page, and
// then no question is trimmed.
int usablePageHeight();
void setUsablePageHeight(int twips);
// 1 or 2; a new document lays out in 2.
int numColumns();
void setNumColumns(int n);

} // namespace MQuestionPage
