// The reprint chooser's layouts: the invoicing form's direct declarations printed with the chooser's own
// offsets, the two FEL designs previewed, and the cash receipt.
#include "base/ini.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/arfacturafel_compania.h"
#include "platform/printercontrol.h"
#include "print/directform.h"
#include "print/ticket.h"
#include "printing/directas/formas.h"
#include "printing/formatos_fel.h"
#include "reprint/frmcon_facturasimprimir.h"
#include "reprint/frmcon_facturasimprimir_logica.h"
#include "reprint/reimpresion_comun.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

using namespace frmCon_FacturasImprimirLogica;

namespace {

// The direct formats below all print through here, so they share the form that Forma() gives for
// the chooser.
void directa(const FormasDirectas::Forma& forma, const QString& serie, int numero, double largo)
{
    FormasDirectas::Imprimir(frmCon_FacturasImprimir::Forma(), forma, serie, numero, largo);
}

// The three parts of a receipt differ only in the selector: ImprimirRecibo uses 17 for the header,
// 18 for the documents paid and 16 for the payments.
db::Statement recibo(const QString& selector, const QString& cctran, int ccnum)
{
    return db::Statement::opcion(QStringLiteral("xopGetCajas"), selector)
        .text(QStringLiteral("CCTran"), cctran)
        .integer(QStringLiteral("CCNum"), ccnum);
}

template <class Diseno>
void mostrar(Diseno& r)
{
    // The design must run before it is shown. A failed run throws, so the functions that return a
    // design do so only once it is on display.
    if (!r.run())
        throw Impresion::FalloImpresion(QStringLiteral("no se pudo preparar la factura"));
    r.show();
}

}  // namespace

print::DirectForm& frmCon_FacturasImprimir::Forma()
{
    // ImprimirXY and directa both take the form from here under the same key, which keeps single
    // values and whole layouts on the same offsets.
    return FormasDirectas::FormaDe(Impresion::Puesto::Selector);
}

void frmCon_FacturasImprimir::ImprimirXY(double x, double y, const QVariant& valor)
{
    Forma().ImprimirTexto(x, y, valor);
}

void frmCon_FacturasImprimir::ImprimirFormato98(const QString& serie, int numero, double largo)
{
    directa(FormasDirectas::Formato98(), serie, numero, largo);
}

void frmCon_FacturasImprimir::ImprimirFormato99(const QString& serie, int numero, double largo)
{
    directa(FormasDirectas::Formato99(), serie, numero, largo);
}

void frmCon_FacturasImprimir::ImprimirFormato100(const QString& serie, int numero, double largo)
{
    // Held by value, so that replacing the total functions below changes this copy and not the
    // declaration other callers receive.
    FormasDirectas::Forma forma = FormasDirectas::Formato100();
    // One rounded value for the figure and the words, so the page never disagrees with itself by a cent.
    for (auto& total : forma.layout.totals) {
        // The old function is copied into the lambda before the assignment replaces it; a
        // reference to total.value would make the lambda call itself. With half to even, 10.125
        // becomes 10.12 and 10.135 becomes 10.14.
        total.value = [valor = total.value](const base::Decimal& suma, const print::direct::Row& fila) {
            return valor(suma.redondeado(2, base::Redondeo::MitadPar), fila);
        };
    }
    directa(forma, serie, numero, largo);
}

void frmCon_FacturasImprimir::ImprimirFormato110(const QString& serie, int numero, double largo)
{
    directa(FormasDirectas::Formato110(), serie, numero, largo);
}

void frmCon_FacturasImprimir::ImprimirFormato112(const QString& serie, int numero, double largo)
{
    directa(FormasDirectas::Formato112(), serie, numero, largo);
}

std::shared_ptr<layouts::arFacturaJWFel> frmCon_FacturasImprimir::ImprimirFormato115(const QString& serie, int numero, short leyenda)
{
    auto r = reprint::InstanciaNueva<layouts::arFacturaJWFel>();
    // Filling comes first because it also returns the row whose Estado decides the watermark.
    // Watermark and caption must both be set before mostrar runs the design.
    const db::RecordSet rs = FormatosFel::LlenarFormato115(*r, serie, numero);
    r->watermark = reprint::MarcaAgua(rs.text(QStringLiteral("Estado")));
    r->control(QStringLiteral("lblOriginal")).caption = TextoLeyenda115(leyenda);
    mostrar(*r);
    return r;
}

