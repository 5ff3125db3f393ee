/*
 * Holds what the note windows decide apart from their widgets: it checks input, builds the
 * database statements and carries out whole steps over a shell::Llamadas connection. The small
 * functions turn captions and typed text into numbers and statements; the larger ones combine
 * them, run the statement and show the message if it is refused. A note goes through LeerFactura,
 * NumeroNota, GrabarLinea and ListarLineas, and then EmitirNota, with ReimprimirNota for one
 * already issued. Outcomes come back as optionals, flags or an enum, so the caller decides about
 * focus, clearing and closing.
 */
#include "invoicing/frmmov_notascreditocon_logica.h"

#include "base/texto.h"
#include "db/respuesta.h"
#include "invoicing/despachonotas.h"
#include "print/format.h"
#include "printing/impresionnotas.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmMov_NotasCreditoConLogica {

namespace {

// Reads share one stored procedure and are told apart by the selector, so a wrong selector still
// calls a valid procedure but runs another operation.
db::Statement facturas(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QLatin1String(selector));
}

// The counterpart for numbering, saving lines and issuing.
db::Statement setFacturas(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetFacturas"), QLatin1String(selector));
}

}  // namespace

// Turns the caption into a note number, with 0 for none: " 125 " gives 125, while "0", "-3" and
// any text that is not a whole number give 0.
int IdNota(const QString& caption)
{
    bool ok = false;
    const int id = caption.trimmed().toInt(&ok);
    return ok && id > 0 ? id : 0;
}

// Two decimals are always written and thousands are grouped: 1234.5 becomes 1,234.50 and zero
// becomes 0.00.
QString Monto(const base::Decimal& valor)
{
    return print::format(valor, QStringLiteral("##,##0.00"));
}

// The range is tested on the decimal, before narrowing to int, so a large number cannot wrap into
// a different invoice: 9999999999 fits the ten characters of the box but gives 0. Zero thus means
// not a usable number.
int NumeroFactura(const QString& numero)
{
    const base::Decimal n = Funciones::ADecimal(numero);
    if (n.signo() <= 0 || n > base::Decimal(2147483647)) return 0;
    return int(n.entero());
}

// Returns the message to show, or nothing when the query may run. The series is tested first, so
// with both missing the user hears about the series.
std::optional<QString> RevisarFactura(const QString& serie, const QString& numero)
{
    if (serie.isEmpty()) return QStringLiteral("Debe Seleccionar una Serie");
    if (NumeroFactura(numero) == 0) return QStringLiteral("Ingrese un numero valido");
    return std::nullopt;
}

db::Statement SentenciaSeries()
{
    return facturas("18");
}

db::Statement SentenciaFactura(const QString& serie, int numero)
{
    return facturas("19").text(QStringLiteral("Serie"), serie).integer(QStringLiteral("Numero"), numero);
}

db::Statement SentenciaTransacciones(const QString& moneda)
{
    return facturas("20").text(QStringLiteral("IdMoneda"), moneda);
}

db::Statement SentenciaLineas(int idNota)
{
    return facturas("21").integer(QStringLiteral("Numero"), idNota);
}

// The two numbering operations take the same argument; only the selector depends on the SAP
// setting.
db::Statement SentenciaNumeroNota(bool sap, const QString& usuario)
{
    return setFacturas(sap ? "15" : "04").text(QStringLiteral("Usuario"), usuario);
}

// The line id alone identifies the row, so no note number is passed.
db::Statement SentenciaBorrarLinea(qint64 idTabla)
{
    return db::Statement::procedure(QStringLiteral("xopDelNotaCreditoDet1")).integer(QStringLiteral("IdTabla"), idTabla);
}

// A note without lines totals 0.00 and is refused, and so is one whose lines cancel out, such as
// 50.00 and -50.00. Only zero is refused; the sign is not tested.
std::optional<QString> RevisarEmision(const QString& transaccion, const QString& totalNota)
{
    if (transaccion.trimmed().isEmpty()) return QStringLiteral("Seleccione una serie para nota de credito/debito");
    if (Funciones::ADecimal(totalNota).esCero()) return QStringLiteral("El Valor de la nota de credito/debito no puede ser cero.");
    return std::nullopt;
}

// The invoice number arrives as typed, and an unusable one would be sent as 0, so the invoice has
// to be checked before this is built.
db::Statement SentenciaEmision(const QString& serie, const QString& numero, const QString& transaccion, int idNota, const QString& usuario)
{
    return setFacturas("07")
        .text(QStringLiteral("Serie"), serie)
        .integer(QStringLiteral("Numero"), NumeroFactura(numero))
        .text(QStringLiteral("CxC_Transaccion"), transaccion)
        .integer(QStringLiteral("IdNCR"), idNota)
        .text(QStringLiteral("Usuario"), usuario);
}

