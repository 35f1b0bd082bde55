// drawartwork: paints the bitmap artwork of TOVEL and writes it as PNG files.
//
// Every picture is drawn with vector shapes on a grid of its 1x pixel size,
// so the same drawing code gives the 1x file (<name>.png) and the 2x file
// (<name>@2x.png).  One-pixel lines sit on half-pixel coordinates so that
// they stay crisp at both scales.  The window icons are drawn for each size
// the desktop may ask for (16, 32, 48, 64 and 256 pixels).
//
// Usage: drawartwork <output directory>
// (run with QT_QPA_PLATFORM=offscreen when there is no display)

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Painting = std::function<void(QPainter &)>;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// Linear blend of two colours: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A pen for outlines and rules: square ends, sharp corners.
QPen linePen(const QColor &c, qreal width = 1.0)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The rectangle whose one-pixel outline covers exactly the border pixels of
// the pixel box (x, y, w, h).
QRectF box(qreal x, qreal y, qreal w, qreal h)
{
    return QRectF(x + 0.5, y + 0.5, w - 1.0, h - 1.0);
}

// A one-pixel horizontal rule over pixel row `row`, from x0 to x1.
void hRule(QPainter &p, qreal x0, qreal x1, int row, const QColor &c)
{
    p.setPen(linePen(c));
    p.drawLine(QPointF(x0, row + 0.5), QPointF(x1, row + 0.5));
}

// A one-pixel vertical rule over pixel column `col`, from y0 to y1.
void vRule(QPainter &p, int col, qreal y0, qreal y1, const QColor &c)
{
    p.setPen(linePen(c));
    p.drawLine(QPointF(col + 0.5, y0), QPointF(col + 0.5, y1));
}

