/*
 * Holds the rules of re-invoicing apart from any widget: titles, which step follows, which buttons
 * show, how values read, and the statements for xopGetFacturas, xopSetFacturas and
 * xopSetRefactura. The later functions run those statements through a shell::Llamadas and turn the
 * answers into plain values, with an empty optional where a step was refused or a read failed. The
 * series travels as the combo item that ItemSerie builds, and the statements cut the code back out
 * of its first five characters, so the layout of that item and the cuts must change together.
 */
#include "invoicing/frmmov_refacturaciones_logica.h"

#include "base/texto.h"
#include "db/respuesta.h"
#include "invoicing/despachonotas.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <stdexcept>

namespace frmMov_RefacturacionesLogica {


QString TituloPaso(int paso)
{
    switch (paso) {
    case 0: return QStringLiteral("Ingrese Serie y Número de Factura");
    case 1: return QStringLiteral("Seleccione motivo de re facturacion.");
    case 2: return QStringLiteral("Opere los nuevos precios");
    default: return QString();
    }
}

QString TextoConfirmacion()
{
    return QStringLiteral("El sistema procedera a verificar si la factura puede anulalrse,\r"
                          "de ser posible se procedera de esa manera, debe continuar solo si\r"
                          "posee usted fisicamente el original y todas las copias de la factura.\r"
                          "\r"
                          "Yo confirmo y acepto tener el original y todas las copias de la factura.");
}

// The code is filled to five places because it is later cut out by position. Unfilled, "AB - CAJA"
// would give "AB -" as its series; a longer code such as "ABCDEFG" is cut to "ABCDE".
QString ItemSerie(const QString& serie, const QString& descripcion)
{
    QString codigo;
    try {
        codigo = Funciones::Rellenar(serie, 5, QStringLiteral("D"));
    } catch (const std::invalid_argument&) {
        // A code longer than the column keeps its length; the statements then read its first five.
        codigo = serie.trimmed();
    }
    return codigo + QStringLiteral(" - ") + descripcion;
}

// The look-up sends the five characters with their filling, unlike Serie, which trims them for the
// lines and the re-invoicing: "AB    - CAJA" gives "AB" plus three spaces here and "AB" there.
QString SerieBusqueda(const QString& item)
{
    return item.left(5);
}

QString Serie(const QString& item)
{
    return item.left(5).trimmed();
}

int Numero(const QString& texto)
{
    const base::Decimal n = Funciones::ADecimal(texto);
    // The range is tested before the conversion, since 2147483647 is the largest int. "2147483648"
    // gives 0, and so does "12.5", because it differs from itself rounded to no decimals.
    if (n.signo() <= 0 || n > base::Decimal(2147483647) || n != n.redondeado(0)) return 0;
    return int(n.entero());
}

// In each case exactly one of Siguiente and Re Facturar is true, as they share one place in the
// window. Step 1 chooses by the prices reason: with it the price step follows, without it the
// invoice can be replaced at once.
Botones BotonesPaso(int paso, bool precios, bool anteriorVisible)
{
    switch (paso) {
    case 0: return {false, true, false};
    case 1: return {anteriorVisible, precios, !precios};
    default: return {anteriorVisible, false, true};
    }
}

// Only leaving step 0 has a condition, a valid invoice. Step 2 is the last, so (0, true) gives 1,
// (1, true) gives 2 and (2, true) stays at 2.
Avance Siguiente(int paso, bool facturaValida)
{
    if (paso == 0 && !facturaValida) return {0, kNumeroInvalido};
    if (paso < 2) return {paso + 1, std::nullopt};
    return {2, std::nullopt};
}

int Anterior(int paso)
{
    // Step 0 is the floor: going back from it stays there.
    return paso > 0 ? paso - 1 : 0;
}

QString Fecha(const QDateTime& fecha)
{
    // An invalid date gives an empty text, so the field stays blank.
    return fecha.isValid() ? print::format(fecha, QStringLiteral("dd-MMM-yyyy")) : QString();
}

QString Vendedor(const QString& codigo, const QString& nombre)
{
    return codigo + QStringLiteral(" - ") + nombre;
}

QString Precio(const base::Decimal& valor)
{
    return print::format(valor, QStringLiteral("#,###.##"));
}

// Picks the note's print format by exact, case-sensitive match of the GFACE value. An empty answer
// means there is no format, and ImprimirNota then does nothing.
QString ImpresionNota(const QString& gface)
{
    if (gface == QLatin1String("INFILE")) return QStringLiteral("Refacturaciones.eNCNDFEL");
    if (gface == QLatin1String("YK01")) return QStringLiteral("Refacturaciones.FelNCNDYK");
    if (gface == QLatin1String("XOP01")) return QStringLiteral("Refacturaciones.NcNdXOP");
    if (gface == QLatin1String("GZ01")) return QStringLiteral("Refacturaciones.FelNCNDGZ");
    if (gface == QLatin1String("JW01")) return QStringLiteral("Refacturaciones.FelNCNDJW");
    return QString();
}

db::Statement SentenciaSeries(const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("5")).text(QStringLiteral("USUARIO"), usuario);
}

