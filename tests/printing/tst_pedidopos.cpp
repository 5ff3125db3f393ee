// The counter's order ticket: the receipt variants and the dot-matrix form as drawn, and the entry that
// reads the order's lines and picks the printer.
#include "base/ini.h"
#include "base/globales.h"
#include "platform/printercontrol.h"
#include "print/capture.h"
#include "print/directform.h"
#include "print/recorder.h"
#include "print/targets.h"
#include "print/ticket.h"
#include "printing/pedidopos.h"
#include "support/messagerecorder.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace PedidoPOS;

namespace {

// The quantity is parsed from text to keep 1.5 an exact decimal, and it must be a valid number
// because the result is used unchecked. The warehouse code and name end in blanks on purpose: the
// ticket has to print "01 - BODEGA CENTRAL" without them.
Linea linea(const char* cantidad, const char* codigo)
{
    return {*base::Decimal::leer(QString::fromLatin1(cantidad)), QString::fromLatin1(codigo), QStringLiteral("TORNILLO"),
            QStringLiteral("CAJA 12"), QStringLiteral("L-7"), QStringLiteral("01 "), QStringLiteral("BODEGA CENTRAL "),
            QStringLiteral("ACME")};
}

Pedido pedido()
{
    Pedido p;
    p.serie = QStringLiteral("PV1");
    p.numero = 57;
    p.idCliente = QStringLiteral("00001");
    p.cliente = QStringLiteral("JUAN PEREZ");
    p.direccion = QStringLiteral("CIUDAD");
    p.nit = QStringLiteral("CF");
    p.fecha = QStringLiteral("17/12/2026");
    p.hora = QStringLiteral("10:15");
    p.idVendedor = QStringLiteral("001");
    p.vendedor = QStringLiteral("ANA");
    p.formaPago = QStringLiteral("EFECTIVO");
    // The line count is a text of the order itself, not taken from the lines passed beside it. The
    // dot-matrix form prints it as "TOTAL LINEAS: 2".
    p.lineas = QStringLiteral("2");
    return p;
}

// A fixed clock, different from the order's own 10:15, so the stamp in the footer can be
// recognised as the time of printing.
const Contexto kContexto{QStringLiteral("DISTRIBUIDORA DE PRUEBA"), QStringLiteral("ventas1"),
                         QDateTime(QDate(2026, 12, 17), QTime(15, 4, 5))};

// A receipt drawn on a recorder; the ticket keeps it alive.
struct Recibo {
    std::unique_ptr<print::Ticket> ticket;
    print::Recorder* r = nullptr;
    print::Recorder* operator->() const { return r; }
};

Recibo recibo(Variante v, const Pedido& p, const std::vector<Linea>& lineas)
{
    auto surface = std::make_unique<print::Recorder>();
    Recibo rec;
    // The pointer is taken before the surface is moved into the ticket. The recorder stays at the
    // same address, so it remains usable for as long as the ticket lives.
    rec.r = surface.get();
    rec.ticket = std::make_unique<print::Ticket>(std::move(surface));
    ImprimirRecibo(*rec.ticket, v, p, kContexto, lineas);
    return rec;
}

// The printed document as a picture and a PDF, for a look (MV_SCREENSHOT_DIR; pdftoppm turns the PDF
// into pages).
void guardar(const print::Recorder& r, const QString& nombre)
{
    const QString carpeta = qEnvironmentVariable("MV_SCREENSHOT_DIR");
    if (carpeta.isEmpty()) return;
    QDir().mkpath(carpeta);
    // The page is cut to what was drawn plus a margin of 300, but is never shorter than 1440: a
    // bottom of 2000 gives 2300, and one of 900 gives 1440.
    const QSizeF pagina(r.pageSize().width(), std::max(r.bottom() + 300, 1440.0));
    print::ImageSurface imagen(pagina, 150);
    r.replay(imagen);
    imagen.finish();
    imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    print::PdfSurface pdf(QDir(carpeta).filePath(nombre + QStringLiteral(".pdf")), imagen.pageSize(), nombre);
    r.replay(pdf);
    pdf.finish();
}

}  // namespace

class tst_pedidopos : public QObject {
    Q_OBJECT
    testsupport::MessageRecorder messages;
    QTemporaryDir carpeta;

private slots:
    void initTestCase()
    {
        Sesion::gRutaIni = carpeta.filePath(QStringLiteral("Vexa.ini"));
        // Two invented printers, one of them the name that the counter test writes in the ini.
        PrinterControl::FijarFuenteImpresoras([] { return QStringList{"LASER", "TICKET POS"}; });
    }

