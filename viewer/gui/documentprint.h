#pragma once

class QPdfDocument;

namespace tovel {

// Prints a loaded PDF document on the printer the user picks, through the
// printer dialog as the reports do (all pages, or the range chosen there).
// Each page is drawn as a picture over white paper, scaled to fit the
// sheet. Returns whether the pages went to the printer; a cancelled dialog
// prints nothing, and a printer that refuses the job is reported in a box.
bool printPdfDocument(QPdfDocument *document);

} // namespace tovel
