#pragma once

#include <QString>

namespace vorlane {

// The text a reader sees in a piece of rich text: tags, comments, scripts and styles left out,
// character references decoded, runs of ASCII white space made one blank.
QString plainTextOfHtml(const QString &html);

// Text as the search index stores it: folded (NFKC, so full-width letters and digits read as
// their plain forms), every letter, digit or CJK character one token, tokens joined by single
// blanks. Blanks and ASCII punctuation separate and are not themselves searched. Chinese has no
// word breaks, so single characters are the only tokens that let any phrase be found.
QString searchTokens(const QString &text);

// The full-text query for a phrase: its tokens as one quoted phrase; empty when it has none.
QString phraseQuery(const QString &phrase);

// A short piece of a text around a phrase found in it, for a list of hits: the match is
// [matchStart, matchStart + matchLength) of `text`, or matchStart is -1 when the phrase is not
// found (the piece is then the text's opening).
struct TextExcerpt
{
    QString text;
    qsizetype matchStart = -1;
    qsizetype matchLength = 0;
};

// Finds the phrase as the search does (folded, without regard to case, blanks and ASCII
// punctuation between its characters ignored) and cuts the text around its first place:
// `before` characters ahead of it and up to `length` characters in all, with "…" where the text
// goes on.
TextExcerpt excerptAround(const QString &plain, const QString &phrase, int before = 12, int length = 40);

} // namespace vorlane
