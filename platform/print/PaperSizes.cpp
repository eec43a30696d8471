/*
 * Converts paper both ways between the setup's whole points and Qt's page sizes, carrying whatever
 * matches no standard size as a custom one.
 */
#include "platform/print/PaperSizes_p.h"

#include <QSize>
#include <QSizeF>
#include <QString>

#include <algorithm>

namespace plat::detail {

QPageSize pageSizeOf(const PrinterSetup::Paper& given) {
    const PrinterSetup::Paper& paper = given.valid() ? given : PrinterSetup::Paper::A4;
    const QSize points(paper.width, paper.height);
    // Only an exact match counts: a paper one point off a standard size stays a size of its own
    // and keeps its measures.
    const QPageSize::PageSizeId id = QPageSize::id(points, QPageSize::Point, QPageSize::ExactMatch);
    if (id != QPageSize::Custom) return QPageSize(id);
    return QPageSize(QSizeF(points), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

PrinterSetup::Paper paperOf(const QPageSize& given) {
    // The dialog may hand a standard paper back as a custom size of its
    // landscape measures: it is that standard paper.
    QPageSize size = given;
    if (size.id() == QPageSize::Custom) {
        // The fuzzy match only proposes a standard size; the tests below take it when its points
        // agree exactly, turned or as they are. So 842 x 595 finds A4, 595 x 842, and comes out as
        // upright A4, while a merely close size stays custom.
        const QPageSize::PageSizeId id =
            QPageSize::id(size.sizePoints(), QPageSize::Point, QPageSize::FuzzyOrientationMatch);
        if (id != QPageSize::Custom && QPageSize(id).sizePoints() == size.sizePoints().transposed())
            size = QPageSize(id);
        else if (id != QPageSize::Custom && QPageSize(id).sizePoints() == size.sizePoints())
            size = QPageSize(id);
    }
    PrinterSetup::Paper paper;
    const QSize points = size.sizePoints();
    paper.width = std::clamp(points.width(), 1, PrinterSetup::Paper::kMaxPoints);
    paper.height = std::clamp(points.height(), 1, PrinterSetup::Paper::kMaxPoints);
    paper.name = size.id() == QPageSize::Custom ? "Custom" : size.key().toStdString();
    if (!paper.valid()) paper.name = "Custom";
    return paper;
}

}  // namespace plat::detail
