#pragma once

class QTabWidget;

namespace tovel {

class TabPage;

// The first page of the main tab control: the program's name and version,
// the credits, two link labels (mail and web), the logo, the flag, and the
// button that opens the articles.
TabPage *buildAboutPage(QTabWidget *tabs);

// The credits, shared with the printed report's header.
namespace credits {
inline constexpr const char *programName = "TOVEL versión 2.0";
inline constexpr const char *authors = "Autores: equipo técnico del proyecto TOVEL";
inline constexpr const char *period = "03/2005 - 11/2006";
inline constexpr const char *place = "Olma, Norvania";
inline constexpr const char *mail = "tovel@example.com";
inline constexpr const char *web = "http://www.example.org/tovel";
} // namespace credits

} // namespace tovel
