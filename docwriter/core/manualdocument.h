#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tovel {

class TextValues;

inline constexpr const char *MANUAL_TITLE = "Manual del usuario de TOVEL";
inline constexpr const char *MANUAL_SUBJECT =
    "Cómo instalar y usar TOVEL: páginas de cálculo, parcelas, informes, planes, balance "
    "forrajero, calendario de pastoreo y tovel-calc";

// One chapter of the user's manual. Each block is a piece of HTML that is
// kept whole on one page; a section heading (an h2 block) stays on the page
// of the block after it. The chapter's own heading is added when the pages
// are made, with its number.
struct ManualChapter
{
    QString title;
    QStringList blocks;
};

// The chapters in reading order. Pictures of the program's windows are
// named in the blocks as <img src="picture:NAME">; manualPictureNames()
// lists them.
QList<ManualChapter> manualChapters();

// Every picture the chapters name, each once, in order of first use.
QStringList manualPictureNames();

// A picture of a window with its caption; `width` in pixels of 1/96 inch
// (the text body is 640 wide).
QString manualFigure(const QString &name, int width, const QString &caption);

// A message the program shows, as the manual quotes it: the box's title and
// text (lines broken with "\n"; "…" stands where the program puts a name, a
// number or a reason), what the manual says of it.
struct ManualMessage
{
    QString title;
    QString text;
    QString meaning;
};
// By the part of the program that shows them, in the order of the chapter.
struct ManualMessageGroup
{
    QString heading;
    QList<ManualMessage> messages;
};
QList<ManualMessageGroup> manualMessages();

// Lines of program text (a file, a command) set in a fixed-width font.
QString manualCode(const QString &text);
// A list whose items are HTML already.
QString manualListHtml(const QStringList &items);

// A chapter from its text file under resources/documents: the title is the
// section "título", the blocks the section "texto", with `values` for its
// placeholders.
ManualChapter manualChapterFromText(const QString &file, const TextValues &values);

// The results the program can give negative with positive inputs, named by
// row and mode: "el «Tiempo de pastoreo» del modo 2 (NOF_PERMANENCIA)".
QString negativeResults();

// The chapters, each in a file of its own.
ManualChapter manualStartChapter();
ManualChapter manualPagesChapter();
ManualChapter manualSheetsChapter();
ManualChapter manualExamplesChapter();
ManualChapter manualPaddocksChapter();
ManualChapter manualReportsChapter();
ManualChapter manualPlansChapter();
ManualChapter manualBudgetChapter();
ManualChapter manualCalendarChapter();
// A season from an empty program to the printed budget, the printed calendar
// and the moves in a phone's calendar.
ManualChapter manualSeasonChapter();
ManualChapter manualCommandLineChapter();
ManualChapter manualMessagesChapter();
ManualChapter manualFormatsChapter();
ManualChapter manualTroubleChapter();
ManualChapter manualAboutChapter();

} // namespace tovel
