#include "pdf/pdfoutline.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QtGlobal>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tovel {

namespace {

using Handle = QPDFObjectHandle;

struct PageBox
{
    Handle page;
    double left = 0;
    double top = 0; // the page's upper edge in PDF units (origin bottom left)
};

// The moment SOURCE_DATE_EPOCH (seconds since 1970, UTC) names, if it is set
// and valid.
std::optional<QDateTime> sourceDateEpoch()
{
    bool ok = false;
    const qint64 seconds = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok || seconds < 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

QByteArray failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return {};
}

// A destination at the left edge of a page, `fromTop` points below its
// upper edge, keeping the reader's zoom.
Handle destination(const PageBox &box, double fromTop)
{
    Handle dest = Handle::newArray();
    dest.appendItem(box.page);
    dest.appendItem(Handle::newName("/XYZ"));
    dest.appendItem(Handle::newReal(box.left, 2));
    dest.appendItem(Handle::newReal(box.top - fromTop, 2));
    dest.appendItem(Handle::newNull());
    return dest;
}

struct OutlineNode
{
    Handle dict;
    std::vector<int> children; // indices into the node list
    int descendants = 0;
};

int countDescendants(std::vector<OutlineNode> &nodes, int index)
{
    int count = 0;
    for (int child : nodes[index].children)
        count += 1 + countDescendants(nodes, child);
    nodes[index].descendants = count;
    return count;
}

// Links the children of `parent` to it and to each other (/Parent, /Prev,
// /Next, /First, /Last).
void linkChildren(std::vector<OutlineNode> &nodes, int parent)
{
    const std::vector<int> &children = nodes[parent].children;
    if (children.empty())
        return;
    Handle parentDict = nodes[parent].dict;
    parentDict.replaceKey("/First", nodes[children.front()].dict);
    parentDict.replaceKey("/Last", nodes[children.back()].dict);
    for (size_t i = 0; i < children.size(); ++i) {
        Handle child = nodes[children[i]].dict;
        child.replaceKey("/Parent", parentDict);
        if (i > 0)
            child.replaceKey("/Prev", nodes[children[i - 1]].dict);
        if (i + 1 < children.size())
            child.replaceKey("/Next", nodes[children[i + 1]].dict);
        linkChildren(nodes, children[i]);
    }
    // Every line is shown open: the count of a node is all its descendants.
    parentDict.replaceKey("/Count", Handle::newInteger(nodes[parent].descendants));
}

void addOutline(QPDF &pdf, const std::vector<PageBox> &pages, const QList<PdfOutlineEntry> &entries)
{
    std::vector<OutlineNode> nodes;
    Handle root = pdf.makeIndirectObject(Handle::newDictionary());
    root.replaceKey("/Type", Handle::newName("/Outlines"));
    nodes.push_back({root, {}, 0});

    std::vector<int> path{0}; // the open line at each level, root first
    for (const PdfOutlineEntry &entry : entries) {
        const int level = qBound(1, entry.level, int(path.size()));
        path.resize(level);
        Handle dict = pdf.makeIndirectObject(Handle::newDictionary());
        dict.replaceKey("/Title", Handle::newUnicodeString(utf8(entry.title)));
        dict.replaceKey("/Dest", destination(pages[entry.page - 1], entry.top));
        nodes.push_back({dict, {}, 0});
        const int index = int(nodes.size()) - 1;
        nodes[path.back()].children.push_back(index);
        path.push_back(index);
    }
    countDescendants(nodes, 0);
    linkChildren(nodes, 0);

    Handle catalog = pdf.getRoot();
    catalog.replaceKey("/Outlines", root);
    catalog.replaceKey("/PageMode", Handle::newName("/UseOutlines"));
}

void addLinks(QPDF &pdf, const std::vector<PageBox> &pages, const QList<PdfPageLink> &links)
{
    for (const PdfPageLink &link : links) {
        const PageBox &box = pages[link.page - 1];
        const QRectF r = link.rect.normalized();
        Handle rect = Handle::newArray();
        rect.appendItem(Handle::newReal(box.left + r.left(), 2));
        rect.appendItem(Handle::newReal(box.top - r.bottom(), 2));
        rect.appendItem(Handle::newReal(box.left + r.right(), 2));
        rect.appendItem(Handle::newReal(box.top - r.top(), 2));
        Handle border = Handle::newArray();
        for (int i = 0; i < 3; ++i)
            border.appendItem(Handle::newInteger(0));

        Handle annot = pdf.makeIndirectObject(Handle::newDictionary());
        annot.replaceKey("/Type", Handle::newName("/Annot"));
        annot.replaceKey("/Subtype", Handle::newName("/Link"));
        annot.replaceKey("/Rect", rect);
        annot.replaceKey("/Border", border);
        annot.replaceKey("/Dest", destination(pages[link.targetPage - 1], link.targetTop));

        Handle page = box.page;
        Handle annots = page.getKey("/Annots");
        if (!annots.isArray()) {
            annots = Handle::newArray();
            page.replaceKey("/Annots", annots);
        }
        annots.appendItem(annot);
    }
}

// What would make two documents written from the same sources differ: the
// moment of writing (SOURCE_DATE_EPOCH, when set, stands for it, as
// reproducible builds expect) and the subset tags Qt draws for the fonts
// ("QXEAAA+LiberationSerif"), renamed in the order the fonts appear.
void makeReproducible(QPDF &pdf, const std::optional<QDateTime> &moment)
{
    if (moment) {
        Handle trailer = pdf.getTrailer();
        Handle info = trailer.getKey("/Info");
        if (info.isDictionary()) {
            const QString stamp = moment->toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'"));
            info.replaceKey("/CreationDate", Handle::newString(utf8(stamp)));
        }
    }
    // Each subset's tag follows from its embedded font program, whatever
    // order the writer put the fonts in.
    auto tagOf = [](Handle name) -> std::string {
        if (!name.isName())
            return {};
        const std::string text = name.getName(); // "/ABCDEF+Family"
        if (text.size() < 9 || text[7] != '+')
            return {};
        for (std::size_t i = 1; i < 7; ++i) {
            if (text[i] < 'A' || text[i] > 'Z')
                return {};
        }
        return text.substr(1, 6);
    };
    std::map<std::string, std::string> tags;
    const std::vector<Handle> objects = pdf.getAllObjects();
    for (Handle object : objects) {
        if (!object.isDictionary())
            continue;
        const std::string old = tagOf(object.getKey("/FontName"));
        Handle program = object.getKey("/FontFile2");
        if (!program.isStream())
            program = object.getKey("/FontFile");
        if (old.empty() || !program.isStream())
            continue;
        const std::shared_ptr<Buffer> data = program.getRawStreamData();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(data->getBuffer()),
                                    qsizetype(data->getSize())));
        hash.addData(QByteArray::fromStdString(object.getKey("/FontName").getName()).mid(8));
        const QByteArray digest = hash.result();
        std::string tag(6, 'A');
        for (std::size_t i = 0; i < 6; ++i)
            tag[i] = char('A' + quint8(digest[qsizetype(i)]) % 26);
        tags.emplace(old, tag);
    }
    auto retag = [&](Handle dict, const char *key) {
        const std::string old = tagOf(dict.getKey(key));
        const auto found = tags.find(old);
        if (old.empty() || found == tags.end())
            return;
        dict.replaceKey(
            key, Handle::newName("/" + found->second + dict.getKey(key).getName().substr(7)));
    };
    for (Handle object : objects) {
        if (!object.isDictionary())
            continue;
        retag(object, "/BaseFont");
        retag(object, "/FontName");
    }
}

