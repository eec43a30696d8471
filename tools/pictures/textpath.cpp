// Prints the outline of a text as an SVG path, so that the picture sources
// can carry letters as plain shapes. Used only by drawPictures.py.
// Usage: textpath <family> <pixel size> <weight 400|700> <italic 0|1> <text>
// Output: line 1 the advance width, line 2 the path data (origin on the
// baseline, at the left of the first letter).
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: textpath family size weight italic text\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QFont font(QString::fromUtf8(argv[1]));
    font.setPixelSize(std::atoi(argv[2]));
    font.setWeight(static_cast<QFont::Weight>(std::atoi(argv[3])));
    font.setItalic(std::atoi(argv[4]) != 0);
    font.setKerning(true);
    const QString text = QString::fromUtf8(argv[5]);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    std::printf("%.2f\n", QFontMetricsF(font).horizontalAdvance(text));
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += QString("M%1 %2").arg(e.x, 0, 'f', 2).arg(e.y, 0, 'f', 2);
        } else if (e.isLineTo()) {
            d += QString("L%1 %2").arg(e.x, 0, 'f', 2).arg(e.y, 0, 'f', 2);
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element p = path.elementAt(i + 2);
            d += QString("C%1 %2 %3 %4 %5 %6")
                     .arg(e.x, 0, 'f', 2).arg(e.y, 0, 'f', 2)
                     .arg(c2.x, 0, 'f', 2).arg(c2.y, 0, 'f', 2)
                     .arg(p.x, 0, 'f', 2).arg(p.y, 0, 'f', 2);
            i += 2;
        }
    }
    std::printf("%s\n", d.toUtf8().constData());
    return 0;
}
