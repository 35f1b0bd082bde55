#pragma once

class QPageRanges;
class QPdfDocument;
class QPrinter;

namespace tovel {

// Prints a loaded PDF document on the printer the user picks, through the
// printer dialog the reports show (all pages, or the range chosen there).
// Each page is drawn as a picture over white paper, scaled to fit the
// sheet. Returns whether the pages went to the printer; a cancelled dialog
// prints nothing, and a printer that refuses the job is reported in a box.
bool printPdfDocument(QPdfDocument *document);

// The drawing part of it, on a printer already set up: the pages in
// `ranges` (counted from 1; all when empty). Returns whether the printer
// took them all.
bool paintPdfPages(QPdfDocument *document, QPrinter &printer, const QPageRanges &ranges);

} // namespace tovel
