// The floor of a --report run: a GUI application object on the offscreen
// platform that writes one A4 page at 300 dpi through QPdfWriter, and nothing
// else. The page holds one line of text, or each line of TEXTS (the text of
// the report itself, as pdftotext gives it), so that it embeds the glyphs the
// report embeds.
//
//   mirtal_bare_pdf OUT.pdf [TEXTS]

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (argc < 2)
        return 2;
    QStringList lines{"Частоты вращения:"};
    if (argc > 2) {
        QFile texts(QString::fromLocal8Bit(argv[2]));
        if (!texts.open(QIODevice::ReadOnly))
            return 2;
        lines = QString::fromUtf8(texts.readAll()).split('\n');
    }
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QPainter painter(&pdf);
    int y = 100;
    for (const QString& line : lines) {
        painter.drawText(100, y, line);
        y += 40;
    }
    return painter.end() ? 0 : 1;
}
