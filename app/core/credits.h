#pragma once

namespace tovel {

// The program's name and credits: the about page shows them and every printed
// report carries them in its header.
namespace credits {
inline constexpr const char *programName = "TOVEL versión 2.0";
inline constexpr const char *authors = "Autores: equipo técnico del proyecto TOVEL";
inline constexpr const char *period = "03/2005 - 11/2006";
inline constexpr const char *place = "Olma, Norvania";
inline constexpr const char *mail = "tovel@example.com";
inline constexpr const char *web = "http://www.example.org/tovel";
} // namespace credits

} // namespace tovel
