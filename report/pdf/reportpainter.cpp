#include "report/pdf/reportpainter.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace tovel {

namespace {

QFont reportFont(const DrawOp &op)
{
    QFont font(op.font);
    font.setPointSize(op.pointSize);
    font.setBold(op.bold);
    font.setItalic(op.italic);
    font.setUnderline(op.underline);
    // Glyphs at their designed widths: columns of Courier text must line up
    // on paper as they do in characters.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Fonts resolved once per report: setting up a font and its metrics for
// every line of a long report would cost more than drawing it.
class FontCache
{
public:
    struct Entry
    {
        QFont font;
        qreal ascent = 0;
    };

    const Entry &get(const DrawOp &op, QPaintDevice *device)
    {
        const QString key = QStringLiteral("%1|%2|%3%4%5")
                                .arg(op.font)
                                .arg(op.pointSize)
                                .arg(int(op.bold))
                                .arg(int(op.italic))
                                .arg(int(op.underline));
        auto it = m_entries.find(key);
        if (it == m_entries.end()) {
            Entry entry;
            entry.font = reportFont(op);
            entry.ascent = QFontMetricsF(entry.font, device).ascent();
            it = m_entries.insert(key, entry);
        }
        return it.value();
    }

private:
    QHash<QString, Entry> m_entries;
};

void paintText(QPainter &painter, const DrawOp &op, double dotsPerMm, FontCache &fonts)
{
    const FontCache::Entry &entry = fonts.get(op, painter.device());
    if (painter.font() != entry.font)
        painter.setFont(entry.font);
    // The point is the top-left corner of the first character: its top is the
    // font's ascent above the baseline.
    painter.drawText(QPointF(op.column * dotsPerMm, op.row * dotsPerMm + entry.ascent), op.text);
}

QPen pen(double widthMm, double dotsPerMm)
{
    QPen p(Qt::black);
    p.setWidthF(widthMm * dotsPerMm);
    p.setStyle(Qt::SolidLine);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

void paintPicture(QPainter &painter, const DrawOp &op, double dotsPerMm)
{
    const QImage image = reportPicture(op.text);
    if (image.isNull())
        return;
    const QRectF box(op.column * dotsPerMm, op.row * dotsPerMm,
                     (op.column2 - op.column) * dotsPerMm, (op.row2 - op.row) * dotsPerMm);
    // Proportions kept, top-left corner at the point, nothing outside the box.
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(box.topLeft(), size), image);
}

QRectF box(const DrawOp &op, double dotsPerMm)
{
    return QRectF(QPointF(op.column * dotsPerMm, op.row * dotsPerMm),
                  QPointF(op.column2 * dotsPerMm, op.row2 * dotsPerMm));
}

void paintFill(QPainter &painter, const DrawOp &op, double dotsPerMm)
{
    painter.fillRect(box(op, dotsPerMm), QColor(op.colour.red, op.colour.green, op.colour.blue));
}

// Diagonal lines 1.2 mm apart, 0.15 mm wide, cut to the rectangle.
void paintHatch(QPainter &painter, const DrawOp &op, double dotsPerMm)
{
    const QRectF rect = box(op, dotsPerMm);
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(QPen(QColor(op.colour.red, op.colour.green, op.colour.blue), 0.15 * dotsPerMm));
    const double step = 1.2 * dotsPerMm;
    for (double x = rect.left() - rect.height(); x < rect.right(); x += step)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    painter.restore();
}

} // namespace

QImage reportPicture(const QString &name)
{
    static QHash<QString, QImage> cache;
    const QString key = name.trimmed().toLower();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    QImage image;
    const QDir dir(QStringLiteral(":/images"));
    const auto files = dir.entryList({QStringLiteral("*.png")}, QDir::Files);
    // Paper takes far more dots than a screen: prefer the doubled drawing.
    for (const QString &suffix : {QStringLiteral("@2x.png"), QStringLiteral(".png")}) {
        for (const QString &file : files) {
            if (file.compare(key + suffix, Qt::CaseInsensitive) == 0) {
                image.load(dir.filePath(file));
                break;
            }
        }
        if (!image.isNull())
            break;
    }
    // Flattened on white paper: a picture with transparency makes the print
    // filters turn the whole page into one bitmap, its text no longer text.
    if (!image.isNull() && image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.setDevicePixelRatio(image.devicePixelRatio());
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(QPointF(0, 0), image);
        painter.end();
        image = flat;
    }
    cache.insert(key, image);
    return image;
}

namespace {

void paintPage(QPainter &painter, const ReportPage &page, double dotsPerMm, FontCache &fonts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    for (const DrawOp &op : page.ops) {
        switch (op.kind) {
        case DrawOp::Kind::Text:
            painter.setPen(Qt::black);
            paintText(painter, op, dotsPerMm, fonts);
            break;
        case DrawOp::Kind::Line:
            painter.setPen(pen(op.lineWidth, dotsPerMm));
            painter.drawLine(QPointF(op.column * dotsPerMm, op.row * dotsPerMm),
                             QPointF(op.column2 * dotsPerMm, op.row2 * dotsPerMm));
            break;
        case DrawOp::Kind::Rectangle:
            painter.setPen(pen(op.lineWidth, dotsPerMm));
            painter.drawRect(QRectF(QPointF(op.column * dotsPerMm, op.row * dotsPerMm),
                                    QPointF(op.column2 * dotsPerMm, op.row2 * dotsPerMm)));
            break;
        case DrawOp::Kind::Picture:
            paintPicture(painter, op, dotsPerMm);
            break;
        case DrawOp::Kind::Fill:
            paintFill(painter, op, dotsPerMm);
            break;
        case DrawOp::Kind::Hatch:
            paintHatch(painter, op, dotsPerMm);
            break;
        }
    }
    painter.restore();
}

} // namespace

void paintReportPage(QPainter &painter, const ReportPage &page, double dotsPerMm)
{
    FontCache fonts;
    paintPage(painter, page, dotsPerMm, fonts);
}

bool paintReportPages(QPagedPaintDevice &device, const std::vector<ReportPage> &pages,
                      const std::function<bool(std::size_t drawn)> &goOn)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    FontCache fonts;
    bool ok = true;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            ok = false;
            break;
        }
        paintPage(painter, pages[i], dotsPerMm, fonts);
        if (goOn && !goOn(i + 1)) {
            ok = false;
            break;
        }
    }
    return painter.end() && ok;
}

} // namespace tovel