// The number goes as typed text here and in SentenciaLineas; SentenciaRefacturar is the one that
// sends it as an integer.
db::Statement SentenciaBuscar(const QString& item, const QString& numero)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("1"))
        .text(QStringLiteral("SERIE"), SerieBusqueda(item))
        .text(QStringLiteral("NUMERO"), numero);
}

db::Statement SentenciaLineas(const QString& numero, const QString& item)
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("2"))
        .text(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("SERIE"), Serie(item));
}

db::Statement SentenciaPrecio(qint64 idTabla, const QString& precio)
{
    return db::Statement::opcion(QStringLiteral("xopSetFacturas"), QStringLiteral("G"))
        .integer(QStringLiteral("IDTABLA"), idTabla)
        .decimal(QStringLiteral("PRECIO"), Funciones::ADecimal(precio));
}

// Carries only the user, with no invoice or line, so a single call stands for everything that user
// has staged.
db::Statement SentenciaDescartar(const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetRefactura"), QStringLiteral("B")).text(QStringLiteral("USUARIO"), usuario);
}

db::Statement SentenciaRefacturar(const QString& item, int numero, const QString& usuario, bool fecha, bool cliente,
                                  bool precios, const QString& notas)
{
    return db::Statement::opcion(QStringLiteral("xopSetRefactura"), QStringLiteral("A"))
        .text(QStringLiteral("SERIE"), Serie(item))
        .integer(QStringLiteral("NUMERO"), numero)
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("MOTIVO_A"), Motivo(fecha))
        .text(QStringLiteral("MOTIVO_B"), Motivo(cliente))
        .text(QStringLiteral("MOTIVO_C"), Motivo(precios))
        .text(QStringLiteral("OBSER"), notas);
}

// An empty list means the read worked and the user has no series; nullopt means the read itself
// failed.
std::optional<std::vector<QString>> ListarSeries(shell::Llamadas& db, const QString& usuario)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaSeries(usuario), rs)) return std::nullopt;
    std::vector<QString> items;
    for (; !rs.eof(); rs.next()) items.push_back(ItemSerie(rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("DESCRIPCION"))));
    return items;
}

// Only rejects text that reads as 0. The stricter test for a positive whole number within int is
// made by Numero when the re-invoicing is sent.
bool RevisarNumero(const QString& numero)
{
    if (Funciones::ANumero(numero) != 0) return true;
    Funciones::Mensaje(kIngreseNumero, QStringLiteral("Error"), ui::Icon::Information);
    return false;
}

// Three outcomes: a default Busqueda when the read failed, leida alone when it worked but no
// invoice matched, and leida with factura when one was found. Callers need the first two apart to
// tell a failure from an unknown number.
Busqueda BuscarFactura(shell::Llamadas& db, const QString& item, const QString& numero)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaBuscar(item, numero), rs)) return {};
    if (rs.eof()) return {.leida = true};
    return {.leida = true,
            .factura = FacturaBuscada{rs.text(QStringLiteral("TNOMBRE")), rs.text(QStringLiteral("TNIT")),
                                      Fecha(rs.field(QStringLiteral("FECHA")).toDateTime()),
                                      Vendedor(rs.text(QStringLiteral("IDVENDEDOR")), rs.text(QStringLiteral("NOMBRE")))}};
}

