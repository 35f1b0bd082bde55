#include "viewer/core/zoomsteps.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tovel {

namespace {

constexpr double steps[] = {0.25, 0.33, 0.5,  0.67, 0.75, 0.9, 1.0, 1.1,
                            1.25, 1.5,  1.75, 2.0,  2.5,  3.0, 4.0};
// A zoom this close to a step counts as on it (fitted zooms are never exact).
constexpr double tolerance = 0.005;

} // namespace

double clampZoom(double zoom)
{
    if (!std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
}

double zoomInStep(double zoom)
{
    for (double step : steps) {
        if (step > zoom + tolerance)
            return step;
    }
    return MAX_ZOOM;
}

double zoomOutStep(double zoom)
{
    for (auto it = std::rbegin(steps); it != std::rend(steps); ++it) {
        if (*it < zoom - tolerance)
            return *it;
    }
    return MIN_ZOOM;
}

double fitZoom(double availablePixels, double contentPoints, double pixelsPerPoint)
{
    if (availablePixels <= 0 || contentPoints <= 0 || pixelsPerPoint <= 0)
        return 1.0;
    return clampZoom(availablePixels / (contentPoints * pixelsPerPoint));
}

QString zoomPercentText(double zoom)
{
    return QStringLiteral("%1 %").arg(qRound(zoom * 100));
}

std::optional<double> parseZoomPercent(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,4})\\s*%?\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return clampZoom(match.captured(1).toInt() / 100.0);
}

} // namespace tovel
