#pragma once

namespace tovel {

// Opens the articles document ("TOVEL_Articulos.pdf" beside the program).
// With show false it only prepares; a missing document is then passed over
// without a message. With show true a missing document is reported.
void ABRIR_PDF(bool show);

// Opens the worked-examples document at a page (mode n on page n).
void ABRIR_PDF2(bool show, int page = 0);

} // namespace tovel