// Adds the line values as they are, without multiplying by the quantity: a line with quantity 2
// and value 50.00 adds 50.00.
base::Decimal Total(const std::vector<Linea>& lineas)
{
    base::Decimal t;
    for (const Linea& l : lineas) t += l.valor;
    return t;
}

// Spaces alone count as empty. The value is not tested here; a zero total is caught at issuing.
std::optional<QString> RevisarLinea(const QString& descripcion)
{
    if (descripcion.trimmed().isEmpty()) return QStringLiteral("La descripcion es Obligatoria");
    return std::nullopt;
}

db::Statement SentenciaLinea(bool nueva, int idNota, qint64 idTabla, const QString& cantidad, const QString& descripcion,
                             const QString& valor)
{
    // A new line is tied to its note, a changed one to its own row id; the other id is ignored, so
    // the caller may pass 0 for it.
    db::Statement s = nueva ? setFacturas("05").integer(QStringLiteral("IdNCR"), idNota)
                            : setFacturas("06").integer(QStringLiteral("IdTabla"), idTabla);
    return s.decimal(QStringLiteral("Cantidad"), Funciones::ADecimal(cantidad))
        .text(QStringLiteral("Descripcion"), descripcion)
        .decimal(QStringLiteral("Valor"), Funciones::ADecimal(valor));
}

db::Statement SentenciaTransaccionesReimpresion()
{
    return db::Statement::procedure(QStringLiteral("xopGetNotasTransacciones"));
}

db::Statement SentenciaNotaEmitida(const QString& transaccion, const QString& numero)
{
    return facturas("46").text(QStringLiteral("Cxc_Transaccion"), transaccion).integer(QStringLiteral("Numero"), NumeroFactura(numero));
}

namespace {

// A failed read gives false just like a missing parameter, so the caller goes on as if the setting
// were not there.
bool existeParametro(shell::Llamadas& db, const QString& parametro)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetParametro")).text(QStringLiteral("Parametro"), parametro), rs))
        return false;
    return !rs.eof() && rs.field(QStringLiteral("Existe")).toInt() == 1;
}

}  // namespace

// Gives the invoice only if the input, the query and the server's answer all hold. Empty covers
// bad input and a server refusal, both already shown, as well as a failed query or no row, for
// which this function adds no message.
std::optional<Factura> LeerFactura(shell::Llamadas& db, const QString& serie, const QString& numero)
{
    if (const auto aviso = RevisarFactura(serie, numero)) {
        Funciones::MostrarError(*aviso);
        return std::nullopt;
    }
    db::RecordSet rs;
    if (!db.consultar(SentenciaFactura(serie, NumeroFactura(numero)), rs)) return std::nullopt;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (!r.texto.isEmpty()) {
        Funciones::Mensaje(r.texto, QStringLiteral("Moravel Ventas"));
        return std::nullopt;
    }
    if (rs.eof()) return std::nullopt;
    return Factura{rs.text(QStringLiteral("tNombre")), rs.field(QStringLiteral("Fecha")).toDateTime(), rs.text(QStringLiteral("IdMoneda")),
                   rs.text(QStringLiteral("Moneda")), rs.field(QStringLiteral("Total")).toDecimal()};
}

// Reads the SAP setting on each call, then asks for the number under the matching selector. No row
// and a number of 0 or less both end as empty.
std::optional<int> NumeroNota(shell::Llamadas& db, const QString& usuario)
{
    const bool sap = existeParametro(db, QStringLiteral("SAP"));
    db::RecordSet rs;
    if (!db.consultar(SentenciaNumeroNota(sap, usuario), rs)) return std::nullopt;
    const db::Respuesta r = db::leerRespuesta(rs);
    if (!r.texto.isEmpty()) {
        Funciones::MostrarError(r.texto);
        return std::nullopt;
    }
    const int id = rs.eof() ? 0 : int(rs.field(QStringLiteral("IdNC")).toInt());
    if (id <= 0) return std::nullopt;
    return id;
}

// Empty means the read failed; a note without lines gives an empty vector instead, so the caller
// can tell the two apart.
std::optional<std::vector<Linea>> ListarLineas(shell::Llamadas& db, int idNota)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaLineas(idNota), rs)) return std::nullopt;
    std::vector<Linea> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), rs.field(QStringLiteral("Cantidad")).toDecimal(),
                         rs.text(QStringLiteral("Descripcion")), rs.field(QStringLiteral("Valor")).toDecimal()});
    return filas;
}

