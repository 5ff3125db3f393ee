/*
 * Builds the statements behind the commission windows and turns their answers into values ready to
 * show. The builders only put a procedure's name, its option and its parameters together; nothing
 * reaches the database until a reader passes the statement to the shell::Llamadas it was given.
 * LeerGrilla runs whatever statement its caller built, while LeerDocumento runs Documento three
 * times and joins the answers in one struct. A failed main read comes back as nullopt, so callers
 * can tell it from an answer without rows.
 */
#include "reports/frmrep_comisiones_logica.h"

#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmRep_ComisionesLogica {

db::Statement Ventas(const QString& inicial, const QString& final_, const QString& vendedores, const QString& series,
                     const QString& moneda)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("38"))
        .text(QStringLiteral("Fecha_Inicial"), inicial)
        .text(QStringLiteral("Fecha_Final"), final_)
        .text(QStringLiteral("rVendedores"), vendedores)
        .text(QStringLiteral("rSeries"), series)
        .text(QStringLiteral("IdMoneda"), moneda);
}

// The argument cargos travels as rSeries, the name Ventas uses for its series, and documentos as
// rDocumentos. All six arguments are strings, so a swapped pair would still compile.
db::Statement Cobros(const QString& inicial, const QString& final_, const QString& vendedores, const QString& documentos,
                     const QString& cargos, const QString& moneda)
{
    return db::Statement::opcion(QStringLiteral("xopGetCobrosRecibos"), QStringLiteral("08"))
        .text(QStringLiteral("Fecha_Inicial"), inicial)
        .text(QStringLiteral("Fecha_Final"), final_)
        .text(QStringLiteral("rVendedores"), vendedores)
        .text(QStringLiteral("rDocumentos"), documentos)
        .text(QStringLiteral("rSeries"), cargos)
        .text(QStringLiteral("IdMoneda"), moneda);
}

db::Statement LineasFactura(const QString& serie, int numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("41"))
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), numero);
}

db::Statement Documento(const QString& opcion, const QString& transaccion, int numero)
{
    return db::Statement::procedure(QStringLiteral("xopConsultasCC"), QStringLiteral("OPCION"), opcion)
        .text(QStringLiteral("CXC_TRANSACCION"), transaccion)
        .integer(QStringLiteral("NUMERO"), numero);
}

namespace {

const QString kFecha = QStringLiteral("dd-mmm-yyyy");
const QString kImporte = QStringLiteral("##,##0.00");

// The field is passed on as a QVariant, not as text, so that the format works on the date or
// number itself.
QString con(const db::RecordSet& rs, const char* campo, const QString& formato)
{
    return print::format(rs.field(QLatin1String(campo)).toVariant(), formato);
}

}  // namespace

std::optional<std::vector<FilaGrilla>> LeerGrilla(shell::Llamadas& db, const db::Statement& sentencia, const QStringList& campos,
                                                 const QHash<QString, QString>& formatos)
{
    db::RecordSet rs;
    // Nullopt means the read failed; a statement that ran but found nothing gives an empty vector
    // instead.
    if (!db.consultar(sentencia, rs)) return std::nullopt;
    std::vector<FilaGrilla> filas;
    for (; !rs.eof(); rs.next()) {
        FilaGrilla f;
        for (const QString& campo : campos) {
            const QVariant v = rs.field(campo).toVariant();
            // A column missing from formatos gives an empty string here, which selects the plain
            // text below.
            const QString fmt = formatos.value(campo);
            // Both forms are kept: with "##,##0.00" a value of 1234.5 is shown as 1,234.50, while
            // valor still holds the number 1234.5. Cells follow the order of campos, not that of
            // the answer's columns.
            f.push_back({v, fmt.isEmpty() ? print::text(v) : print::format(v, fmt)});
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

std::vector<Moneda> LeerMonedas(shell::Llamadas& db)
{
    std::vector<Moneda> monedas;
    db::RecordSet rs;
    // A failed read is not told apart from an empty one: both leave the list empty.
    if (db.consultar(db::Statement::procedure(QStringLiteral("xopGetMonedas"), QStringLiteral("OPCION"), QStringLiteral("A")), rs))
        for (; !rs.eof(); rs.next()) monedas.push_back({rs.text(QStringLiteral("IDMONEDA")).trimmed(), rs.text(QStringLiteral("DESCRIPCION"))});
    return monedas;
}

std::optional<DocumentoCC> LeerDocumento(shell::Llamadas& db, const QString& transaccion, int numero)
{
    db::RecordSet a;
    // The order of the tests matters: eof is asked only after a successful read, and the row is
    // known to exist before leerRespuesta looks at it.
    if (!db.consultar(Documento(QStringLiteral("A"), transaccion, numero), a) || a.eof()) return std::nullopt;
    if (db::leerRespuesta(a).codigo == 1) {
        Funciones::Mensaje(a.text(QStringLiteral("MENSAJE")), QStringLiteral("ERROR"));
        return std::nullopt;
    }
    DocumentoCC d;
    d.fecha = con(a, "Fecha", kFecha);
    d.cliente = a.text(QStringLiteral("Cliente")) + QStringLiteral(" - ") + a.text(QStringLiteral("Nombre"));
    d.valor = con(a, "Valor", kImporte);
    d.abonos = con(a, "ABONO", kImporte);
    d.saldo = con(a, "saldo", kImporte);
    d.provisiones = con(a, "PROVISION", kImporte);
    d.usuario = a.text(QStringLiteral("Usuario"));
    // In this pattern mmm is the month's short name, while mm right after hh stands for minutes.
    d.fechaOp = con(a, "FECHA_INGRESO", QStringLiteral("dd-mmm-yyyy  hh:mm:ss AMPM"));

    db::RecordSet b;
    if (db.consultar(Documento(QStringLiteral("B"), transaccion, numero), b))
        for (; !b.eof(); b.next())
            d.abonados.push_back({b.text(QStringLiteral("TRANSACCION")) + QStringLiteral("-") + b.text(QStringLiteral("DESCRIPCION")),
                                  b.text(QStringLiteral("NUMERO")), con(b, "FECHA", kFecha), con(b, "VALOR", kImporte)});
    db::RecordSet c;
    if (db.consultar(Documento(QStringLiteral("C"), transaccion, numero), c))
        for (; !c.eof(); c.next())
            d.pagos.push_back({c.text(QStringLiteral("TIPO")), c.text(QStringLiteral("BANCO")), c.text(QStringLiteral("NUMERO_EX")),
                               con(c, "VALOR", kImporte), c.text(QStringLiteral("NUMERO_DEPOSITO"))});
    return d;
}

}  // namespace frmRep_ComisionesLogica
