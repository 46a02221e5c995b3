// Web pages and e-mail addresses a screen opens for the user: only http and
// https pages and single mail addresses, handed to the desktop's own handler,
// which the windows install.
#pragma once

#include "nGancho_U.h"

#include <QString>
#include <QUrl>

// The address of a page the user typed: "http://" put in front of a bare
// host, an http or https address kept as it is. Any other text (a local
// path, a program, another scheme) is refused with EnErro; an empty text
// answers an empty address.
QUrl nEnderecoPaginaInternet(const QString& texto);

// Opens the page in the default browser; nothing for an empty text.
void nAbrirPaginaInternet(const QString& texto);

// The "mailto:" address of one e-mail address: any other text (a second
// address, a header such as "?attach=", another scheme, blanks) is refused
// with EnErro; an empty text answers an empty address.
QUrl nEnderecoEmail(const QString& texto);

// Opens a new mail to the address in the desktop's mail program; nothing for
// an empty text.
void nAbrirEmail(const QString& texto);

// How a page or a mail is opened: the windows install the desktop's URL handler.
extern TnGancho<void(const QUrl&)> FAbrirUrl;