    void theCompanyTicket()
    {
        const auto r = recibo(Variante::A, pedido(), {linea("1.5", "A100"), linea("2", "B7")});
        const QStringList t = r->textLines();
        const auto titulo = r->findText(QStringLiteral("Pedido: PV1-57"));
        QVERIFY(titulo);
        QCOMPARE(titulo->font.family(), QStringLiteral("FontA22[255]"));
        QCOMPARE(t.at(0), QStringLiteral("Pedido: PV1-57"));
        QCOMPARE(t.at(2), QStringLiteral("DISTRIBUIDORA DE PRUEBA"));
        // The quantity takes three places and a blank before the code, so "1.5 A100" and "2   B7"
        // line up their codes.
        QVERIFY(t.contains(QStringLiteral("1.5 A100")));
        QVERIFY(t.contains(QStringLiteral("2   B7")));
        QVERIFY(t.contains(QStringLiteral("    01 - BODEGA CENTRAL")));
        QVERIFY(r->findText(QStringLiteral("    CAJA 12"))->font.bold());
        QVERIFY(!r->findText(QStringLiteral("    LOTE: L-7"))->font.bold());
        // The total adds quantities, not lines: 1.5 + 2 = 3.5.
        QCOMPARE(r->findText(QStringLiteral("Total Articulos 3.5"))->font.family(), QStringLiteral("FontA22[255]"));
        QVERIFY(t.contains(QStringLiteral("FORMA DE PAGO: EFECTIVO")));
        QVERIFY(t.contains(QStringLiteral("Le Atendio: ANA")));
        // The second half accepts the date in another wording, as long as exactly one line carries
        // the user after four blanks.
        QVERIFY(t.contains(QStringLiteral("17-dic-2026 15:04:05    (ventas1)")) || t.filter(QStringLiteral("    (ventas1)")).size() == 1);
        QCOMPARE(t.last(), QString());
        QCOMPARE(t.at(t.size() - 2), QStringLiteral("NO SE ACEPTAN CAMBIOS, RECLAMOS NI DEVOLUCIONES"));
    }

    void theOtherReceipts()
    {
        // No lines: the heading and footer, a total of 0.
        const auto c = recibo(Variante::C, pedido(), {});
        QStringList t = c->textLines();
        QVERIFY(t.contains(QStringLiteral("Total Articulos 0")));
        QVERIFY(!t.filter(QStringLiteral("FORMA DE PAGO")).size());
        QVERIFY(!t.contains(QStringLiteral("DISTRIBUIDORA DE PRUEBA")));
        // The lines around the clerk's name are both blank but not equal: a single space before it
        // and an empty text after it.
        const int atendio = int(t.indexOf(QStringLiteral("Le Atendio: ANA")));
        QCOMPARE(t.at(atendio - 1), QStringLiteral(" "));
        QCOMPARE(t.at(atendio + 1), QString());
        // This variant puts the order's number in the seventh line, where the company ticket opens
        // with it.
        QCOMPARE(t.at(6), QStringLiteral("Pedido: PV1-57"));

        Pedido p = pedido();
        p.numero = 1234;
        QCOMPARE(TextoBarras(1234), QStringLiteral("*1234*"));
        for (Variante v : {Variante::D, Variante::E}) {
            const auto r = recibo(v, p, {linea("2", "A1"), linea("3", "A2")});
            // The barcode is drawn as rectangles, one per bar, so counting them shows that it was
            // drawn and not written as text.
            int barras = 0;
            for (const auto& it : r->items()) barras += it.kind == print::Recorder::Kind::Rect ? 1 : 0;
            QVERIFY(barras > 20);
            QVERIFY(r->textLines().contains(QStringLiteral("Total Articulos 5")));
            // D and E are checked alike except for the company's name, which belongs on E alone.
            QCOMPARE(r->textLines().contains(QStringLiteral("DISTRIBUIDORA DE PRUEBA")), v == Variante::E);
        }
    }

