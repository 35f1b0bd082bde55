#include "report/core/pagefile.h"

#include "app/core/outputfile.h"

#include <QDataStream>
#include <QFile>

#include <cmath>

namespace tovel {

namespace {

constexpr quint32 pageFileMagic = 0x54565047; // "TVPG"
constexpr quint16 pageFileVersion = 2;
constexpr quint32 maxOpsPerPage = 1000000; // a guard against a damaged count

} // namespace

int previewRunStamp(const QTime &time)
{
    return static_cast<int>(std::lround(time.msecsSinceStartOfDay() / 10.0));
}

QString previewPageFileName(int runStamp, int pageNumber)
{
    return QStringLiteral("%1_hmg_print_preview_%2.Emf")
        .arg(runStamp, 8, 10, QLatin1Char('0'))
        .arg(pageNumber, 4, 10, QLatin1Char('0'));
}

bool writePageFile(const QString &path, const ReportPage &page, QString *error)
{
    // Read back by this run only: no need to wait for the disk.
    OutputFile file(path, OutputFile::Sync::Scratch);
    if (!file.open()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QDataStream out(file.device());
    out.setVersion(QDataStream::Qt_6_0);
    out << pageFileMagic << pageFileVersion << static_cast<quint32>(page.ops.size());
    for (const DrawOp &op : page.ops) {
        out << static_cast<quint8>(op.kind) << op.row << op.column << op.row2 << op.column2
            << op.lineWidth << op.text << op.font << static_cast<qint32>(op.pointSize) << op.bold
            << op.italic << op.underline << static_cast<quint8>(op.colour.red)
            << static_cast<quint8>(op.colour.green) << static_cast<quint8>(op.colour.blue);
    }
    // A failed write shows in commit(), with its reason.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<ReportPage> readPageFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint16 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != pageFileMagic || version != pageFileVersion
        || count > maxOpsPerPage)
        return std::nullopt;
    ReportPage page;
    page.ops.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        DrawOp op;
        quint8 kind = 0;
        qint32 size = 0;
        quint8 red = 0;
        quint8 green = 0;
        quint8 blue = 0;
        in >> kind >> op.row >> op.column >> op.row2 >> op.column2 >> op.lineWidth >> op.text
            >> op.font >> size >> op.bold >> op.italic >> op.underline >> red >> green >> blue;
        if (in.status() != QDataStream::Ok || kind > static_cast<quint8>(DrawOp::Kind::Hatch))
            return std::nullopt;
        op.kind = static_cast<DrawOp::Kind>(kind);
        op.pointSize = size;
        op.colour = Rgb{red, green, blue};
        page.ops.push_back(std::move(op));
    }
    return page;
}

} // namespace tovel
