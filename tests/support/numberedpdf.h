#pragma once

#include <QByteArray>
#include <QString>

// A small A4 document written by Qt's PDF writer, each page saying its
// number ("Página n"), with `title` in its document information when given.
QByteArray numberedPagesPdf(int pages, const QString &title = {});