bool writePicture(const QString &path, int width, int height, int scale, const Painting &paint)
{
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                         | QPainter::SmoothPixmapTransform);
        p.scale(scale, scale);
        paint(p);
    }
    const QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (!out.save(path, "PNG")) {
        std::fprintf(stderr, "drawartwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), out.width(), out.height());
    return true;
}

// ---------------------------------------------------------------------------
// Shared pieces

// A sheet of paper filling the pixel box (x, y, w, h); `fold` > 0 gives it a
// dog-eared top right corner of that many pixels.
void drawPage(QPainter &p, qreal x, qreal y, qreal w, qreal h, qreal fold,
              const QColor &edge = QColor(118, 122, 130))
{
    const qreal l = x + 0.5, t = y + 0.5, r = x + w - 0.5, b = y + h - 0.5;
    QPainterPath sheet;
    sheet.moveTo(l, t);
    sheet.lineTo(r - fold, t);
    sheet.lineTo(r, t + fold);
    sheet.lineTo(r, b);
    sheet.lineTo(l, b);
    sheet.closeSubpath();

    QLinearGradient paper(x, y, x + w, y + h);
    paper.setColorAt(0.0, kWhite);
    paper.setColorAt(1.0, QColor(224, 228, 234));
    p.setPen(linePen(edge));
    p.setBrush(paper);
    p.drawPath(sheet);

    if (fold > 0) {
        QPainterPath ear;
        ear.moveTo(r - fold, t);
        ear.lineTo(r - fold, t + fold);
        ear.lineTo(r, t + fold);
        ear.closeSubpath();
        QLinearGradient shade(r - fold, t + fold, r - fold * 0.5, t + fold * 0.5);
        shade.setColorAt(0.0, QColor(205, 209, 216));
        shade.setColorAt(1.0, QColor(245, 246, 248));
        p.setBrush(shade);
        p.drawPath(ear);
    }
}

// A glossy ball of colour c filling the 32x32 box, lit from the upper left.
void drawBall(QPainter &p, const QColor &c)
{
    const QPointF centre(16, 16);

    QRadialGradient body(QPointF(13.5, 12.5), 19.5, QPointF(10.5, 9.0));
    body.setColorAt(0.00, mix(c, kWhite, 0.55));
    body.setColorAt(0.30, mix(c, kWhite, 0.12));
    body.setColorAt(0.70, mix(c, kBlack, 0.22));
    body.setColorAt(1.00, mix(c, kBlack, 0.62));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, 15.0, 15.0);

    // Light bounced back from below.
    QRadialGradient bounce(QPointF(17.5, 28.0), 10.0);
    bounce.setColorAt(0.0, withAlpha(mix(c, kWhite, 0.45), 150));
    bounce.setColorAt(1.0, withAlpha(mix(c, kWhite, 0.45), 0));
    p.setBrush(bounce);
    p.drawEllipse(centre, 14.0, 14.0);

    // Rim.
    p.setPen(QPen(withAlpha(mix(c, kBlack, 0.6), 190), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 14.5, 14.5);

    // Window-shaped highlight following the curve of the ball.
    p.save();
    p.translate(12.0, 9.5);
    p.rotate(-40.0);
    QLinearGradient shine(0, -4.5, 0, 4.5);
    shine.setColorAt(0.0, withAlpha(kWhite, 235));
    shine.setColorAt(1.0, withAlpha(kWhite, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(0, 0), 7.5, 4.5);
    p.restore();

    QRadialGradient spark(QPointF(9.5, 8.5), 2.6);
    spark.setColorAt(0.0, withAlpha(kWhite, 255));
    spark.setColorAt(1.0, withAlpha(kWhite, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spark);
    p.drawEllipse(QPointF(9.5, 8.5), 2.6, 2.6);
}

// A folder of colour c filling the 22x22 box.
void drawFolder(QPainter &p, const QColor &c)
{
    const QColor edge = mix(c, kBlack, 0.55);

    // Back with its tab.
    QPainterPath back;
    back.moveTo(2.5, 18.5);
    back.lineTo(2.5, 3.5);
    back.lineTo(8.5, 3.5);
    back.lineTo(10.5, 5.5);
    back.lineTo(19.5, 5.5);
    back.lineTo(19.5, 18.5);
    back.closeSubpath();
    QLinearGradient backFill(0, 3, 0, 19);
    backFill.setColorAt(0.0, mix(c, kWhite, 0.10));
    backFill.setColorAt(1.0, mix(c, kBlack, 0.30));
    p.setPen(linePen(edge));
    p.setBrush(backFill);
    p.drawPath(back);

    // Papers inside.
    p.setPen(linePen(QColor(175, 175, 175)));
    p.setBrush(kWhite);
    p.drawRect(box(4, 6, 14, 6));

    // Front flap.
    QLinearGradient frontFill(0, 10, 0, 19);
    frontFill.setColorAt(0.0, mix(c, kWhite, 0.45));
    frontFill.setColorAt(0.5, mix(c, kWhite, 0.10));
    frontFill.setColorAt(1.0, mix(c, kBlack, 0.12));
    p.setPen(linePen(edge));
    p.setBrush(frontFill);
    p.drawRect(box(2, 10, 18, 9));
    hRule(p, 3, 19, 11, withAlpha(kWhite, 140));
}

// ---------------------------------------------------------------------------
// Buttons and small pictures

// borrar (35x35): a page with an eraser over it.
void paintBorrar(QPainter &p)
{
    drawPage(p, 3, 2, 22, 30, 6);

    // Lines of text; the lower ones have been partly rubbed out.
    const QColor ink(120, 135, 160);
    hRule(p, 6, 16, 6, ink);
    hRule(p, 6, 22, 9, ink);
    hRule(p, 6, 22, 12, ink);
    hRule(p, 6, 20, 15, ink);
    hRule(p, 6, 22, 18, ink);
    hRule(p, 6, 12, 21, ink);
    hRule(p, 6, 9, 24, ink);

    // Crumbs of rubber.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 120, 130));
    p.drawEllipse(QPointF(9.5, 27.5), 0.8, 0.8);
    p.drawEllipse(QPointF(12.5, 29.0), 0.7, 0.7);
    p.drawEllipse(QPointF(7.0, 29.5), 0.6, 0.6);

    // Eraser, lying diagonally with its rubbing end on the page.
    p.save();
    p.translate(23.5, 21.5);
    p.rotate(-40.0);
    const qreal half = 4.0;
    const QRectF whole(-11.0, -half, 21.0, 2 * half);
    QPainterPath shape;
    shape.addRoundedRect(whole, 1.6, 1.6);

    // Shadow on the paper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawPath(shape.translated(0.8, 1.4));

    p.setClipPath(shape);
    QLinearGradient rubber(0, -half, 0, half);
    rubber.setColorAt(0.0, QColor(255, 178, 186));
    rubber.setColorAt(0.6, QColor(238, 120, 135));
    rubber.setColorAt(1.0, QColor(190, 70, 90));
    p.fillRect(whole, rubber);

    QLinearGradient sleeve(0, -half, 0, half);
    sleeve.setColorAt(0.0, QColor(120, 170, 240));
    sleeve.setColorAt(0.6, QColor(40, 95, 200));
    sleeve.setColorAt(1.0, QColor(20, 55, 140));
    p.fillRect(QRectF(-1.0, -half, 11.0, 2 * half), sleeve);
    // Edge of the sleeve and its printed stripe.
    p.fillRect(QRectF(-1.6, -half, 0.6, 2 * half), QColor(15, 40, 100, 160));
    p.fillRect(QRectF(3.0, -half, 1.2, 2 * half), QColor(255, 255, 255, 150));
    p.setClipping(false);

    p.setPen(QPen(QColor(90, 40, 55), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.restore();
}

// editar2 (32x32): a notepad with a pencil.
void paintEditar(QPainter &p)
{
    // Paper.
    p.setPen(linePen(QColor(150, 138, 90)));
    QLinearGradient paper(0, 6, 0, 31);
    paper.setColorAt(0.0, QColor(255, 253, 228));
    paper.setColorAt(1.0, QColor(245, 238, 190));
    p.setBrush(paper);
    p.drawRect(box(3, 6, 20, 25));

    // Ruled lines and margin.
    for (int row = 13; row <= 28; row += 3)
        hRule(p, 4, 22, row, QColor(150, 185, 225));
    vRule(p, 7, 9, 30, QColor(230, 120, 120));

    // Binding.
    QLinearGradient binding(0, 4, 0, 10);
    binding.setColorAt(0.0, QColor(90, 130, 210));
    binding.setColorAt(1.0, QColor(35, 65, 150));
    p.setPen(linePen(QColor(25, 45, 105)));
    p.setBrush(binding);
    p.drawRect(box(3, 5, 20, 5));

    // Rings of the spiral.
    for (int x = 5; x <= 19; x += 4) {
        QLinearGradient metal(x, 0, x + 2, 0);
        metal.setColorAt(0.0, QColor(235, 235, 240));
        metal.setColorAt(1.0, QColor(140, 140, 150));
        p.setPen(linePen(QColor(80, 80, 90)));
        p.setBrush(metal);
        p.drawRoundedRect(box(x, 2, 3, 6), 1.0, 1.0);
    }

    // Pencil, writing near the bottom of the page.
    const QPointF tip(13.5, 27.0);
    const QPointF end(29.5, 4.5);
    const qreal length = std::hypot(end.x() - tip.x(), end.y() - tip.y());
    const qreal angle = std::atan2(end.y() - tip.y(), end.x() - tip.x()) * 180.0 / M_PI;
    const qreal h = 2.6; // half the pencil's thickness
    p.save();
    p.translate(tip);
    p.rotate(angle);

    QPainterPath outline;
    outline.moveTo(0, 0);
    outline.lineTo(6.5, -h);
    outline.lineTo(length - 1.6, -h);
    outline.quadTo(length, -h, length, 0);
    outline.quadTo(length, h, length - 1.6, h);
    outline.lineTo(6.5, h);
    outline.closeSubpath();

    // Shadow on the paper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(outline.translated(0.6, 1.6));

    p.setClipPath(outline);
    // Wood of the sharpened end.
    p.fillRect(QRectF(0, -h, 7, 2 * h), QColor(236, 200, 150));
    // Painted body, three facets.
    p.fillRect(QRectF(6.5, -h, length - 12.5, h * 0.7), QColor(255, 224, 90));
    p.fillRect(QRectF(6.5, -h * 0.3, length - 12.5, h * 0.6), QColor(246, 190, 30));
    p.fillRect(QRectF(6.5, h * 0.3, length - 12.5, h * 0.7), QColor(205, 145, 10));
    // Metal ferrule.
    QLinearGradient ferrule(0, -h, 0, h);
    ferrule.setColorAt(0.0, QColor(240, 240, 245));
    ferrule.setColorAt(0.5, QColor(185, 185, 195));
    ferrule.setColorAt(1.0, QColor(120, 120, 130));
    p.fillRect(QRectF(length - 6.0, -h, 2.6, 2 * h), ferrule);
    // Rubber end.
    QLinearGradient rubber(0, -h, 0, h);
    rubber.setColorAt(0.0, QColor(255, 175, 185));
    rubber.setColorAt(1.0, QColor(200, 90, 110));
    p.fillRect(QRectF(length - 3.4, -h, 3.4, 2 * h), rubber);
    p.setClipping(false);

    // Graphite point.
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(2.6, -1.05);
    lead.lineTo(2.6, 1.05);
    lead.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(55, 55, 60));
    p.drawPath(lead);

    QPen edge(QColor(95, 65, 20), 0.9);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.restore();
}

// ejemplo1 (22x22): a magnifying glass over a page.
void paintEjemplo1(QPainter &p)
{
    drawPage(p, 1, 1, 14, 19, 4);
    const QColor ink(120, 135, 160);
    hRule(p, 3, 10, 5, ink);
    for (int row = 8; row <= 17; row += 3)
        hRule(p, 3, 13, row, ink);

    const QPointF centre(13.0, 11.0);
    const qreal radius = 5.5;

    // Handle.
    QPen handle(QColor(70, 45, 25), 3.2);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    p.drawLine(QPointF(17.3, 15.3), QPointF(19.8, 17.8));
    QPen grip(QColor(150, 100, 55), 1.2);
    grip.setCapStyle(Qt::RoundCap);
    p.setPen(grip);
    p.drawLine(QPointF(17.2, 14.8), QPointF(19.4, 17.0));

    // Glass, showing the rules magnified.
    QPainterPath lens;
    lens.addEllipse(centre, radius, radius);
    p.save();
    p.setClipPath(lens);
    p.fillPath(lens, QColor(236, 246, 255));
    p.fillRect(QRectF(6, 8, 14, 2), QColor(95, 115, 150));
    p.fillRect(QRectF(6, 12.5, 14, 2), QColor(95, 115, 150));
    QRadialGradient tint(centre, radius);
    tint.setColorAt(0.0, QColor(160, 210, 255, 40));
    tint.setColorAt(1.0, QColor(110, 170, 240, 130));
    p.fillPath(lens, tint);
    p.restore();

    // Reflection.
    QPen glint(QColor(255, 255, 255, 230), 1.2);
    glint.setCapStyle(Qt::RoundCap);
    p.setPen(glint);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 3.6, centre.y() - 3.6, 7.2, 7.2), 100 * 16, 70 * 16);

    // Rim.
    p.setPen(QPen(QColor(55, 62, 75), 1.5));
    p.drawEllipse(centre, radius, radius);
}

// ejemplo2 (22x22): a small blackboard with a growth curve in chalk.
void paintEjemplo2(QPainter &p)
{
    // Wooden frame.
    QLinearGradient wood(0, 3, 0, 19);
    wood.setColorAt(0.0, QColor(205, 145, 80));
    wood.setColorAt(1.0, QColor(145, 92, 42));
    p.setPen(linePen(QColor(90, 55, 25)));
    p.setBrush(wood);
    p.drawRect(box(1, 3, 20, 16));

    // Board.
    QLinearGradient slate(0, 5, 0, 17);
    slate.setColorAt(0.0, QColor(48, 105, 70));
    slate.setColorAt(1.0, QColor(28, 74, 48));
    p.setPen(linePen(QColor(60, 38, 18)));
    p.setBrush(slate);
    p.drawRect(box(3, 5, 16, 12));

    // Chalk: two axes and a curve rising and levelling off.
    const QColor chalk(245, 248, 240, 235);
    vRule(p, 5, 6.5, 15, chalk);
    hRule(p, 5, 17.5, 14, chalk);
    QPainterPath curve;
    curve.moveTo(6.5, 13.0);
    curve.cubicTo(10.5, 13.0, 10.5, 7.5, 16.5, 7.2);
    QPen stroke(chalk, 1.25);
    stroke.setCapStyle(Qt::RoundCap);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);

    // Stick of chalk on the ledge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(13, 17, 4, 1));
}

// impresora (32x32): a printer with a sheet coming out.
void paintImpresora(QPainter &p)
{
    const QColor edge(75, 78, 86);

    // Blank sheet going in at the top.
    p.setPen(linePen(QColor(130, 134, 142)));
    p.setBrush(QColor(250, 250, 252));
    p.drawRect(box(8, 3, 16, 11));

    // Body.
    QLinearGradient shell(0, 11, 0, 26);
    shell.setColorAt(0.0, QColor(238, 239, 242));
    shell.setColorAt(0.45, QColor(205, 207, 213));
    shell.setColorAt(1.0, QColor(150, 153, 162));
    p.setPen(linePen(edge));
    p.setBrush(shell);
    p.drawRoundedRect(box(2, 11, 28, 15), 2.5, 2.5);

    // Slot at the top, lid line, and the slot the sheet comes out of.
    hRule(p, 7, 25, 12, QColor(60, 62, 70));
    hRule(p, 3, 29, 16, QColor(255, 255, 255, 170));
    hRule(p, 3, 29, 17, QColor(130, 133, 142));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 47, 54));
    p.drawRect(QRectF(6, 20, 20, 2));

    // Power light.
    QRadialGradient led(QPointF(25.6, 13.9), 1.8);
    led.setColorAt(0.0, QColor(200, 255, 170));
    led.setColorAt(1.0, QColor(40, 170, 40));
    p.setBrush(led);
    p.setPen(linePen(QColor(30, 90, 30), 0.6));
    p.drawEllipse(QPointF(26.0, 14.0), 1.3, 1.3);

    // Printed sheet coming out at the front.
    QPainterPath sheet;
    sheet.moveTo(8.5, 21.0);
    sheet.lineTo(8.5, 30.5);
    sheet.lineTo(23.5, 30.5);
    sheet.lineTo(23.5, 21.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawRect(QRectF(8, 21, 16, 10));
    p.setPen(linePen(QColor(110, 114, 122)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    const QColor ink(110, 125, 150);
    hRule(p, 10, 22, 23, ink);
    hRule(p, 10, 22, 25, ink);
    hRule(p, 10, 18, 27, ink);
}

// pdf (32x32): a document page with a red band reading "PDF".
void paintPdf(QPainter &p)
{
    drawPage(p, 5, 1, 22, 30, 7);
    const QColor ink(120, 135, 160);
    hRule(p, 8, 17, 6, ink);
    hRule(p, 8, 24, 9, ink);
    hRule(p, 8, 24, 12, ink);
    hRule(p, 8, 24, 27, ink);

    QLinearGradient red(0, 15, 0, 25);
    red.setColorAt(0.0, QColor(232, 62, 50));
    red.setColorAt(1.0, QColor(176, 22, 16));
    p.setPen(linePen(QColor(125, 12, 8)));
    p.setBrush(red);
    p.drawRoundedRect(box(2, 15, 28, 10), 1.5, 1.5);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    p.setPen(kWhite);
    p.drawText(QRectF(2, 15, 28.6, 10), Qt::AlignCenter, QStringLiteral("PDF"));
}

// errata (22x22): a yellow warning triangle with an exclamation mark.
void paintErrata(QPainter &p)
{
    QPainterPath triangle;
    triangle.moveTo(11.0, 2.0);
    triangle.lineTo(20.5, 19.5);
    triangle.lineTo(1.5, 19.5);
    triangle.closeSubpath();

    QLinearGradient yellow(0, 2, 0, 20);
    yellow.setColorAt(0.0, QColor(255, 236, 110));
    yellow.setColorAt(1.0, QColor(245, 185, 0));
    QPen edge(QColor(70, 50, 0), 1.0);
    edge.setJoinStyle(Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(yellow);
    p.drawPath(triangle);

    QPainterPath bar;
    bar.moveTo(10.0, 7.0);
    bar.lineTo(12.0, 7.0);
    bar.lineTo(12.0, 14.0);
    bar.lineTo(10.0, 14.0);
    bar.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPath(bar);
    p.drawRect(QRectF(10, 15, 2, 2));
}

// ---------------------------------------------------------------------------
// Flag of Norvania (47x33): sky blue, white and pasture green bands with a
// golden sun in the middle.
void paintBandera(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 47, 11), QColor(36, 96, 176));
    p.fillRect(QRect(0, 11, 47, 11), QColor(255, 255, 255));
    p.fillRect(QRect(0, 22, 47, 11), QColor(28, 132, 62));
    p.setRenderHint(QPainter::Antialiasing, true);

    const QPointF centre(23.5, 16.5);
    const QColor gold(250, 196, 30);
    const QColor goldEdge(176, 118, 0);

    QPolygonF rays;
    const int count = 8;
    for (int i = 0; i < 2 * count; ++i) {
        const qreal a = (i * 180.0 / count - 90.0) * M_PI / 180.0;
        const qreal r = (i % 2 == 0) ? 8.8 : 5.0;
        rays << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    p.setPen(QPen(goldEdge, 0.6));
    p.setBrush(gold);
    p.drawPolygon(rays);

    QRadialGradient disc(centre - QPointF(1.2, 1.2), 5.0);
    disc.setColorAt(0.0, QColor(255, 236, 140));
    disc.setColorAt(1.0, gold);
    p.setPen(QPen(goldEdge, 0.8));
    p.setBrush(disc);
    p.drawEllipse(centre, 4.4, 4.4);

    p.setPen(linePen(QColor(72, 72, 72)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box(0, 0, 47, 33));
}

// ---------------------------------------------------------------------------
// Logo of the authors (286x157): the name over a pasture with a cow.

// y of the top edge of a hill path at x, found by sampling its outline.
qreal heightAt(const QPainterPath &curve, qreal x)
{
    QPointF best = curve.pointAtPercent(0);
    for (int i = 0; i <= 400; ++i) {
        const QPointF pt = curve.pointAtPercent(i / 400.0);
        if (std::abs(pt.x() - x) < std::abs(best.x() - x))
            best = pt;
    }
    return best.y();
}

QPainterPath hillCurve(qreal y0, qreal c1x, qreal c1y, qreal c2x, qreal c2y, qreal mx, qreal my,
                       qreal d1x, qreal d1y, qreal d2x, qreal d2y, qreal y1)
{
    QPainterPath path;
    path.moveTo(-2, y0);
    path.cubicTo(c1x, c1y, c2x, c2y, mx, my);
    path.cubicTo(d1x, d1y, d2x, d2y, 288, y1);
    return path;
}

void fillHill(QPainter &p, const QPainterPath &top, const QColor &upper, const QColor &lower,
              qreal y0, qreal y1)
{
    QPainterPath land = top;
    land.lineTo(288, 160);
    land.lineTo(-2, 160);
    land.closeSubpath();
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0.0, upper);
    g.setColorAt(1.0, lower);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(land);
    // A lighter crest line gives the hill some shape.
    p.setPen(QPen(withAlpha(mix(upper, kWhite, 0.5), 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(top);
}

// A cow grazing, head down, facing left; about 60x38 units, feet at y = 38.
QPainterPath cowShape()
{
    QPainterPath cow;
    auto add = [&cow](const QPainterPath &part) { cow = cow.united(part); };

    // Body: straight back, hip bone, square rump, deep chest.
    QPainterPath body;
    body.moveTo(16, 7);
    body.cubicTo(24, 5.0, 36, 6.5, 44, 5.0);
    body.quadTo(48, 3.2, 51, 4.2);
    body.cubicTo(55, 4.5, 56.5, 8.0, 56, 14.0);
    body.cubicTo(55.5, 20.0, 54, 23.5, 50, 24.5);
    body.cubicTo(40, 26.5, 26, 26.5, 18, 24.5);
    body.cubicTo(13, 23.0, 11.5, 14.0, 16, 7);
    add(body);

    // Udder.
    QPainterPath udder;
    udder.addEllipse(QPointF(42.5, 25.5), 3.8, 2.4);
    add(udder);

    // Neck reaching down to the grass.
    QPainterPath neck;
    neck.moveTo(18, 6.5);
    neck.cubicTo(13, 7.5, 9, 13.0, 6.0, 21.5);
    neck.lineTo(10.5, 25.5);
    neck.cubicTo(13, 21.0, 16, 18.5, 21, 17.5);
    neck.closeSubpath();
    add(neck);

    // Head, long and narrow, muzzle down to the grass.
    QPainterPath head;
    head.moveTo(5.0, 20.0);
    head.cubicTo(7.5, 18.8, 10.5, 19.8, 11.0, 22.5);
    head.cubicTo(10.8, 26.5, 9.2, 30.5, 8.6, 34.0);
    head.cubicTo(8.2, 36.5, 4.0, 37.0, 2.8, 34.8);
    head.cubicTo(2.0, 30.0, 2.5, 23.0, 5.0, 20.0);
    add(head);

    // Ear, sticking out behind the head, and a short horn.
    QPainterPath ear;
    ear.moveTo(9.0, 21.0);
    ear.cubicTo(11.5, 19.2, 14.5, 19.2, 15.5, 20.2);
    ear.cubicTo(14.2, 22.4, 11.5, 23.2, 9.5, 23.2);
    ear.closeSubpath();
    add(ear);
    QPainterPath horn;
    horn.moveTo(5.8, 20.5);
    horn.cubicTo(5.8, 17.5, 7.5, 16.0, 9.8, 15.6);
    horn.cubicTo(8.6, 16.8, 8.0, 18.4, 8.2, 20.0);
    horn.closeSubpath();
    add(horn);

    // Legs, slightly tapering, with hooves.
    auto leg = [&add](qreal x, qreal top, qreal w, qreal lean) {
        QPainterPath l;
        l.moveTo(x, top);
        l.lineTo(x + w, top);
        l.lineTo(x + w + lean - 0.5, 36.0);
        l.lineTo(x + w + lean - 0.2, 38.0);
        l.lineTo(x + lean + 0.2, 38.0);
        l.lineTo(x + lean + 0.5, 36.0);
        l.closeSubpath();
        add(l);
    };
    leg(15.5, 20.0, 4.4, -0.5);
    leg(21.5, 21.0, 3.8, 1.0);
    leg(44.5, 19.0, 5.0, 0.5);
    leg(50.0, 19.0, 4.2, 1.2);

    // Thigh over the hind legs.
    QPainterPath thigh;
    thigh.addEllipse(QPointF(50.5, 25.0), 5.0, 4.0);
    add(thigh);

    // Tail with its tuft.
    QPainterPath tail;
    tail.moveTo(55.0, 6.0);
    tail.cubicTo(58.5, 9.0, 58.8, 16.0, 58.0, 26.0);
    tail.lineTo(57.0, 26.0);
    tail.cubicTo(57.5, 16.0, 57.0, 10.0, 54.0, 7.5);
    tail.closeSubpath();
    add(tail);
    QPainterPath tuft;
    tuft.addEllipse(QPointF(57.6, 27.5), 1.5, 2.6);
    add(tuft);

    return cow;
}

void paintKolda(QPainter &p)
{
    const QRectF card(0.5, 0.5, 285.0, 156.0);
    QPainterPath frame;
    frame.addRoundedRect(card, 10.0, 10.0);
    p.save();
    p.setClipPath(frame);

    // Sky.
    QLinearGradient sky(0, 0, 0, 110);
    sky.setColorAt(0.0, QColor(150, 200, 238));
    sky.setColorAt(1.0, QColor(232, 244, 250));
    p.fillRect(QRectF(0, 0, 286, 157), sky);

    // Sun with a soft glow.
    const QPointF sunCentre(258, 27);
    QRadialGradient glow(sunCentre, 34);
    glow.setColorAt(0.0, QColor(255, 246, 200, 200));
    glow.setColorAt(1.0, QColor(255, 246, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sunCentre, 34.0, 34.0);
    QRadialGradient sun(sunCentre - QPointF(3, 3), 14);
    sun.setColorAt(0.0, QColor(255, 250, 210));
    sun.setColorAt(1.0, QColor(255, 212, 70));
    p.setBrush(sun);
    p.drawEllipse(sunCentre, 13.0, 13.0);

    // Three rolling hills, far to near.
    const QPainterPath far = hillCurve(92, 40, 70, 95, 72, 150, 86, 195, 97, 240, 74, 84);
    const QPainterPath middle = hillCurve(112, 50, 96, 110, 96, 165, 108, 215, 118, 255, 102, 106);
    const QPainterPath near = hillCurve(140, 70, 120, 150, 124, 200, 128, 240, 131, 265, 126, 122);
    fillHill(p, far, QColor(168, 212, 120), QColor(130, 185, 95), 70, 120);
    fillHill(p, middle, QColor(120, 184, 78), QColor(88, 156, 58), 96, 135);

    // Paddock fence along the middle hill.
    {
        const QColor wood(120, 82, 46);
        std::vector<QPointF> posts;
        for (qreal x = 12; x <= 132; x += 20)
            posts.emplace_back(x, heightAt(middle, x) + 3.0);
        for (qreal rail : {5.0, 10.5}) {
            QPainterPath line;
            line.moveTo(posts.front() - QPointF(0, rail));
            for (size_t i = 1; i < posts.size(); ++i)
                line.lineTo(posts[i] - QPointF(0, rail));
            p.setPen(QPen(wood, 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(line);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(wood);
        for (const QPointF &base : posts)
            p.drawRect(QRectF(base.x() - 1.3, base.y() - 14.0, 2.6, 14.5));
    }

    fillHill(p, near, QColor(86, 160, 56), QColor(52, 118, 38), 120, 157);

    // Tufts of grass on the near hill, placed by a fixed pseudo-random
    // sequence so the picture is the same on every run.
    {
        unsigned seed = 12345u;
        auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return ((seed >> 16) & 0x7fff) / 32767.0;
        };
        QPen blade(QColor(40, 100, 30, 190), 1.0);
        blade.setCapStyle(Qt::RoundCap);
        p.setPen(blade);
        for (int i = 0; i < 34; ++i) {
            const qreal x = 6 + next() * 274;
            const qreal y = heightAt(near, x) + 5 + next() * 22;
            const qreal hgt = 3 + next() * 2.5;
            p.drawLine(QPointF(x, y), QPointF(x - 1.5, y - hgt));
            p.drawLine(QPointF(x + 1, y), QPointF(x + 1.5, y - hgt - 1));
            p.drawLine(QPointF(x + 2, y), QPointF(x + 4, y - hgt + 0.5));
        }
    }

    // The cow, grazing on the near hill, with its shadow.
    {
        const qreal feet = heightAt(near, 215) + 9.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 70, 20, 80));
        p.drawEllipse(QPointF(222, feet), 38.0, 3.6);
        p.save();
        p.translate(186, feet - 38.0 * 1.22);
        p.scale(1.22, 1.22);
        p.setBrush(QColor(48, 40, 36));
        p.drawPath(cowShape());
        p.restore();
    }

    // The name.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(66);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("KOLDA"));
    const QRectF bounds = word.boundingRect();
    word.translate(143.0 - bounds.center().x(), 64.0 - bounds.bottom() + bounds.height() / 2 - 8);
    const QRectF placed = word.boundingRect();

    p.setBrush(QColor(0, 40, 0, 60));
    p.setPen(Qt::NoPen);
    p.drawPath(word.translated(2.5, 2.5));
    QPen halo(QColor(255, 255, 255, 235), 5.0);
    halo.setJoinStyle(Qt::RoundJoin);
    p.setPen(halo);
    p.setBrush(Qt::NoBrush);
    p.drawPath(word);
    QLinearGradient letters(0, placed.top(), 0, placed.bottom());
    letters.setColorAt(0.0, QColor(40, 130, 52));
    letters.setColorAt(1.0, QColor(14, 72, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(letters);
    p.drawPath(word);

    p.restore();

    // Border of the card.
    p.setPen(QPen(QColor(70, 105, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 10.0, 10.0);
}

// ---------------------------------------------------------------------------
// Window icons.  They are drawn on a 32-unit grid whose main edges fall on
// even units, so they land on whole pixels at 16, 32, 48, 64 and 256 pixels;
// outlines are always a whole number of device pixels wide.

struct IconGrid
{
    explicit IconGrid(int size)
        : k(size / 32.0), line(size <= 48 ? 1.0 : std::round(size / 40.0)), size(size)
    {}
    // Outline pen `line` device pixels wide, whatever the scale.
    QPen pen(const QColor &c) const
    {
        QPen p(c, line);
        p.setCosmetic(true);
        p.setJoinStyle(Qt::RoundJoin);
        p.setCapStyle(Qt::RoundCap);
        return p;
    }
    // A rectangle (in units) whose outline stays inside its edges.
    QRectF inside(qreal x, qreal y, qreal w, qreal h) const
    {
        const qreal i = line / (2 * k);
        return QRectF(x + i, y + i, w - 2 * i, h - 2 * i);
    }
    qreal k;
    qreal line;
    int size;
};

// icono1: a tuft of grass in front of a paddock fence.
void paintIcono1(QPainter &p, int size)
{
    const IconGrid g(size);
    p.scale(g.k, g.k);
    const bool small = size < 24;

    // Rails behind the posts.
    const QColor woodEdge(92, 56, 24);
    for (qreal y : {10.0, 18.0}) {
        QLinearGradient rf(0, y, 0, y + 4);
        rf.setColorAt(0.0, QColor(214, 160, 96));
        rf.setColorAt(1.0, QColor(158, 106, 52));
        p.setPen(small ? Qt::NoPen : g.pen(woodEdge));
        p.setBrush(small ? QBrush(QColor(170, 115, 60)) : QBrush(rf));
        p.drawRect(small ? QRectF(0, y, 32, 4) : g.inside(0, y, 32, 4));
    }

    // Posts with pointed tops.
    for (qreal x : {2.0, 24.0}) {
        QPainterPath post;
        post.moveTo(x, 30);
        post.lineTo(x, 8);
        post.lineTo(x + 3, 5);
        post.lineTo(x + 6, 8);
        post.lineTo(x + 6, 30);
        post.closeSubpath();
        QLinearGradient pf(x, 0, x + 6, 0);
        pf.setColorAt(0.0, QColor(222, 170, 108));
        pf.setColorAt(1.0, QColor(150, 98, 46));
        if (small) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 76, 34));
            p.drawPath(post);
            p.setBrush(QColor(200, 146, 84));
            p.drawRect(QRectF(x + 2, 8, 2, 22));
        } else {
            p.setPen(g.pen(woodEdge));
            p.setBrush(pf);
            const qreal i = g.line / (2 * g.k);
            QPainterPath in;
            in.moveTo(x + i, 30);
            in.lineTo(x + i, 8);
            in.lineTo(x + 3, 5 + i);
            in.lineTo(x + 6 - i, 8);
            in.lineTo(x + 6 - i, 30);
            p.drawPath(in);
        }
    }

    // Tuft of grass: three broad blades growing out of the meadow.
    auto blade = [&](qreal baseL, qreal baseR, QPointF tip, QPointF c1, QPointF c2, bool front) {
        QPainterPath b;
        b.moveTo(baseL, 31);
        b.cubicTo(c1, QPointF((c1.x() + tip.x()) / 2, (c1.y() + tip.y()) / 2), tip);
        b.cubicTo(c2, QPointF(baseR, (c2.y() + 31) / 2), QPointF(baseR, 31));
        b.closeSubpath();
        QLinearGradient gf(tip, QPointF((baseL + baseR) / 2, 30));
        // At 16 pixels the blades have no outline, so the back ones are darker.
        const bool dark = small && !front;
        gf.setColorAt(0.0, dark ? QColor(100, 175, 50) : QColor(170, 230, 90));
        gf.setColorAt(1.0, dark ? QColor(30, 105, 25) : QColor(40, 135, 35));
        // At 16 pixels an outline would swallow the narrow blades.
        p.setPen(small ? QPen(Qt::NoPen) : g.pen(QColor(24, 88, 20)));
        p.setBrush(gf);
        p.drawPath(b);
    };
    blade(10, 15, QPointF(5, 8), QPointF(9, 19), QPointF(12, 15), false);
    blade(17, 22, QPointF(27, 7), QPointF(20, 15), QPointF(23, 19), false);
    blade(13, 19, QPointF(16, 1), QPointF(13, 13), QPointF(19, 13), true);

    // Meadow.
    QPainterPath ground;
    ground.moveTo(0, 32);
    ground.lineTo(0, 28);
    ground.cubicTo(6, 24, 26, 24, 32, 28);
    ground.lineTo(32, 32);
    ground.closeSubpath();
    QLinearGradient meadow(0, 24, 0, 32);
    meadow.setColorAt(0.0, QColor(126, 196, 72));
    meadow.setColorAt(1.0, QColor(64, 140, 40));
    p.setPen(g.pen(QColor(36, 96, 26)));
    p.setBrush(meadow);
    p.drawPath(ground);
}

// icono2: an open book with a green leaf.
void paintIcono2(QPainter &p, int size)
{
    const IconGrid g(size);
    p.scale(g.k, g.k);
    const bool small = size < 24;

    // Cover.
    QPainterPath cover;
    cover.moveTo(2, 10);
    cover.lineTo(16, 12);
    cover.lineTo(30, 10);
    cover.lineTo(30, 28);
    cover.lineTo(16, 30);
    cover.lineTo(2, 28);
    cover.closeSubpath();
    QLinearGradient coverFill(0, 10, 0, 30);
    coverFill.setColorAt(0.0, QColor(70, 110, 190));
    coverFill.setColorAt(1.0, QColor(32, 62, 140));
    p.setPen(g.pen(QColor(20, 38, 92)));
    p.setBrush(coverFill);
    p.drawPath(cover);

    // Pages, left and right.
    for (int side = 0; side < 2; ++side) {
        auto X = [side](qreal x) { return side == 0 ? x : 32 - x; };
        QPainterPath page;
        page.moveTo(X(16), 9);
        page.cubicTo(QPointF(X(12), 6), QPointF(X(8), 6), QPointF(X(4), 7));
        page.lineTo(X(4), 26);
        page.cubicTo(QPointF(X(8), 25), QPointF(X(12), 25), QPointF(X(16), 28));
        page.closeSubpath();
        QLinearGradient paper(X(4), 0, X(16), 0);
        paper.setColorAt(0.0, QColor(252, 252, 250));
        paper.setColorAt(0.8, QColor(240, 240, 236));
        paper.setColorAt(1.0, QColor(200, 202, 206));
        p.setPen(g.pen(QColor(110, 114, 124)));
        p.setBrush(paper);
        p.drawPath(page);

        // Lines of text, snapped to whole device pixels.
        QPen rule(small ? QColor(150, 165, 200) : QColor(140, 155, 185), g.line);
        rule.setCosmetic(true);
        rule.setCapStyle(Qt::FlatCap);
        p.setPen(rule);
        const int lines = side == 0 ? 4 : 2;
        for (int i = 0; i < lines; ++i) {
            const qreal y = (std::floor((12 + 4 * i) * g.k) + g.line / 2) / g.k;
            const qreal x0 = (std::round(6 * g.k)) / g.k;
            const qreal x1 = (std::round((i == 3 ? 11 : 14) * g.k)) / g.k;
            p.drawLine(QPointF(X(x0), y), QPointF(X(x1), y));
        }
    }

    // Leaf resting on the right page.
    QPainterPath leaf;
    leaf.moveTo(18, 24);
    leaf.cubicTo(17, 14, 22, 6, 31, 3);
    leaf.cubicTo(32, 12, 28, 21, 18, 24);
    leaf.closeSubpath();
    QLinearGradient leafFill(QPointF(30, 4), QPointF(20, 22));
    leafFill.setColorAt(0.0, QColor(160, 225, 80));
    leafFill.setColorAt(1.0, QColor(40, 140, 40));
    p.setPen(g.pen(QColor(22, 88, 22)));
    p.setBrush(leafFill);
    p.drawPath(leaf);

    QPainterPath vein;
    vein.moveTo(17, 26);
    vein.cubicTo(21, 19, 24, 12, 29, 5.5);
    p.setPen(g.pen(small ? QColor(30, 100, 30) : QColor(28, 100, 28, 220)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vein);
}

} // namespace

// ---------------------------------------------------------------------------
// Plans

// An arrow of colour c from `from` to `to`, its head `head` pixels long.
void drawArrow(QPainter &p, QPointF from, QPointF to, qreal width, qreal head, const QColor &c)
{
    const QLineF shaft(from, to);
    const QLineF unit = shaft.unitVector();
    const QPointF along(unit.dx() * head, unit.dy() * head);
    const QPointF across(-unit.dy() * head * 0.8, unit.dx() * head * 0.8);
    const QPointF base = to - along;
    p.setPen(QPen(mix(c, kBlack, 0.35), width + 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, base);
    QPolygonF tip;
    tip << to << base + across << base - across;
    p.setBrush(mix(c, kBlack, 0.35));
    p.setPen(linePen(mix(c, kBlack, 0.35)));
    p.drawPolygon(tip);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, base + along * 0.2);
}

// A plan sheet: a page with a strip of pasture and lines of figures.
void drawPlanSheet(QPainter &p, qreal x, qreal y, qreal w, qreal h)
{
    drawPage(p, x, y, w, h, w * 0.28);
    const qreal inner = w * 0.16;
    QLinearGradient grass(0, y + h * 0.62, 0, y + h * 0.86);
    grass.setColorAt(0.0, QColor(120, 190, 70));
    grass.setColorAt(1.0, QColor(40, 125, 40));
    QPainterPath hill;
    hill.moveTo(x + inner, y + h * 0.86);
    hill.lineTo(x + inner, y + h * 0.70);
    hill.quadTo(x + w * 0.45, y + h * 0.56, x + w - inner, y + h * 0.68);
    hill.lineTo(x + w - inner, y + h * 0.86);
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(hill);
    const QColor ink(95, 110, 140);
    p.setPen(linePen(ink, qMax<qreal>(1.0, h / 32)));
    for (int i = 0; i < 3; ++i) {
        const qreal ly = y + h * (0.30 + i * 0.11);
        p.drawLine(QPointF(x + inner, ly), QPointF(x + w - inner - (i == 2 ? w * 0.2 : 0), ly));
    }
}

// abrirplan (32x32): a plan coming out of an open folder.
void paintAbrirPlan(QPainter &p)
{
    p.save();
    p.scale(32.0 / 22.0, 32.0 / 22.0);
    drawFolder(p, QColor(215, 170, 60));
    p.restore();
    drawPlanSheet(p, 9, 1, 14, 17);
    drawArrow(p, QPointF(24, 24), QPointF(29, 10), 2.2, 4.5, QColor(40, 170, 40));
}

// guardarplan (32x32): a plan going down into a drawer.
void paintGuardarPlan(QPainter &p)
{
    drawPlanSheet(p, 5, 1, 17, 20);
    QLinearGradient tray(0, 21, 0, 31);
    tray.setColorAt(0.0, QColor(120, 150, 200));
    tray.setColorAt(1.0, QColor(40, 70, 140));
    p.setPen(linePen(QColor(30, 50, 100)));
    p.setBrush(tray);
    p.drawRoundedRect(box(2, 22, 28, 9), 2, 2);
    hRule(p, 10, 22, 26, QColor(230, 235, 245));
    drawArrow(p, QPointF(26, 4), QPointF(26, 19), 2.2, 4.5, QColor(40, 100, 215));
}

// guardarcomo (32x32): a second plan beside the first, going into the drawer.
void paintGuardarComo(QPainter &p)
{
    drawPlanSheet(p, 2, 1, 14, 17);
    drawPlanSheet(p, 12, 4, 14, 17);
    QLinearGradient tray(0, 21, 0, 31);
    tray.setColorAt(0.0, QColor(120, 150, 200));
    tray.setColorAt(1.0, QColor(40, 70, 140));
    p.setPen(linePen(QColor(30, 50, 100)));
    p.setBrush(tray);
    p.drawRoundedRect(box(2, 22, 28, 9), 2, 2);
    hRule(p, 10, 22, 26, QColor(230, 235, 245));
    drawArrow(p, QPointF(29, 5), QPointF(29, 19), 1.8, 3.5, QColor(40, 100, 215));
}

// comparar (32x32): two plans side by side, one figure marked on each.
void paintComparar(QPainter &p)
{
    drawPage(p, 1, 3, 14, 26, 0);
    drawPage(p, 17, 3, 14, 26, 0);
    const QColor ink(95, 110, 140);
    for (int i = 0; i < 5; ++i) {
        const int row = 8 + i * 4;
        const QColor c = i == 2 ? QColor(200, 40, 40) : ink;
        if (i == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 220, 60));
            p.drawRect(QRectF(3, row - 1.5, 10, 3));
            p.drawRect(QRectF(19, row - 1.5, 10, 3));
        }
        hRule(p, 4, 12, row, c);
        hRule(p, 20, i == 2 ? 26 : 28, row, c);
    }
}

// balance (32x32): green bars of pasture growth against blue bars of the
// herd's need, the pasture's line running across them, one month short in red.
void paintBalance(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 251, 253));
    p.drawRect(QRectF(1, 2, 30, 28));
    const QColor axis(95, 110, 140);
    hRule(p, 2, 31, 28, axis);
    vRule(p, 2, 3, 29, axis);
    const int growth[] = {6, 12, 18, 14, 5};
    const int need[] = {10, 10, 11, 11, 10};
    for (int m = 0; m < 5; ++m) {
        const qreal x = 4 + m * 5.4;
        QLinearGradient green(x, 0, x + 2.5, 0);
        green.setColorAt(0.0, QColor(110, 190, 70));
        green.setColorAt(1.0, QColor(40, 130, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawRect(QRectF(x, 28 - growth[m], 2.5, growth[m]));
        p.setBrush(m == 4 ? QColor(210, 45, 40) : QColor(70, 110, 200));
        p.drawRect(QRectF(x + 2.5, 28 - need[m], 2.2, need[m]));
    }
    QPainterPath pasture;
    pasture.moveTo(3, 17);
    pasture.cubicTo(10, 12, 17, 5, 22, 8);
    pasture.cubicTo(25, 10, 27, 17, 30, 22);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 30), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pasture);
}

// calendario (32x32): a calendar leaf with the rings on top, days in a grid,
// the herd's stay in a paddock as a green run of days.
void paintCalendario(QPainter &p)
{
    drawPage(p, 2, 4, 28, 26, 0);
    QLinearGradient band(0, 4, 0, 11);
    band.setColorAt(0.0, QColor(220, 70, 60));
    band.setColorAt(1.0, QColor(170, 30, 30));
    p.setPen(linePen(QColor(120, 25, 25)));
    p.setBrush(band);
    p.drawRect(box(2, 4, 28, 7));
    for (int x : {8, 16, 24}) {
        p.setPen(linePen(QColor(80, 85, 95), 1.6));
        p.drawLine(QPointF(x, 2), QPointF(x, 7));
    }
    // Days 2 to 8 grazed, the rest of the leaf resting.
    const QColor grid(150, 158, 172);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            const int day = row * 6 + col;
            const bool grazed = day >= 1 && day <= 7;
            p.setPen(linePen(grazed ? QColor(30, 100, 30) : grid));
            p.setBrush(grazed ? QColor(70, 160, 55) : kWhite);
            p.drawRect(box(4 + col * 4, 13 + row * 5, 4, 4));
        }
    }
}

// plan (file icon, any size): the plan sheet with TOVEL's green.
void paintPlanIcon(QPainter &p, int size)
{
    const qreal s = size;
    drawPlanSheet(p, s * 0.16, s * 0.04, s * 0.68, s * 0.92);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawartwork <output directory>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "drawartwork: cannot create %s\n", argv[1]);
        return 1;
    }

    struct Picture
    {
        const char *name;
        int width;
        int height;
        Painting paint;
    };
    const std::vector<Picture> pictures = {
        {"bola1", 32, 32, [](QPainter &p) { drawBall(p, QColor(0, 150, 0)); }},
        {"bola2", 32, 32, [](QPainter &p) { drawBall(p, QColor(0, 0, 230)); }},
        {"calcular2", 32, 32, [](QPainter &p) { drawBall(p, QColor(220, 0, 0)); }},
        {"borrar", 35, 35, paintBorrar},
        {"editar2", 32, 32, paintEditar},
        {"ejemplo1", 22, 22, paintEjemplo1},
        {"ejemplo2", 22, 22, paintEjemplo2},
        {"impresora", 32, 32, paintImpresora},
        {"pdf", 32, 32, paintPdf},
        {"kolda", 286, 157, paintKolda},
        {"bandera", 47, 33, paintBandera},
        {"parte1", 22, 22, [](QPainter &p) { drawFolder(p, QColor(40, 160, 40)); }},
        {"parte2", 22, 22, [](QPainter &p) { drawFolder(p, QColor(40, 100, 215)); }},
        {"parte3", 22, 22, [](QPainter &p) { drawFolder(p, QColor(215, 40, 40)); }},
        {"errata", 22, 22, paintErrata},
        {"abrirplan", 32, 32, paintAbrirPlan},
        {"guardarplan", 32, 32, paintGuardarPlan},
        {"guardarcomo", 32, 32, paintGuardarComo},
        {"comparar", 32, 32, paintComparar},
        {"balance", 32, 32, paintBalance},
        {"calendario", 32, 32, paintCalendario},
    };

    bool ok = true;
    for (const Picture &pic : pictures) {
        const QString name = QString::fromLatin1(pic.name);
        ok &= writePicture(dir.filePath(name + QStringLiteral(".png")), pic.width, pic.height, 1,
                           pic.paint);
        ok &= writePicture(dir.filePath(name + QStringLiteral("@2x.png")), pic.width, pic.height, 2,
                           pic.paint);
    }

    // The window icons, each size drawn at its own resolution: 32 pixels is
    // <name>.png, 64 pixels <name>@2x.png and the rest <name>_<size>.png.
    using IconPainter = void (*)(QPainter &, int);
    const std::pair<const char *, IconPainter> icons[] = {
        {"icono1", paintIcono1}, {"icono2", paintIcono2}, {"plantovel", paintPlanIcon}};
    for (const auto &icon : icons) {
        const QString name = QLatin1String(icon.first);
        for (int size : {16, 32, 48, 64, 256}) {
            QString file;
            if (size == 32)
                file = name + QStringLiteral(".png");
            else if (size == 64)
                file = name + QStringLiteral("@2x.png");
            else
                file = QStringLiteral("%1_%2.png").arg(name).arg(size);
            IconPainter paint = icon.second;
            ok &= writePicture(dir.filePath(file), size, size, 1,
                               [paint, size](QPainter &p) { paint(p, size); });
        }
    }
    return ok ? 0 : 1;
}
