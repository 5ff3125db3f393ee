/*
 * Reads one invoice, fills a new instance of the layout with it and opens the preview. Everything
 * that can end in a null return is done before the instance is created, so a failed read or an
 * unwritable total leaves no half-filled report. Selector 11 supplies the values for the captions,
 * and selector 10, with the same series and number, becomes the source that run() works through.
 * The optional branch header is laid over the layout's own captions in between.
 */
#include "base/letras.h"
#include "base/globales.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "layouts/arfacturanorvesta.h"
#include "layouts/comun.h"
#include "reprint/frmcon_facturas.h"
#include "reprint/reimpresion_comun.h"
#include "shell/conexion.h"
#include "shell/servidor.h"
#include "shell/sesion.h"
#include "ui/messages.h"

using layouts::arFacturaNorvesta;

namespace {

db::Statement factura(const QString& selector, const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), selector)
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

// Puts the currency sign in double quotes ahead of the pattern, the usual mark for literal text: Q
// with " ##,##0.00" gives "Q" ##,##0.00.
QString formatoMonto(const QString& signo, const char* patron)
{
    return QLatin1Char('"') + signo + QLatin1Char('"') + QLatin1String(patron);
}

}  // namespace

std::shared_ptr<arFacturaNorvesta> frmCon_Facturas::ImprimirFormato50(const QString& serie, int numero, short leyenda,
                                                                      short formatoAnterior)
{
    db::RecordSet rs;
    db::RecordSet encabezado;
    {
        // Both reads share this connection, and the block ends its life before any message or
        // preview is shown.
        Funciones::Conexion cn;
        if (!cn || !cn.Consultar(factura(QStringLiteral("11"), serie, numero), rs)) return nullptr;
        // With 0 the second query is skipped and encabezado stays unfilled, which the isValid()
        // test further down allows for.
        if (formatoAnterior != 0
            && !cn.Consultar(db::Statement::procedure(QStringLiteral("xopGetReimpresionEncabezado")).integer(QStringLiteral("Formato"), formatoAnterior),
                             encabezado))
            return nullptr;
    }
    // A row without a date counts as not found, since the date captions are built from it.
    if (rs.eof() || rs.field(QStringLiteral("Fecha")).isNull()) {
        Funciones::MostrarError(QStringLiteral("No se encontro la factura %1-%2").arg(serie).arg(numero));
        return nullptr;
    }
    QString enLetras;
    // Only a total out of range is handled here; any other exception goes on to the caller.
    try {
        enLetras = Funciones::MontoEnLetras(rs.field(QStringLiteral("Total")).toDecimal());
    } catch (const Funciones::MontoFueraDeRango&) {
        Funciones::MostrarError(QStringLiteral("El total de la factura %1-%2 no se puede escribir en letras").arg(serie).arg(numero));
        return nullptr;
    }
    const QDateTime fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
    const QString vence = reprint::FechaEnLetras(rs.field(QStringLiteral("Vence")).toDate()).toUpper();

    std::shared_ptr<arFacturaNorvesta> r = reprint::InstanciaNueva<arFacturaNorvesta>();
    layouts::LlenarComunes(*r);
    // If the branch query returned no row, the captions of the layout stay as they are.
    if (encabezado.isValid() && !encabezado.eof()) {
        for (const char* c : {"NombreComercial", "SucursalNombre", "Direccion1", "Direccion2", "Telefonos", "Patente"})
            r->control(QLatin1String(c)).caption = encabezado.text(QLatin1String(c));
    }
    const QString signo = rs.text(QStringLiteral("Signo"));
    // Unit prices keep four decimals and amounts two: 12.5 shows as 12.5000 in fPrecio and as
    // 12.50 in fTotal.
    r->control(QStringLiteral("fPrecio")).outputFormat = formatoMonto(signo, " ##,##0.0000");
    r->control(QStringLiteral("fTotal")).outputFormat = formatoMonto(signo, " ##,##0.00");
    r->control(QStringLiteral("fTlinea")).outputFormat = formatoMonto(signo, " ##,##0.00");
    r->control(QStringLiteral("lblFecha")).caption = QStringLiteral("Guatemala, ") + reprint::FechaEnLetras(fecha.date());
    r->control(QStringLiteral("lblVence")).caption = vence;
    r->control(QStringLiteral("lblTLetras")).caption = enLetras + QLatin1Char(' ') + rs.text(QStringLiteral("Descripcion"));
    // This line carries the invoice's own user and date; the next one carries the logged-in user
    // and the server's clock, so a copy shows who printed it and when.
    r->control(QStringLiteral("lblOInicial")).caption = reprint::LineaUsuarioFecha(rs.text(QStringLiteral("Usuario")), fecha);
    r->control(QStringLiteral("lblOActual")).caption = reprint::LineaUsuarioFecha(Sesion::gIdUsuario, Funciones::FechaServidor());
    r->control(QStringLiteral("lblProtesto")).caption =
        QStringLiteral("AL DIA ") + vence + QStringLiteral(" SE SERVIRA(N) USTED(ES) PAGAR POR ESTA UNICA FACTURA CAMBIARIA ")
        + QStringLiteral("GIRADA LIBRE DE PROTESTO A LA ORDEN DE ") + Funciones::LeerParametro(QStringLiteral("PagareBeneficiario"))
        + QLatin1Char(' ') + QStringLiteral("EL VALOR TOTAL POR EL QUE ESTA EXTENDIDA O POR EL ULTIMO SALDO INSOLUTO QUE APAREZCA,")
        + QStringLiteral("VALOR RECIBIDO QUE ACEPTARA(N) USTED(ES) A CUENTA SEGUN NUESTRO AVISO.");
    r->watermark = reprint::MarcaAgua(rs.text(QStringLiteral("Estado")));
    r->setSource(layouts::Fuente(factura(QStringLiteral("10"), serie, numero)));
    r->control(QStringLiteral("lblOriginal")).caption = reprint::TextoLeyenda(leyenda);
    // Applied before show(), so the preview opens with the print permission already in force.
    reprint::AplicarPermisoImpresion(*r);
    r->run();
    r->show();
    return r;
}
