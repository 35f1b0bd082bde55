#pragma once

#include <QString>

#include <optional>

namespace tovel {

// The zoom of the document viewers, as a factor of the page's printed size
// (1 = 100 %).
inline constexpr double MIN_ZOOM = 0.25;
inline constexpr double MAX_ZOOM = 4.0;
// Fitting the text to a wide window stops here: larger letters are harder
// to read, not easier.
inline constexpr double MAX_AUTOMATIC_ZOOM = 1.5;

double clampZoom(double zoom);

// The next step of the ladder (25 % ... 400 %) above or below `zoom`; a zoom
// between two steps goes to the nearer one in that direction. At the ends
// the end is returned.
double zoomInStep(double zoom);
double zoomOutStep(double zoom);

// The zoom at which `contentPoints` (page points) fill `availablePixels`,
// with `pixelsPerPoint` the screen's pixels per point at 100 %. Clamped; 1
// when there is nothing to fit.
double fitZoom(double availablePixels, double contentPoints, double pixelsPerPoint);

// "125 %": whole percents, as the zoom box shows them.
QString zoomPercentText(double zoom);
// What the user typed in the zoom box: "150", "150 %", "150%", " 80 % ".
// Nothing for anything else; the value is clamped.
std::optional<double> parseZoomPercent(const QString &text);

} // namespace tovel