void addInfo(QPDF &pdf, const QList<QPair<QString, QString>> &info)
{
    if (info.isEmpty())
        return;
    Handle trailer = pdf.getTrailer();
    Handle dict = trailer.getKey("/Info");
    if (!dict.isDictionary()) {
        dict = pdf.makeIndirectObject(Handle::newDictionary());
        trailer.replaceKey("/Info", dict);
    }
    for (const auto &[key, value] : info)
        dict.replaceKey("/" + utf8(key), Handle::newUnicodeString(utf8(value)));
}

// Reading links back. Nothing in the file is trusted: every object is
// checked for its type before use and every page reference is looked up
// among the document's own pages.

struct ShownPage
{
    double left = 0;
    double top = 0;
    double height = 0;
    bool rotated = false;
};

struct LinkTarget
{
    int page = 0; // from 0
    double top = 0;
};

std::optional<double> numberAt(Handle array, int index)
{
    if (!array.isArray() || index < 0 || index >= array.getArrayNItems())
        return std::nullopt;
    Handle item = array.getArrayItem(index);
    if (!item.isNumber())
        return std::nullopt;
    const double value = item.getNumericValue();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

class LinkReader
{
public:
    explicit LinkReader(QPDF &pdf) : m_names(pdf)
    {
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            Handle object = page.getObjectHandle();
            ShownPage shown;
            Handle box = page.getCropBox();
            if (box.isRectangle()) {
                const Handle::Rectangle r = box.getArrayAsRectangle();
                shown.left = std::min(r.llx, r.urx);
                shown.top = std::max(r.ury, r.lly);
                shown.height = std::abs(r.ury - r.lly);
            }
            Handle rotate = page.getAttribute("/Rotate", false);
            shown.rotated = rotate.isInteger() && rotate.getIntValue() % 360 != 0;
            m_index.emplace(object.getObjGen(), int(m_pages.size()));
            m_objects.push_back(object);
            m_pages.push_back(shown);
        }
    }

    QList<PdfPageLink> links()
    {
        QList<PdfPageLink> found;
        for (size_t p = 0; p < m_objects.size(); ++p) {
            const ShownPage &shown = m_pages[p];
            if (shown.rotated || shown.height <= 0)
                continue;
            Handle annotations = m_objects[p].getKey("/Annots");
            if (!annotations.isArray())
                continue;
            const int count = annotations.getArrayNItems();
            for (int a = 0; a < count; ++a) {
                Handle annotation = annotations.getArrayItem(a);
                if (!annotation.isDictionary())
                    continue;
                Handle subtype = annotation.getKey("/Subtype");
                if (!subtype.isName() || subtype.getName() != "/Link")
                    continue;
                // One damaged link (a broken name tree, say) costs only itself.
                try {
                    const std::optional<QRectF> rect = rectOf(annotation.getKey("/Rect"), shown);
                    const std::optional<LinkTarget> target = targetOf(annotation);
                    if (rect && target)
                        found.append({int(p) + 1, *rect, target->page + 1, target->top});
                } catch (const std::exception &) {
                }
            }
        }
        return found;
    }

private:
    static std::optional<QRectF> rectOf(Handle rect, const ShownPage &shown)
    {
        if (!rect.isArray() || rect.getArrayNItems() != 4)
            return std::nullopt;
        double v[4];
        for (int i = 0; i < 4; ++i) {
            const std::optional<double> n = numberAt(rect, i);
            if (!n)
                return std::nullopt;
            v[i] = *n;
        }
        // From the page's top-left corner, whichever corners the file gives.
        const QRectF r(
            QPointF(std::min(v[0], v[2]) - shown.left, shown.top - std::max(v[1], v[3])),
            QPointF(std::max(v[0], v[2]) - shown.left, shown.top - std::min(v[1], v[3])));
        if (r.width() <= 0 || r.height() <= 0)
            return std::nullopt;
        return r;
    }

    std::optional<LinkTarget> targetOf(Handle annotation)
    {
        Handle dest = annotation.getKey("/Dest");
        if (dest.isNull()) {
            Handle action = annotation.getKey("/A");
            if (!action.isDictionary())
                return std::nullopt;
            Handle kind = action.getKey("/S");
            if (!kind.isName() || kind.getName() != "/GoTo")
                return std::nullopt;
            dest = action.getKey("/D");
        }
        if (dest.isName() || dest.isString())
            dest = m_names.resolveNamedDest(dest);
        // A named destination may be a dictionary holding the array.
        if (dest.isDictionary())
            dest = dest.getKey("/D");
        if (!dest.isArray() || dest.getArrayNItems() < 2)
            return std::nullopt;

        Handle pageRef = dest.getArrayItem(0);
        int page = -1;
        if (pageRef.isIndirect()) {
            const auto found = m_index.find(pageRef.getObjGen());
            if (found != m_index.end())
                page = found->second;
        } else if (pageRef.isInteger()) {
            // Some writers give the page's number from 0 instead.
            const long long number = pageRef.getIntValue();
            if (number >= 0 && number < (long long)(m_pages.size()))
                page = int(number);
        }
        if (page < 0)
            return std::nullopt;

        Handle view = dest.getArrayItem(1);
        if (!view.isName())
            return std::nullopt;
        const std::string fit = view.getName();
        std::optional<double> y;
        if (fit == "/XYZ")
            y = numberAt(dest, 3);
        else if (fit == "/FitH" || fit == "/FitBH")
            y = numberAt(dest, 2);
        else if (fit == "/FitR")
            y = numberAt(dest, 5);
        const ShownPage &shown = m_pages[size_t(page)];
        double top = 0;
        if (y && !shown.rotated) {
            const double fromTop = shown.top - *y;
            if (fromTop > 0 && fromTop < shown.height)
                top = fromTop;
        }
        return LinkTarget{page, top};
    }

    QPDFOutlineDocumentHelper m_names;
    std::vector<Handle> m_objects;
    std::vector<ShownPage> m_pages;
    std::map<QPDFObjGen, int> m_index;
};

} // namespace

