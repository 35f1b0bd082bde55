#pragma once

// The texts and page numbers of the two document viewers, kept together so
// that the wording of the guide can be changed in one place.
namespace tovel {

// The articles viewer shows the program's own user's guide.
inline constexpr const char *ARTICLES_WINDOW_TITLE = "TOVEL - Guía del usuario de TOVEL";
inline constexpr const char *EXAMPLES_WINDOW_TITLE = "TOVEL - Ejemplos de Aplicación";
inline constexpr const char *MANUAL_WINDOW_TITLE = "TOVEL - Manual del usuario";

// Titles of the box that reports a missing document.
inline constexpr const char *ARTICLES_MISSING_TITLE = "TOVEL - Artículos";
inline constexpr const char *EXAMPLES_MISSING_TITLE = "TOVEL - Ejemplos de Aplicación";
inline constexpr const char *MANUAL_MISSING_TITLE = "TOVEL - Manual";
inline constexpr const char *MISSING_DOCUMENT_TEXT = "No se encontró el archivo: ";

inline constexpr const char *ERRATA_TITLE = "TOVEL - Fe de errata";
// The correction below is for the printed articles; the guide the program
// writes already carries the right figure, and the box says so.
inline constexpr const char *ERRATA_FIRST_PARAGRAPH =
    "Esta fe de erratas corrige la edición impresa de los artículos. La Guía del usuario de "
    "TOVEL la escribe el propio programa con sus fórmulas y sus ejemplos, y ya trae el dato "
    "corregido en su Cuadro 7.";
inline constexpr const char *ERRATA_SECOND_PARAGRAPH =
    "En la Parte II - Cuadro 7: La superficie de la Parcela A debería decir 16 Ha";

// Pages of the articles document, counted from 1.
inline constexpr int PAGE_PART_ONE = 1;
inline constexpr int PAGE_PART_TWO = 7;
inline constexpr int PAGE_PART_THREE = 17;
inline constexpr int PAGE_ERRATA = 14;

} // namespace tovel
