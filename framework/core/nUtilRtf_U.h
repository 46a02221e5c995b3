// Rich text as stored (Qt's HTML form) read as plain text, without a window.
#pragma once

#include <QString>

// The plain text of a rich-text value: paragraphs and line breaks as new
// lines, tags dropped, entities decoded. A value that is plain text already
// comes back as it is.
QString RTFToTXT(const QString& texto);