// False means the user declined. True means the delete was sent, not that the server accepted it,
// so the caller should read the lines again.
bool QuitarLinea(shell::Llamadas& db, qint64 idTabla)
{
    if (!Funciones::Preguntar(QStringLiteral("Esta seguro de eliminar la linea seleccionada"), QStringLiteral("Eliminar?"))) return false;
    db.grabar(SentenciaBorrarLinea(idTabla));
    return true;
}

// Expects an invoice already checked, since only the transaction and the total are tested here.
// The first flag of the result says the note was issued, the second that the form may be cleared;
// true with false is an issued note whose dispatch failed or whose plan keeps it on screen.
Emision EmitirNota(shell::Llamadas& db, const QString& serieFactura, const QString& numeroFactura, const QString& transaccion,
                   int idNota, const QString& totalNota, const QString& usuario)
{
    if (const auto aviso = RevisarEmision(transaccion, totalNota)) {
        Funciones::MostrarError(*aviso);
        return {};
    }
    // Nothing is certified or printed unless the server accepted the note.
    if (!db.grabar(SentenciaEmision(serieFactura, numeroFactura, transaccion, idNota, usuario))) return {};
    const QString gface = shell::LeerParametro(db, QStringLiteral("GFACE"));
    const DespachoNotas::Plan plan = DespachoNotas::Planear(gface, DespachoNotas::Origen::Emision, false);
    const bool hecho = DespachoNotas::Ejecutar(plan, gface, transaccion, idNota);
    return {true, hecho && plan.limpiar};
}

// The FeSV setting is read only when FEL is not "S".
bool ReimpresionElectronica(shell::Llamadas& db)
{
    return shell::LeerParametro(db, QStringLiteral("FEL")) == QLatin1String("S")
           || shell::LeerParametro(db, QStringLiteral("FeSV")) == QLatin1String("S");
}

void RegenerarNota(shell::Llamadas& db)
{
    const auto nota = Funciones::PedirTexto(QStringLiteral("NOTA"), QStringLiteral("NOTA"), QStringLiteral("0"));
    if (!nota) return;
    const auto regenera = Funciones::PedirTexto(QStringLiteral("Regenera"), QStringLiteral("Regenera"), QStringLiteral("N"));
    if (!regenera) return;
    const ImpresionNotas::RegeneracionNota regenerar = ImpresionNotas::RegeneracionDeNota();
    // An empty callable means regeneration is not available under the current scheme, and must not
    // be called.
    if (!regenerar) {
        Funciones::MostrarError(DespachoNotas::TextoNoDisponible(shell::LeerParametro(db, QStringLiteral("GFACE"))));
        return;
    }
    regenerar(int(Funciones::ADecimal(*nota).entero()), *regenera);
}

// Separates a blank description, where the caller can return the focus to that box, from a refusal
// by the server, where the typed line should stay open.
LineaGrabada GrabarLinea(shell::Llamadas& db, bool nueva, int idNota, qint64 idTabla, const QString& cantidad,
                         const QString& descripcion, const QString& valor)
{
    if (const auto aviso = RevisarLinea(descripcion)) {
        Funciones::MostrarError(*aviso);
        return LineaGrabada::RevisarDescripcion;
    }
    if (!db.grabar(SentenciaLinea(nueva, idNota, idTabla, cantidad, descripcion, valor))) return LineaGrabada::Rechazada;
    return LineaGrabada::Grabada;
}

void ReimprimirNota(shell::Llamadas& db, const QString& transaccion, const QString& numero)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaNotaEmitida(transaccion, numero), rs)) return;
    // A note that is not found counts as 0 and shares the message for an unusable id.
    const qint64 id = rs.eof() ? 0 : rs.field(QStringLiteral("IdNCR")).toInt();
    if (id <= 0) {
        Funciones::MostrarError(kNoExiste);
        return;
    }
    const QString gface = shell::LeerParametro(db, QStringLiteral("GFACE"));
    // The FEL setting goes into the plan here, while EmitirNota passes false.
    const bool fel = shell::LeerParametro(db, QStringLiteral("FEL")) == QLatin1String("S");
    DespachoNotas::Ejecutar(DespachoNotas::Planear(gface, DespachoNotas::Origen::Reimpresion, fel), gface, transaccion, int(id));
}

}  // namespace frmMov_NotasCreditoConLogica