    void theDotMatrixFormMovesByItsOffsets()
    {
        // Prints the same order with a given horizontal offset and returns the position and
        // wording of each text. The offset is set before the form is opened, and the recorder is
        // read before finish(), while the form still holds it.
        auto posiciones = [](double px) {
            print::DirectForm f;
            auto surface = std::make_unique<print::Recorder>();
            print::Recorder* r = surface.get();
            f.FX = px;
            f.open(std::move(surface));
            ImprimirMatricial(f, pedido(), kContexto, {linea("1.5", "A100"), linea("2", "B7")});
            QList<QPointF> v;
            QStringList textos;
            for (const auto& it : r->texts()) {
                // Empty texts are skipped in both lists, so position i always belongs to text i.
                if (it.text.isEmpty()) continue;
                v << it.pos;
                textos << it.text;
            }
            f.finish();
            return std::make_pair(v, textos);
        };
        const auto [sin, textos] = posiciones(0);
        const auto [con, textos2] = posiciones(0.5);
        QCOMPARE(sin.size(), con.size());
        // The offset is in centimetres and positions are in 1440ths of an inch: 0.5 / 2.54 x 1440
        // is about 283.5. Each text must move by that much, within half a unit.
        for (int i = 0; i < sin.size(); ++i) QVERIFY(qAbs(con[i].x() - sin[i].x() - 0.5 / 2.54 * 1440) < 0.5);
        QVERIFY(textos.contains(QStringLiteral("TOTAL LINEAS: 2    TOTAL ARTICULOS: 3.5")));
        QVERIFY(textos.contains(QStringLiteral("A100   TORNILLO CAJA 12 ACME")));
    }

    void theCounterPrintsTheOrderOnItsPrinter()
    {
        testsupport::freshDatabase();
        testsupport::entrar(QStringLiteral("ventas1"));
        // The name is stored with blanks at both ends; the check on the current printer shows that
        // they are dropped before the printer is chosen.
        Funciones::EscribirIni(Sesion::gRutaIni, QStringLiteral("POS"), QStringLiteral("PRNPEDIDOS"), QStringLiteral(" TICKET POS "));
        Pedido p = pedido();
        p.serie = QStringLiteral("PA");
        // Only the order's heading comes from pedido(). Its lines are read from the database under
        // PA-3, hence a total of 11 instead of 3.5.
        p.numero = 3;
        Sesion::gNomCorp = kContexto.empresa;
        print::JobCapture captura;
        // Format 2 means a different ticket at each counter: the standard one prints the company
        // ticket here, and the advanced one prints a barcode receipt in the loop below.
        QVERIFY(ImprimirPedidoFormato(2, false, p));
        QCOMPARE(PrinterControl::ImpresoraActual(), QStringLiteral("TICKET POS"));
        QCOMPARE(captura.count(), 1);
        QVERIFY(captura.last().textLines().contains(QStringLiteral("Total Articulos 11")));
        guardar(captura.last(), QStringLiteral("pedido_pos_A"));
        // The advanced counter's barcode receipts and the standard counter's dot-matrix form.
        for (const auto& [formato, avanzado, nombre] : {std::tuple{2, true, "pedido_pos_D"}, std::tuple{3, true, "pedido_pos_E"},
                                                       std::tuple{1, false, "pedido_pos_matricial"}}) {
            QVERIFY(ImprimirPedidoFormato(formato, avanzado, p));
            const print::Recorder& r = captura.last();
            // Nothing runs off the paper's printable width, and no line is printed over the barcode.
            double barras = 0;
            for (const auto& it : r.items()) {
                QVERIFY2(it.box.right() <= r.pageSize().width() + 1, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(nombre), it.text)));
                if (it.kind == print::Recorder::Kind::Rect) barras = std::max(barras, it.box.bottom());
            }
            // Format 1 is the dot-matrix form, which is left out of the barcode check.
            if (formato != 1) {
                const auto pedidoLinea = r.findText(QStringLiteral("Pedido: PA-3"));
                QVERIFY(pedidoLinea);
                QVERIFY2(pedidoLinea->pos.y() >= barras, nombre);
            }
            guardar(r, QLatin1String(nombre));
        }
        // One ticket from the first call and three from the loop.
        QCOMPARE(captura.count(), 4);
        // A format the counter has no ticket for prints nothing.
        QVERIFY(!ImprimirPedidoFormato(9, true, p));
        QCOMPARE(captura.count(), 4);
        // An unknown format is reported by the false result alone, with no message box and no
        // further job.
        QVERIFY(messages.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_pedidopos)
#include "tst_pedidopos.moc"