// Shows the refusal itself; on nullopt the caller has only to stay on its step.
std::optional<int> AvanzarPaso(int paso, bool facturaValida)
{
    const Avance a = Siguiente(paso, facturaValida);
    if (a.error) {
        Funciones::Mensaje(*a.error, QStringLiteral("ERROR"), ui::Icon::Information);
        return std::nullopt;
    }
    return a.paso;
}

// Prices and quantities stay decimals here, in the server's order; formatting them with Precio is
// left to whoever shows them.
std::optional<std::vector<LineaPrecio>> ListarLineas(shell::Llamadas& db, const QString& numero, const QString& item)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaLineas(numero, item), rs)) return std::nullopt;
    std::vector<LineaPrecio> out;
    for (; !rs.eof(); rs.next())
        out.push_back({rs.field(QStringLiteral("IDTABLA")).toInt(), rs.text(QStringLiteral("ARTICULO")),
                       rs.field(QStringLiteral("CANTIDAD")).toDecimal(), rs.field(QStringLiteral("PRECIO_A")).toDecimal(),
                       rs.field(QStringLiteral("PRECIO_N")).toDecimal()});
    return out;
}

// False means the price was not stored, so the caller has to put back the one it showed before.
bool CambiarPrecio(shell::Llamadas& db, qint64 idTabla, const QString& precio)
{
    return db.grabar(SentenciaPrecio(idTabla, precio));
}

// Sends the discard on every call and ignores the answer; whether anything is pending is for the
// caller to know.
void DescartarPrecios(shell::Llamadas& db, const QString& usuario)
{
    db.grabar(SentenciaDescartar(usuario));
}

// Checks the reasons, asks for confirmation, and only then sends the statement. nullopt covers a
// missing reason, an answer other than Yes, a failed call and a refusal alike, so a caller that
// gets it must not print.
std::optional<Refactura> Refacturar(shell::Llamadas& db, const QString& item, const QString& numero, const QString& usuario,
                                    const Motivos& m, const QString& notas)
{
    if (!m.fecha && !m.cliente && !m.precios) {
        Funciones::Mensaje(kSinMotivo, QStringLiteral("Moravel Ventas"), ui::Icon::Information);
        return std::nullopt;
    }
    if (ui::messages().box(kTituloConfirmar, TextoConfirmacion(), ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
        return std::nullopt;
    db::RecordSet rs;
    if (!db.consultar(SentenciaRefacturar(item, Numero(numero), usuario, m.fecha, m.cliente, m.precios, notas), rs)) return std::nullopt;
    const db::Respuesta r = db::leerRespuesta(rs);
    // A description, when present, is taken as the refusal ahead of rechazo(); with neither, a
    // missing row still stops the work because the result is read from it.
    const QString rechazo = !r.descripcion.isEmpty() ? r.descripcion : r.rechazo();
    if (!rechazo.isEmpty() || rs.eof()) {
        Funciones::Mensaje(rechazo, QStringLiteral("Moravel Ventas"), ui::Icon::Information);
        return std::nullopt;
    }
    // These name the new invoice and the credit note, not the invoice passed in.
    return Refactura{rs.text(QStringLiteral("SERIE")), int(rs.field(QStringLiteral("NUMERO")).toInt()),
                     int(rs.field(QStringLiteral("eNC")).toInt())};
}

void ImprimirNota(shell::Llamadas& db, int idNcr)
{
    const QString gface = shell::LeerParametro(db, QStringLiteral("GFACE"));
    const QString impresion = ImpresionNota(gface);
    // Without a print format for the profile the note is neither certified nor printed from here.
    if (impresion.isEmpty()) return;
    DespachoNotas::Ejecutar(DespachoNotas::Plan{DespachoNotas::Paso::CertificarFel, impresion, false}, gface, QString(), idNcr);
}

}  // namespace frmMov_RefacturacionesLogica
