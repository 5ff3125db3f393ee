/*
 * Turns a finished counter order into paper. ImprimirPedidoFormato picks the form from the format
 * code and the counter type, selects the printer, reads the order's lines and the server's time,
 * and opens either a Ticket or a DirectForm. The drawing is left to ImprimirRecibo and
 * ImprimirMatricial, which read neither the database nor the settings and take their data from the
 * arguments. Both get their total from TotalArticulos, so the two forms agree on it.
 */
#include "printing/pedidopos.h"

#include "base/ini.h"
#include "base/globales.h"
#include "base/texto.h"
#include "db/statement.h"
#include "platform/printercontrol.h"
#include "print/codes.h"
#include "print/directform.h"
#include "print/format.h"
#include "print/ticket.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

namespace PedidoPOS {

namespace {

const QString kFontA22 = QStringLiteral("FontA22[255]");
const QString kFontA11 = QStringLiteral("FontA11[255]");
const QString kFontB11 = QStringLiteral("FontB11[255]");
const QString kGuiones = QString(13, QLatin1Char('-'));

// How the receipt variants differ: the rest of the ticket is the same.
struct Forma {
    bool empresa;    // the company name heads the ticket
    bool dibujo;     // the window's heading picture
    bool barras;     // the order number as a Code 39 barcode
    bool pago;       // the payment line (only the company-name ticket without barcode)
};

Forma forma(Variante v)
{
    // The values follow the field order of Forma: empresa, dibujo, barras, pago. D, for example,
    // is picture and barcode without company name or payment line.
    switch (v) {
    case Variante::A: return {true, false, false, true};
    case Variante::B: return {false, true, false, false};
    case Variante::C: return {false, false, false, false};
    case Variante::D: return {false, true, true, false};
    case Variante::E: return {true, false, true, false};
    }
    // Reached only by a value outside the enumeration; with every flag false it prints like C.
    return {};
}

// A quantity as a plain number: "11.0000" from the database prints 11, "1.50" prints 1.5.
QString numeroPlano(const base::Decimal& d)
{
    QString t = d.texto();
    // Zeros are cut only behind a decimal point; without this test "100" would shrink to "1". Once
    // the zeros are gone a bare point may be left, as in "11.", and it goes too.
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t;
}

QString lineaPedido(const Pedido& p)
{
    return QStringLiteral("Pedido: ") + p.serie + QLatin1Char('-') + QString::number(p.numero);
}

// A quantity wider than its 4-character field is printed whole, followed by one blank.
QString cantidadYCodigo(const Linea& l)
{
    const QString cantidad = numeroPlano(l.cantidad);
    // Exactly four characters also take the second branch: "1250" becomes "1250 ", so the quantity
    // does not run into the article code.
    const QString campo = cantidad.size() < 4 ? Funciones::Rellenar(cantidad, 4, QStringLiteral("D")) : cantidad + QLatin1Char(' ');
    return campo + l.idArticulo.trimmed();
}

void barras(print::Ticket& t, qint32 numero)
{
    // "Free 3 of 9" at 36 points: one line that high, the symbol as wide as the font would draw it.
    t.setFontSize(36);
    const QString texto = TextoBarras(numero);
    // The height is 36 points at 20 units each, 720 units. Order 1234 gives the text *1234*, six
    // characters, so the box is 6 x 720 x 0.55 = 2376 units wide.
    const double alto = 36 * 20;
    const QRectF caja(0, t.y(), texto.size() * alto * 0.55, alto);
    print::drawCode39(t.surface(), caja, texto);
    t.print(QString());
    // A device font's line is shorter than the symbol: the next line starts below the bars.
    while (t.y() < caja.bottom()) t.print(QString());
}

}  // namespace

QString TotalArticulos(const std::vector<Linea>& lineas)
{
    base::Decimal total;
    // Adds in decimal, not floating point, and strips the zeros only from the final sum: 1.50 and
    // 2.50 give 4.
    for (const Linea& l : lineas) total += l.cantidad;
    return numeroPlano(total);
}

QString TextoBarras(qint32 numero)
{
    return QLatin1Char('*') + QString::number(numero) + QLatin1Char('*');
}

void ImprimirRecibo(print::Ticket& t, Variante v, const Pedido& p, const Contexto& c, const std::vector<Linea>& lineas)
{
    const Forma f = forma(v);
    if (f.dibujo && !p.encabezado.isNull()) t.surface().drawImage(QRectF(0, 0, 4000, 1000), p.encabezado);
    // A is laid out on its own: the order number comes first and the company name below it in the
    // smaller font. Its empresa flag is therefore not consulted here; in the other branch that
    // flag only acts for E.
    if (v == Variante::A) {
        t.setFont(kFontA22);
        t.print(lineaPedido(p));
        t.blank();
        t.setFont(kFontB11);
        t.print(c.empresa);
        t.blank();
    } else {
        // No font has been set yet at this point, so E's company name comes out in the font the
        // ticket was opened with.
        if (f.empresa) t.print(c.empresa);
        if (f.barras) {
            t.setFont(kFontA22);
            for (int i = 0; i < 4; ++i) t.blank();
            barras(t, p.numero);
            // barras leaves the size at 36 points, so the font is chosen again before more text
            // follows.
            t.setFont(kFontA22);
            t.blank();
        } else {
            t.setFont(kFontA11);
            // C gets these six blank lines as well, although it has no picture to leave room for.
            for (int i = 0; i < 6; ++i) t.blank();
            t.setFont(kFontA22);
        }
        t.print(lineaPedido(p));
        t.setFont(kFontA11);
        t.blank();
    }
    t.setFont(kFontA11);
    t.print(QStringLiteral("CLIENTE:"));
    t.print(p.cliente);
    t.blank();
    t.blank();
    t.print(QStringLiteral("Cantidad"));
    t.setFont(kFontB11);
    t.blank();
    for (const Linea& l : lineas) {
        t.print(kGuiones);
        t.blank();
        t.print(cantidadYCodigo(l));
        t.blank();
        t.print(QStringLiteral("    ") + l.articulo);
        t.blank();
        t.setBold(true);
        t.print(QStringLiteral("    ") + l.presentacion);
        // Bold covers the presentation alone; it has to be switched off here or the lot and
        // warehouse lines would be bold too.
        t.setBold(false);
        t.blank();
        t.print(QStringLiteral("    LOTE: ") + l.lote);
        t.blank();
        t.print(QStringLiteral("    ") + l.idBodega.trimmed() + QStringLiteral(" - ") + l.bodega.trimmed());
        t.blank();
    }
    t.print(kGuiones);
    t.blank();
    t.blank();
    t.setFont(kFontA22);
    // This is the sum of the quantities, not the number of lines: two lines of 3 and 4 print 7.
    t.print(QStringLiteral("Total Articulos ") + TotalArticulos(lineas));
    t.blank();
    t.setFont(kFontB11);
    if (f.pago) {
        t.blank();
        t.print(QStringLiteral("FORMA DE PAGO: ") + p.formaPago);
        t.blank();
        t.blank();
    }
    t.print(QStringLiteral("Le Atendio: ") + p.vendedor);
    t.print(f.pago ? QStringLiteral(" ") : QString());
    t.print(print::format(c.ahora, QStringLiteral("dd-MMM-yyyy HH:MM:SS")) + QStringLiteral("    (") + c.usuario + QLatin1Char(')'));
    t.blank();
    t.print(QStringLiteral("REVISE SU MERCADERIA ANTES DE RETIRARSE"));
    t.print(QString());
    t.print(QStringLiteral("NO SE ACEPTAN CAMBIOS, RECLAMOS NI DEVOLUCIONES"));
    t.print(QString());
}

void ImprimirMatricial(print::DirectForm& f, const Pedido& p, const Contexto& c, const std::vector<Linea>& lineas)
{
    const QString raya(157, QLatin1Char('-'));
    f.setFont(QStringLiteral("Draft 6cpi"), 10);
    f.ImprimirTexto(0.3, 0.5, c.empresa);
    f.setFont(QStringLiteral("Draft 20cpi"), 10, false, false);
    f.ImprimirTexto(0.3, 1.3, QStringLiteral("PEDIDO NUMERO: ") + p.serie.trimmed() + QLatin1Char('-') + QString::number(p.numero));
    f.ImprimirTexto(0.3, 1.8, QStringLiteral("FECHA        : ") + p.fecha + QLatin1Char(' ') + p.hora);
    f.ImprimirTexto(0.3, 2.3, QStringLiteral("CLIENTE      : [") + p.idCliente + QStringLiteral("] [") + p.cliente + QLatin1Char(']'));
    f.ImprimirTexto(0.3, 2.8, QStringLiteral("DIRECCION    : ") + p.direccion);
    f.ImprimirTexto(0.3, 3.3, QStringLiteral("NIT          : ") + p.nit);
    f.ImprimirTexto(0.3, 4, "CANTIDAD");
    f.ImprimirTexto(2, 4, "ARTICULO");
    f.ImprimirTexto(12.3, 4, "LOTE");
    f.ImprimirTexto(14.8, 4, "BODEGA");
    f.ImprimirTexto(0.3, 4.2, raya);
    f.setFont(QStringLiteral("Draft 20cpi"), 8);
    // The first line's height. Each article moves it down 0.38, so three articles print at 4.5,
    // 4.88 and 5.26 and leave y at 5.64 for the closing rule. The whole footer is placed relative
    // to that y and moves down with the list.
    double y = 4.5;
    for (const Linea& l : lineas) {
        f.ImprimirTexto(0.3, y, print::format(l.cantidad, QStringLiteral("##,##0.00")));
        f.ImprimirTexto(2, y, l.idArticulo + QStringLiteral("   ") + l.articulo.trimmed() + QLatin1Char(' ') + l.presentacion.trimmed() +
                                  QLatin1Char(' ') + l.proveedor.trimmed());
        f.ImprimirTexto(12.3, y, l.lote);
        f.ImprimirTexto(14.8, y, l.bodega);
        y += 0.38;
    }
    f.ImprimirTexto(0.3, y, raya);
    // The line count is the caption handed over by the window, while the article total is computed
    // from the lines just read.
    f.ImprimirTexto(0.3, y + 0.2, QStringLiteral("TOTAL LINEAS: ") + p.lineas + QStringLiteral("    TOTAL ARTICULOS: ") + TotalArticulos(lineas));
    f.ImprimirTexto(0.3, y + 1, QStringLiteral("LE ATENDIO: [") + p.idVendedor + QStringLiteral("] [") + p.vendedor + QLatin1Char(']'));
    f.ImprimirTexto(0.3, y + 2, QStringLiteral("(f):") + QString(53, QLatin1Char('_')));
    f.ImprimirTexto(0.3, y + 2.5, "     RECIBI CONFORME, NOMBRE Y FIRMA");
    f.ImprimirTexto(0.3, y + 3.5, "Al firmar acepto que he revisado y recibo el producto y la cantidad del mismo como aca se indica.");
    f.ImprimirTexto(0.3, y + 4, "NO SE ACEPTAN CAMBIOS, RECLAMOS NI DEVOLUCIONES");
}

bool ImprimirPedidoFormato(int formato, bool avanzado, const Pedido& p, double largo)
{
    const bool matricial = !avanzado && formato == 1;
    // A is the starting value because the standard counter's format 2 sets nothing below. The
    // matrix form ignores the variant.
    Variante v = Variante::A;
    if (avanzado && formato == 2) v = Variante::D;
    else if (avanzado && formato == 3) v = Variante::E;
    else if (!(matricial || (!avanzado && formato == 2))) return false;

    const QString seccion = QStringLiteral("POS");
    // The printer is chosen before either document is opened further down.
    PrinterControl::ElegirImpresora(Funciones::LeerIni(Sesion::gRutaIni, seccion, QStringLiteral("PRNPEDIDOS"), QString()));
    db::RecordSet rs;
    const auto st = db::Statement::opcion(QStringLiteral("xopGetPedidos"), QStringLiteral("N"))
                        .text(QStringLiteral("SERIE"), p.serie)
                        .integer(QStringLiteral("NUMERO"), p.numero);
    // A failed read is shown once and nothing is printed: no half ticket.
    if (!Funciones::Consultar(st, rs)) return false;
    std::vector<Linea> lineas;
    for (; !rs.eof(); rs.next())
        lineas.push_back({rs.field(QStringLiteral("Cantidad")).toDecimal(), rs.text(QStringLiteral("IdArticulo")),
                          rs.text(QStringLiteral("Articulo")), rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Lote")),
                          rs.text(QStringLiteral("IdBodega")), rs.text(QStringLiteral("BODEGA")), rs.text(QStringLiteral("Proveedor"))});
    const Contexto c{Sesion::gNomCorp, Sesion::gIdUsuario, Funciones::FechaServidor()};
    const QString titulo = QStringLiteral("Pedido %1-%2").arg(p.serie).arg(p.numero);

    if (matricial) {
        print::DirectForm f;
        f.FX = Funciones::ANumero(Funciones::LeerIni(Sesion::gRutaIni, seccion, QStringLiteral("PX"), QString()));
        f.FY = Funciones::ANumero(Funciones::LeerIni(Sesion::gRutaIni, seccion, QStringLiteral("PY"), QString()));
        // largo is used only by this form; the receipt ticket is opened without a length.
        if (!f.open(largo, titulo)) return false;
        ImprimirMatricial(f, p, c, lineas);
        return f.finish();
    }
    auto ticket = print::Ticket::open(titulo);
    if (!ticket) return false;
    ImprimirRecibo(*ticket, v, p, c, lineas);
    // The answer is that of finish, so a ticket that was drawn but could not be completed does not
    // count as printed.
    return ticket->finish();
}

}  // namespace PedidoPOS