std::shared_ptr<layouts::arFacturaOstrelCA> frmCon_FacturasImprimir::ImprimirFormato125(const QString& serie, int numero, short)
{
    // The legend is not read: lblOriginal keeps its design caption.
    auto r = reprint::InstanciaNueva<layouts::arFacturaOstrelCA>();
    // Same order as for format 115: fill, set the watermark, then run and show.
    const db::RecordSet rs = FormatosFel::LlenarFormato125(*r, serie, numero);
    r->watermark = reprint::MarcaAgua(rs.text(QStringLiteral("Estado")));
    mostrar(*r);
    return r;
}

bool frmCon_FacturasImprimir::ImprimirRecibo(const QString& cctran, int ccnum)
{
    PrinterControl::ElegirImpresora(Funciones::LeerIni(Sesion::gRutaIni, QStringLiteral("CAJA"), QStringLiteral("PRNRECIBOS"), QString()));

    // Every part is read before the first line prints: a failing read leaves no half receipt.
    db::RecordSet enc, docs, pagos;
    {
        // The connection lives only for this block and is gone before the printer is opened, while
        // the record sets are declared outside because they are read later. The conditions stop at
        // the first failure, so the remaining queries are not sent, and this function adds no
        // message of its own.
        Funciones::Conexion cn;
        if (!cn || !cn.Consultar(recibo(QStringLiteral("17"), cctran, ccnum), enc) || !cn.Consultar(recibo(QStringLiteral("18"), cctran, ccnum), docs)
            || !cn.Consultar(recibo(QStringLiteral("16"), cctran, ccnum), pagos))
            return false;
    }
    // The reads worked but there is no such receipt, a case that needs its own message.
    if (enc.eof()) {
        Funciones::MostrarError(QStringLiteral("No se encontro el recibo de caja %1-%2").arg(cctran).arg(ccnum));
        return false;
    }
    Recibo r;
    r.cctran = cctran;
    r.ccnum = ccnum;
    // The values are matched to EncabezadoRecibo by position. Five of them are strings, so a
    // swapped pair would still compile and print under the wrong label.
    r.encabezado = {enc.text(QStringLiteral("Nit")),    enc.text(QStringLiteral("Cliente")), enc.text(QStringLiteral("Nombre")),
                    enc.text(QStringLiteral("Direccion")), enc.text(QStringLiteral("Serie")),
                    enc.field(QStringLiteral("Valor")).toDecimal()};
    // Here and for the payments below, the order must follow the fields of DocumentoRecibo and
    // PagoRecibo, again matched by position.
    for (; !docs.eof(); docs.next())
        r.documentos.push_back({docs.text(QStringLiteral("Descripcion")), docs.text(QStringLiteral("Numero")),
                                docs.field(QStringLiteral("Valor")).toDecimal()});
    for (; !pagos.eof(); pagos.next())
        r.pagos.push_back({pagos.text(QStringLiteral("Tipo_Pago")), pagos.text(QStringLiteral("Moneda")), pagos.text(QStringLiteral("Banco")),
                           pagos.text(QStringLiteral("Numero_Ex")), pagos.field(QStringLiteral("Valor")).toDecimal(),
                           pagos.field(QStringLiteral("Tasa")).toDecimal(), pagos.field(QStringLiteral("Total")).toDecimal()});
    // The whole text is ready before the ticket is opened, so nothing but printing remains to go
    // wrong after that.
    const QStringList lineas = LineasRecibo(r, Funciones::FechaServidor(), Sesion::gIdUsuario);

    const QString noImpreso = QStringLiteral("No se logro imprimir el recibo de caja %1-%2").arg(cctran).arg(ccnum);
    auto ticket = print::Ticket::open(QStringLiteral("Recibo de Caja %1-%2").arg(cctran).arg(ccnum));
    // No ticket means that nothing has been sent; the message is the same one used when finishing
    // fails.
    if (!ticket) {
        Funciones::MostrarError(noImpreso);
        return false;
    }
    ticket->setFont(QStringLiteral("FontB12[255]"));
    ticket->setBold(false);
    for (const QString& linea : lineas)
        ticket->print(linea);
    // The result of the single lines is not looked at; finish is what decides between true and the
    // error.
    if (!ticket->finish()) {
        Funciones::MostrarError(noImpreso);
        return false;
    }
    return true;
}
