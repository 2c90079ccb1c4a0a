#pragma once

#include "core/Status.h"

#include <QString>

namespace vorlane::richtext {

// What makes rich text slow to show. The text engine lays out nested tables in time that grows
// exponentially with their depth (20 levels took 31 s here), nested elements in time that grows
// with the square of their depth (9 000 levels 1.3 s), and every element, cell, span and picture
// costs time of its own; so each is bounded, at every door rich text comes in by (the editor,
// the import, the upgrade), low enough that anything let in is shown in well under 100 ms.
struct RichTextShape
{
    qsizetype length = 0;
    int elements = 0; // start tags
    int depth = 0; // deepest nesting of elements
    int tableDepth = 0; // deepest nesting of tables
    int tableCells = 0; // cells, a cell that spans n columns counting n
    int widestSpan = 0; // the largest colspan or rowspan
    int pictures = 0;
};

// One paragraph of 64K characters took 70–90 ms to lay out here; half of it leaves room.
inline constexpr int MaxRichTextLength = 32 * 1024;
inline constexpr int MaxRichTextElements = 1500;
inline constexpr int MaxRichTextDepth = 40;
inline constexpr int MaxRichTextTableDepth = 3;
inline constexpr int MaxRichTextTableCells = 400;
inline constexpr int MaxRichTextSpan = 100;
inline constexpr int MaxRichTextPictures = 20;

// Reads the markup as the text engine does, well enough to bound what it will build: end tags
// close back to their element and are ignored without one, <p> and <li> do not nest in
// themselves, <img>, <br>, <hr> and <meta> hold nothing, comments and declarations are skipped.
// Where it cannot tell, it counts high.
RichTextShape measureRichText(const QString &html);

// Why the rich text of `what` (试题内容, 试题解析, …) is refused, or ok.
Status checkRichText(const QString &html, const QString &what);

} // namespace vorlane::richtext
