#pragma once

// The texts and page numbers of the two document viewers, kept together so
// that the wording of the articles can be changed in one place.
namespace tovel {

// The articles viewer shows the three articles the program accompanies.
inline constexpr const char *ARTICLES_WINDOW_TITLE = "TOVEL - Artículos";
inline constexpr const char *EXAMPLES_WINDOW_TITLE = "TOVEL - Ejemplos de Aplicación";
inline constexpr const char *MANUAL_WINDOW_TITLE = "TOVEL - Manual del usuario";

// Titles of the box that reports a missing document.
inline constexpr const char *ARTICLES_MISSING_TITLE = "TOVEL - Artículos";
inline constexpr const char *EXAMPLES_MISSING_TITLE = "TOVEL - Ejemplos de Aplicación";
inline constexpr const char *MANUAL_MISSING_TITLE = "TOVEL - Manual";
inline constexpr const char *MISSING_DOCUMENT_TEXT = "No se encontró el archivo: ";

inline constexpr const char *ERRATA_TITLE = "TOVEL - Fe de errata";
// The correction below is for the printed edition of the articles; the
// articles the program writes already carry the right figure, and the box
// says so.
inline constexpr const char *ERRATA_FIRST_PARAGRAPH =
    "Esta fe de erratas corrige la edición impresa de los artículos. Los artículos que "
    "acompañan al programa los escribe el propio TOVEL con sus fórmulas, y ya traen el dato "
    "corregido en el Cuadro 7 de la Parte II.";
inline constexpr const char *ERRATA_SECOND_PARAGRAPH =
    "En la Parte II - Cuadro 7: La superficie de la Parcela A debería decir 16 Ha";

// Pages of the articles document, counted from 1.
inline constexpr int PAGE_PART_ONE = 1;
inline constexpr int PAGE_PART_TWO = 7;
inline constexpr int PAGE_PART_THREE = 17;
inline constexpr int PAGE_ERRATA = 14;

} // namespace tovel
