// The floor of a --report run: a GUI application object on the offscreen
// platform that writes one A4 page at 300 dpi with one line of text through
// QPdfWriter, and nothing else.

#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (argc < 2)
        return 2;
    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QPainter painter(&pdf);
    painter.drawText(100, 100, "Частоты вращения:");
    return painter.end() ? 0 : 1;
}
