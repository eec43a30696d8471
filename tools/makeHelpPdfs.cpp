// Renders the printable help sheets: every "<name>.html" of the source folder
// (a small HTML subset, UTF-8) becomes "<name>.PDF", an A4 PDF with its
// fonts embedded, in the output folder. Each file is written beside its
// target and renamed over it, so a failed run leaves the earlier sheets.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cstdio>

namespace {

bool renderSheet(const QString& source, const QString& target) {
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
        writer.setCreator("Jux! Durizi");
        QTextDocument document;
        // Laid out on the writer itself, at its page: the sheet fills the
        // printable width of A4 and its points are the paper's points.
        document.documentLayout()->setPaintDevice(&writer);
        document.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        QFont font("DejaVu Sans");
        font.setPointSizeF(12);
        document.setDefaultFont(font);
        document.setHtml(html);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        document.print(&writer);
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeHelpPdfs <source folder> <output folder>\n");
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
