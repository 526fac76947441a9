// Word wrap of math lists, and math lists built from sets, solution sets and
// sentence pieces.
#include <QList>
#include <cctype>
#include <memory>

#include "math/expression/MExpression.h"
#include "math/numbers/MMathObject.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MSolutionSet.h"
#include "output/painting/DvPainter.h"
#include "output/typesetting/LogicalUnits.h"
#include "output/typesetting/MMathList.h"
#include "output/typesetting/MVerticalList.h"

namespace {

bool isLineBreak(MMathObject const* object)
{
    return object->isString("\n", 1);
}

} // namespace

void MMathList::applyWordWrap(int width, DvPainter* painter)
{
    if (m_objects.isEmpty())
        return;

    // The pieces: text cut at its line feeds, everything else whole.
    QList<MMathObject*> pieces;
    {
        MMathList split;
        for (MMathObject const* object : std::as_const(m_objects))
            object->splitOnNewlines(split);
        deleteObjects();
        pieces.swap(split.m_objects);
    }

    std::unique_ptr<DvPainter> ownPainter;
    if (!painter) {
        ownPainter = std::make_unique<DvPainter>(DvPainter::MeasureTag{});
        prepareOutputPD(ownPainter.get(), 0, 1.0);
        painter = ownPainter.get();
    }

    qsizetype const n = pieces.size();
    qsizetype next = 0;
    auto take = [&pieces, &next]() {
        MMathObject* piece = pieces.at(next);
        pieces[next++] = nullptr;
        return piece;
    };

    MVerticalList rows;
    MMathList row;
    MMathObject* carried = nullptr;
    int emitted = 0;
    for (;;) {
        row.removeAll();
        if (!carried && next < n)
            carried = take();
        if (carried) {
            MMathObject* piece = carried;
            carried = nullptr;
            if (isLineBreak(piece)) {
                delete piece;
            } else {
                MMathObject* first = nullptr;
                MMathObject* rest = nullptr;
                if (!piece->split(width, first, rest, 1)) {
                    // Too wide and cannot be cut: it stands alone.
                    row.append(piece);
                } else if (rest) {
                    row.append(first);
                    delete piece;
                    carried = rest;
                } else {
                    row.append(first);
                    delete piece;
                    long remaining = width - first->getSize(painter).width();
                    while (remaining > 0 && next < n) {
                        MMathObject* more = take();
                        if (isLineBreak(more)) {
                            delete more;
                            break;
                        }
                        MMathObject* part = nullptr;
                        MMathObject* after = nullptr;
                        if (!more->split(int(remaining), part, after, 0)) {
                            carried = more;
                            break;
                        }
                        row.append(part);
                        delete more;
                        if (after) {
                            carried = after;
                            break;
                        }
                        remaining -= part->getSize(painter).width();
                    }
                }
            }
        }
        bool const more = next < n || carried;
        if (more || emitted > 0) {
            if (row.count() == 0)
                row.append(new MMathObject(" "));
            rows.append(row);
            ++emitted;
        }
        if (!more)
            break;
    }
    qDeleteAll(pieces);

    if (emitted > 0) {
        m_objects.append(new MMathObject(rows));
    } else {
        m_objects.swap(row.m_objects);
    }
    resetSizeData(1);
}

MMathList::MMathList(MMathSet& set, int layout)
{
    int const n = set.count();
    auto element = [&set](int i) {
        auto* object = new MMathObject;
        set.getObject(i, *object);
        return object;
    };
    if (layout == 3) {
        auto* lines = new MVerticalList;
        for (int i = 0; i < n; ++i)
            lines->append(element(i));
        append(new MMathObject(lines));
        return;
    }
    if (layout == 2 && n == 2) {
        append(element(0));
        append(new MMathObject(" and "));
        append(element(1));
        return;
    }
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            append(new MMathObject(", "));
        append(element(i));
    }
}

MMathList convertToList(MSolutionSet& set, int layout)
{
    MMathList list;
    int const n = set.count();
    int const meaning = set.getMeaning();
    if (meaning == -3 && n == 0) {
        CString text = set.noSolutionText();
        if (!text.IsEmpty()) {
            char const c = text[0];
            if (c >= 'a' && c <= 'z')
                text = CString(char(c - 'a' + 'A')) + text.Mid(1);
        }
        list.append(new MMathObject(text));
        return list;
    }
    if (meaning == -1) {
        list.append(new MMathObject("All real numbers"));
        return list;
    }
    auto value = [&set](int i) {
        MExpression e;
        set.getNumber(i, e);
        return new MMathObject(e, 1);
    };
    if (layout == 3) {
        auto* lines = new MVerticalList;
        if (meaning == -2)
            lines->append(new MMathObject("All reals except:"));
        for (int i = 0; i < n; ++i)
            lines->append(value(i));
        list.append(new MMathObject(lines));
        return list;
    }
    if (meaning == -2)
        list.append(new MMathObject("All reals except "));
    if (layout == 2 && n == 2) {
        list.append(value(0));
        list.append(new MMathObject(" and "));
        list.append(value(1));
        return list;
    }
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            list.append(new MMathObject(", "));
        list.append(value(i));
    }
    return list;
}

MMathList convertToList(MVerticalList& pieces, int width)
{
    MVerticalList rows;
    MMathList current;
    for (int i = 0; i < pieces.count(); ++i) {
        MMathList piece(*pieces[i]);
        MMathList both(current);
        both.append(piece);
        // A piece too wide for an empty row stays on it: no empty row first.
        if (both.getSize(nullptr).width() > width && current.count() > 0) {
            rows.append(current);
            current.removeAll();
            piece.removeLeadingSpaces();
        } else if (i == 0) {
            piece.removeLeadingSpaces();
        }
        current.append(piece);
    }
    if (rows.count() == 0)
        return current;
    rows.append(current);
    MMathList list;
    list.append(new MMathObject(rows));
    return list;
}

MMathList convertToListWithSeparators(MVerticalList const& items, int width)
{
    int const n = items.count();
    if (n == 0)
        return MMathList();
    MVerticalList pieces;
    if (n == 1) {
        pieces.append(*items[0]);
        return convertToList(pieces, width);
    }
    for (int i = 0; i < n; ++i) {
        MMathList piece(*items[i]);
        if (i <= n - 3)
            piece.append(new MMathObject(", "));
        else if (i == n - 2)
            piece.append(new MMathObject(" "));
        pieces.append(piece);
        if (i == n - 2)
            pieces.append(MMathObject("and "));
    }
    return convertToList(pieces, width);
}