QByteArray addPdfNavigation(const QByteArray &bytes, const PdfNavigation &navigation,
                            QString *error)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document", bytes.constData(), size_t(bytes.size()));

        std::vector<PageBox> pages;
        for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            const QPDFObjectHandle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
            pages.push_back({page.getObjectHandle(), box.llx, box.ury});
        }
        const int pageCount = int(pages.size());
        const auto outside = [pageCount](int page) { return page < 1 || page > pageCount; };
        for (const PdfOutlineEntry &entry : navigation.outline) {
            if (outside(entry.page))
                return failed(error, QStringLiteral("El índice \"%1\" remite a la página %2 y "
                                                    "el documento tiene %3.")
                                         .arg(entry.title)
                                         .arg(entry.page)
                                         .arg(pageCount));
        }
        for (const PdfPageLink &link : navigation.links) {
            if (outside(link.page) || outside(link.targetPage))
                return failed(error, QStringLiteral("Un enlace de la página %1 a la %2 no cabe "
                                                    "en un documento de %3 páginas.")
                                         .arg(link.page)
                                         .arg(link.targetPage)
                                         .arg(pageCount));
        }

        if (!navigation.outline.isEmpty())
            addOutline(pdf, pages, navigation.outline);
        addLinks(pdf, pages, navigation.links);
        addInfo(pdf, navigation.info);
        // Spanish, for screen readers and for the reader's hyphenation.
        pdf.getRoot().replaceKey("/Lang", Handle::newUnicodeString("es"));
        makeReproducible(pdf, sourceDateEpoch());

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // The same document written twice gives the same bytes.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()),
                          qsizetype(out->getSize()));
    } catch (const std::exception &e) {
        return failed(error, QStringLiteral("El documento PDF no se pudo leer: %1")
                                 .arg(QString::fromLocal8Bit(e.what())));
    }
}

QList<PdfPageLink> readPdfLinks(const QByteArray &bytes, QString *error)
{
    if (error)
        error->clear();
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document", bytes.constData(), size_t(bytes.size()));
        return LinkReader(pdf).links();
    } catch (const std::exception &e) {
        if (error) {
            *error = QStringLiteral("El documento PDF no se pudo leer: %1")
                         .arg(QString::fromLocal8Bit(e.what()));
        }
        return {};
    }
}

} // namespace tovel
