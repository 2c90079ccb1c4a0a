#pragma once

#include <QString>

namespace vorlane {

// The one answer to "is there anything to read here?". Blanks are every white space, line
// breaks and the full-width space included.
bool isBlankText(const QString &text);
// The same for rich text (question bodies, explanations): what a reader would see, so markup
// alone, <head> and blank entities are blank; a picture is not.
bool isBlankHtml(const QString &html);

} // namespace vorlane
