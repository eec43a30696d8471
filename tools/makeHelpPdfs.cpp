// Renders the printable help sheets: every "<name>.html" of the source folder
// (a small HTML subset, UTF-8) becomes "<name>.PDF", an A4 PDF with its
// fonts embedded, in the output folder. Each file is written beside its
// target and renamed over it, so a failed run leaves the earlier sheets.
//
// With --guide it renders one document, the user's guide, into the PDF
// named: its <img src="name.svg"> are the program's own pictures, looked for
// in the picture folders given, drawn sharp at the printer's resolution.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QStringList>
#include <QUrl>

#include <cstdio>

namespace {

// The text document whose pictures are the program's SVG files, drawn at
// four times their size so that they print sharp; a picture not found
// stops the run (missing is reported, the guide is not written).
class PictureDocument : public QTextDocument {
public:
    explicit PictureDocument(QStringList folders) : folders_(std::move(folders)) {}
    bool missing = false;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource) return QTextDocument::loadResource(type, name);
        const QString file = name.toString(QUrl::PreferLocalFile);
        for (const QString& folder : folders_) {
            const QString path = QDir(folder).filePath(file);
            if (!QFileInfo::exists(path)) continue;
            if (!path.endsWith(".svg", Qt::CaseInsensitive)) return QImage(path);
            QSvgRenderer svg(path);
            if (!svg.isValid()) break;
            QImage image(svg.defaultSize() * 4, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            return image;
        }
        std::fprintf(stderr, "makeHelpPdfs: no picture %s\n", qPrintable(file));
        missing = true;
        return QImage();
    }

private:
    QStringList folders_;
};

// Keeps every paragraph and every table on one page: one that would cross a
// page's end starts the next page instead (each entry of the guide's zone
// list is a table of its own). A paragraph split over two pages would also
// be drawn again, hidden, in the next page's top margin (the text layout
// draws one line above the band it is asked for), where a search, a copy or
// a screen reader would meet its last line twice. A paragraph taller than a
// page is left to break.
void keepBlocksWhole(QTextDocument& document) {
    const qreal page = document.pageSize().height();
    auto crosses = [page](const QRectF& box) {
        return box.height() < page && int(box.top() / page) != int((box.bottom() - 1) / page);
    };
    // Each pass moves the first paragraph or table that crosses a page's
    // end; the ones after it are measured again once it has moved.
    for (int pass = 0; pass < 256; ++pass) {
        // The layout works lazily, as far as it is asked; counting the pages
        // lays the whole document out (again, after a move).
        document.pageCount();
        bool moved = false;
        for (auto it = document.rootFrame()->begin(); !it.atEnd() && !moved; ++it) {
            if (QTextFrame* frame = it.currentFrame()) {
                auto* table = qobject_cast<QTextTable*>(frame);
                if (!table || !crosses(document.documentLayout()->frameBoundingRect(table))) continue;
                QTextTableFormat format = table->format();
                if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                table->setFormat(format);
                moved = true;
            } else {
                const QTextBlock block = it.currentBlock();
                if (!crosses(document.documentLayout()->blockBoundingRect(block))) continue;
                QTextBlockFormat format = block.blockFormat();
                if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
                format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(block).setBlockFormat(format);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

// The program named as the PDF's creator: the one a source names in its
// <meta name="creator" content="..."> (each edition's guide names its own),
// else the French edition, whose sheets these are.
QString creatorOf(const QString& html) {
    static const QRegularExpression meta(R"(<meta\s+name=["']creator["']\s+content=["']([^"']+)["'])",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = meta.match(html);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("Jux! Durizi");
}

bool renderSheet(const QString& source, const QString& target, const QStringList& pictureFolders = {}) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makeHelpPdfs: cannot read %s\n", qPrintable(source));
        return false;
    }
    const QString html = QString::fromUtf8(in.readAll());
    const QString temp = target + ".tmp";
    {
        QPdfWriter writer(temp);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setCreator(creatorOf(html));
        PictureDocument document(pictureFolders);
        // Laid out on the writer itself, at its page: the sheet fills the
        // printable width of A4 and its points are the paper's points.
        document.documentLayout()->setPaintDevice(&writer);
        document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        QFont font("DejaVu Sans");
        font.setPointSizeF(12);
        document.setDefaultFont(font);
        document.setHtml(html);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        keepBlocksWhole(document);
        document.print(&writer);
        if (document.missing) {
            QFile::remove(temp);
            return false;
        }
    }
    QFile::remove(target);
    if (!QFile::rename(temp, target)) {
        std::fprintf(stderr, "makeHelpPdfs: cannot write %s\n", qPrintable(target));
        QFile::remove(temp);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc >= 4 && QString::fromLocal8Bit(argv[1]) == "--guide") {
        QStringList folders;
        for (int i = 4; i < argc; ++i) folders << QString::fromLocal8Bit(argv[i]);
        const QString target = QString::fromLocal8Bit(argv[3]);
        const QFileInfo out(target);
        if (!out.absoluteDir().exists() && !QDir().mkpath(out.absolutePath())) return 1;
        if (!renderSheet(QString::fromLocal8Bit(argv[2]), target, folders)) return 1;
        std::printf("makeHelpPdfs: the guide %s\n", argv[3]);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: makeHelpPdfs <source folder> <output folder>\n"
                     "       makeHelpPdfs --guide <source.html> <output.pdf> <picture folder>...\n");
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.exists() && !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "makeHelpPdfs: cannot make %s\n", argv[2]);
        return 1;
    }
    int made = 0;
    for (const QFileInfo& f : sources.entryInfoList({"*.html"}, QDir::Files, QDir::Name)) {
        if (!renderSheet(f.filePath(), output.filePath(f.completeBaseName() + ".PDF"))) return 1;
        ++made;
    }
    std::printf("makeHelpPdfs: %d sheets in %s\n", made, argv[2]);
    return made > 0 ? 0 : 1;
}
