/*
 * Holds the database side of sales commissions: cuts, monthly rates and sellers' goals. One set of
 * functions only builds statements, and the others run them through shell::Llamadas, turn the rows
 * into plain structures and show the messages. Cuts exist in a classic and a 2024 scheme with
 * separate procedures, and Cortar and EliminarCorte choose between them by a flag. Readers answer
 * nullopt when the query fails and an empty vector when it finds nothing, so callers can tell the
 * two apart.
 */
#include "reports/comisiones.h"

#include "base/texto.h"
#include "db/respuesta.h"
#include "platform/xlsx.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QLocale>

namespace reports::comisiones {

namespace {

// Reviewing and making a classic cut are the same call but for RETORNA, "S" to review and "N" to
// make it. Sharing the other parameters here ensures that what is made is what was reviewed.
db::Statement corteA(const QString& retorna, const QString& fecha, const QString& vendedor, const QString& usuario,
                     const QString& moneda)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisiones"), QStringLiteral("OPCION"), QStringLiteral("A"))
        .text(QStringLiteral("FECHA_CORTE"), fecha)
        .text(QStringLiteral("IDVENDEDOR"), vendedor)
        .text(QStringLiteral("USUARIO"), usuario)
        .text(QStringLiteral("RETORNA"), retorna)
        .text(QStringLiteral("IDMONEDA"), moneda);
}

}  // namespace

db::Statement revisarCorte(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda)
{
    return corteA(QStringLiteral("S"), fecha, vendedor, usuario, moneda);
}

db::Statement efectuarCorte(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda)
{
    return corteA(QStringLiteral("N"), fecha, vendedor, usuario, moneda);
}

db::Statement reimprimirCorte(int corte)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisiones"), QStringLiteral("OPCION"), QStringLiteral("01"))
        .integer(QStringLiteral("CORTE_VENTAS"), corte);
}

db::Statement eliminarCorte(int corte, const QString& usuario, const QString& tipo)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasComisiones"), QStringLiteral("02"))
        .integer(QStringLiteral("IdCorte"), corte)
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("Tipo"), tipo);
}

// Unlike the classic scheme there is no review variant: this call makes the cut straight away.
db::Statement efectuarCorte2024(const QString& fecha, const QString& vendedor, const QString& usuario, const QString& moneda)
{
    return db::Statement::opcion(QStringLiteral("xopGetComisiones2024"), 1)
        .text(QStringLiteral("FECHA_CORTE"), fecha)
        .text(QStringLiteral("IDVENDEDOR"), vendedor)
        .text(QStringLiteral("IDUSUARIO"), usuario)
        .text(QStringLiteral("IDMONEDA"), moneda);
}

db::Statement reimprimirCorte2024(int corte)
{
    return db::Statement::opcion(QStringLiteral("xopGetComisiones2024"), 3).integer(QStringLiteral("Corte_Ventas"), corte);
}

db::Statement eliminarCorte2024(int corte, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopGetComisiones2024"), 2)
        .integer(QStringLiteral("Corte_Ventas"), corte)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement descuentosCorte(int corte)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisiones"), QStringLiteral("OPCION"), QStringLiteral("B"))
        .integer(QStringLiteral("CORTE_VENTAS"), corte);
}

db::Statement listaCortes(const QString& inicial, const QString& final_, const QString& tipo, const QString& vendedor)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasComisiones"), QStringLiteral("01"))
        .text(QStringLiteral("FechaInicial"), inicial)
        .text(QStringLiteral("FechaFinal"), final_)
        .text(QStringLiteral("Tipo"), tipo)
        .text(QStringLiteral("IdVendedor"), vendedor);
}

db::Statement mesesConTasa(int anio)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasComisiones"), QStringLiteral("02"))
        .integer(QStringLiteral("Año"), anio);
}

db::Statement vendedoresDelMes(const QString& mes, const QString& anio)
{
    return db::Statement::opcion(QStringLiteral("xopGetVentasComisiones"), QStringLiteral("03"))
        .text(QStringLiteral("Mes"), mes)
        .text(QStringLiteral("Año"), anio);
}

// The year goes as "Ano" here but as "Año" in grabarMeta and in the two month queries; the names
// belong to each procedure and must not be evened out.
db::Statement grabarTasa(const QString& mes, const QString& anio, const QString& tasa, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVentasComisiones"), QStringLiteral("01"))
        .text(QStringLiteral("Mes"), mes)
        .text(QStringLiteral("Ano"), anio)
        .decimal(QStringLiteral("Tasa"), tasa)
        .text(QStringLiteral("IdUsuario"), usuario);
}

// The goal travels as text into a decimal parameter, so it must already be a valid number;
// CargarMetas checks that before calling.
db::Statement grabarMeta(const QString& vendedor, const QString& mes, const QString& anio, const QString& meta,
                         const QString& tabla, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetVendedores"), QStringLiteral("01"))
        .text(QStringLiteral("IdVendedor"), vendedor)
        .text(QStringLiteral("Mes"), mes)
        .text(QStringLiteral("Año"), anio)
        .decimal(QStringLiteral("Meta"), meta)
        .text(QStringLiteral("Tabla"), tabla)
        .text(QStringLiteral("IdUsuario"), usuario);
}

db::Statement meses()
{
    // The quoted aliases keep the column names in capitals.
    return db::Statement::sql(QStringLiteral("SELECT idmes AS \"IDMES\", largoesp AS \"LARGOESP\" FROM meses ORDER BY idmes"));
}

db::Statement tablasMedicion()
{
    return db::Statement::sql(QStringLiteral("SELECT DISTINCT tabla AS \"TABLA\" FROM ventascomisionestablas ORDER BY tabla"));
}

QString textoFecha(const QDate& fecha)
{
    // The C locale fixes English month names whatever the workstation's language: 5 January 2024
    // gives 05-Jan-2024.
    return QLocale::c().toString(fecha, QStringLiteral("dd-MMM-yyyy"));
}

// Keeps the raw value along with the decimal. `monto` is set only for a field that is not null, so
// an absent figure is not taken for an entered one.
Cifra cifra(const db::Field& f)
{
    Cifra c;
    c.valor = f.toVariant();
    if (!f.isNull()) c.monto = f.toDecimal();
    return c;
}

std::optional<std::vector<MesTasa>> LeerMesesConTasa(shell::Llamadas& db, int anio)
{
    db::RecordSet rs;
    // nullopt means the query failed. A year without rows still answers a vector, an empty one.
    if (!db.consultar(mesesConTasa(anio), rs)) return std::nullopt;
    std::vector<MesTasa> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("Mes")), rs.text(QString::fromUtf8("Año")), cifra(rs.field(QStringLiteral("Tasa"))),
                         rs.text(QStringLiteral("IdUsuario")), rs.field(QStringLiteral("Fecha")).toVariant()});
    return filas;
}

std::optional<std::vector<VendedorMes>> LeerVendedoresDelMes(shell::Llamadas& db, const QString& mes, const QString& anio)
{
    db::RecordSet rs;
    if (!db.consultar(vendedoresDelMes(mes, anio), rs)) return std::nullopt;
    std::vector<VendedorMes> filas;
    for (; !rs.eof(); rs.next()) {
        VendedorMes v;
        v.idVendedor = rs.text(QStringLiteral("IdVendedor"));
        v.vendedor = rs.text(QStringLiteral("Vendedor"));
        v.ventaNeta = cifra(rs.field(QStringLiteral("VentaNeta")));
        v.notasCredito = cifra(rs.field(QStringLiteral("NotasCredito")));
        v.meta = cifra(rs.field(QStringLiteral("Meta")));
        v.ventaFinal = cifra(rs.field(QStringLiteral("VentaFinal")));
        v.cobro = cifra(rs.field(QStringLiteral("Cobro")));
        const db::Field pMeta = rs.field(QStringLiteral("PMeta"));
        // PMeta2 stands in when PMeta is zero: 0 and 85 give 85, while 90 and 85 give 90.
        v.porcentajeMeta = cifra(pMeta.toDecimal().esCero() ? rs.field(QStringLiteral("PMeta2")) : pMeta);
        v.margen = cifra(rs.field(QStringLiteral("Margen")));
        v.comision = cifra(rs.field(QStringLiteral("Comision")));
        filas.push_back(v);
    }
    return filas;
}

bool GrabarTasa(shell::Llamadas& db, const QString& mes, const QString& anio, const QString& tasa, const QString& usuario)
{
    db::RecordSet rs;
    if (!db.consultar(grabarTasa(mes, anio, tasa, usuario), rs)) return false;
    // The procedure answers with a text, and an empty one means the rate was recorded. A refusal
    // is shown here, so the caller need only look at the result.
    const QString error = db::leerRespuesta(rs).texto;
    if (error.isEmpty()) return true;
    Funciones::MostrarError(error);
    return false;
}

std::optional<int> RevisarNumeroCorte(const QString& texto)
{
    // The conversion to int comes before the test, so a fraction below 1 becomes 0 and is refused
    // as well.
    const int corte = int(Funciones::ANumero(texto));
    if (corte > 0) return corte;
    Funciones::Mensaje(QStringLiteral("EL NUMERO DE CORTE DEBE SER MAYOR QUE CERO"), QStringLiteral("ERROR"));
    return std::nullopt;
}

std::optional<std::vector<Corte>> LeerCortes(shell::Llamadas& db, const QString& inicial, const QString& final_, const QString& tipo,
                                             const QString& vendedor)
{
    db::RecordSet rs;
    if (!db.consultar(listaCortes(inicial, final_, tipo, vendedor), rs)) return std::nullopt;
    std::vector<Corte> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdCorte")), rs.field(QStringLiteral("Fecha")).toVariant().toDateTime(),
                         rs.field(QStringLiteral("CorteAl")).toVariant().toDate(), rs.text(QStringLiteral("IdVendedor")),
                         rs.text(QStringLiteral("Vendedor")), rs.text(QStringLiteral("IdUsuarioEmite")), rs.text(QStringLiteral("Moneda")),
                         rs.text(QStringLiteral("Tipo"))});
    return filas;
}

// `tipo` counts only for a classic cut; the 2024 procedure takes no such parameter.
void EliminarCorte(shell::Llamadas& db, bool esquema2024, int corte, const QString& usuario, const QString& tipo)
{
    db.grabar(esquema2024 ? eliminarCorte2024(corte, usuario) : eliminarCorte(corte, usuario, tipo));
}

// False covers both a failed query and a cut without discounts, but the message appears only for
// the second.
bool HayDescuentos(shell::Llamadas& db, int corte)
{
    db::RecordSet rs;
    if (!db.consultar(descuentosCorte(corte), rs)) return false;
    if (!rs.eof()) return true;
    Funciones::Mensaje(QStringLiteral("NO HAY DESCUENTOS PARA ESTE CORTE"), QStringLiteral("CORTE COMISIONES"));
    return false;
}

namespace {

void sinPendientes()
{
    Funciones::Mensaje(QStringLiteral("NO HAY FACTURAS PENDIENTES DE PAGO"), QStringLiteral("CORTE COMISIONES"));
}

}  // namespace

// Answers the number of the cut made, or nullopt when there is none, either because a query failed
// or because no invoices were pending, which is the case that shows the message here.
std::optional<int> Cortar(shell::Llamadas& db, bool esquema2024, const QString& fecha, const QString& vendedor, const QString& usuario,
                          const QString& moneda)
{
    db::RecordSet rs;
    // One call both looks for invoices and makes the cut, so no rows means that nothing was
    // pending. The number comes from CORTE_VENTAS, whereas the classic cut returns it as CORTE.
    if (esquema2024) {
        if (!db.consultar(efectuarCorte2024(fecha, vendedor, usuario, moneda), rs)) return std::nullopt;
        if (rs.eof()) {
            sinPendientes();
            return std::nullopt;
        }
        return int(rs.field(QStringLiteral("CORTE_VENTAS")).toInt());
    }
    // The classic cut is reviewed first, and without rows it stops here, before the call that
    // makes the cut is ever sent.
    if (!db.consultar(revisarCorte(fecha, vendedor, usuario, moneda), rs)) return std::nullopt;
    if (rs.eof()) {
        sinPendientes();
        return std::nullopt;
    }
    db::RecordSet hecho;
    if (!db.consultar(efectuarCorte(fecha, vendedor, usuario, moneda), hecho)) return std::nullopt;
    // Another workstation took the same invoices in between.
    if (hecho.eof()) {
        sinPendientes();
        return std::nullopt;
    }
    return int(hecho.field(QStringLiteral("CORTE")).toInt());
}

// Reads the seller from the first column and the goal from the second. An empty or blank seller
// marks the end of the list, so rows below a gap are not read. A goal that is not numeric leaves
// `meta` unset for CargarMetas to refuse.
FilaMeta LeerFilaMeta(const platform::XlsxSheet& hoja, int fila)
{
    const platform::XlsxCell& a = hoja.cell(fila, 0);
    FilaMeta f;
    f.vendedor = a.text.trimmed();
    if (a.isEmpty() || f.vendedor.isEmpty()) {
        f.fin = true;
        return f;
    }
    if (const auto meta = hoja.cell(fila, 1).number()) f.meta = meta->texto();
    return f;
}

// Records the goals of rows `primera` to `ultima`, calling `marcar` after each row that was
// answered or refused, with an empty text for a recorded one. `fila` ends at the row where the
// work stopped. With rows 2 to 10 and a blank row 5, rows 2 to 4 are marked and `fila` is 5; with
// no blank it ends at 11. If row 5 fails in the database `fila` is 5 too, and `completa` false
// tells the cases apart.
Carga CargarMetas(shell::Llamadas& db, const platform::XlsxSheet& hoja, int primera, int ultima, const QString& mes,
                  const QString& anio, const QString& tabla, const QString& usuario,
                  const std::function<void(int fila, const QString& rechazo)>& marcar)
{
    Carga c;
    c.fila = primera;
    // The group is opened once and serves all the rows. Without it nothing is sent, and `fila`
    // stays at the first row.
    const std::unique_ptr<shell::Llamadas> cn = db.grupo();
    if (!cn) {
        c.completa = false;
        return c;
    }
    for (; c.fila <= ultima; ++c.fila) {
        const FilaMeta f = LeerFilaMeta(hoja, c.fila);
        if (f.fin) break;
        QString rechazo;
        if (!f.meta) {
            // A goal that is no number is refused here rather than sent as 0.
            rechazo = QStringLiteral("LA META NO ES UN NUMERO VALIDO");
        } else {
            db::RecordSet rs;
            if (!cn->consultar(grabarMeta(f.vendedor, mes, anio, *f.meta, tabla, usuario), rs)) {
                // The failure has been shown; the rows before it stay recorded and marked.
                c.completa = false;
                break;
            }
            rechazo = db::leerRespuesta(rs).texto;
        }
        // A refused row does not stop the load: the flag stays set once raised, and the next row
        // is tried.
        c.errores = c.errores || !rechazo.isEmpty();
        marcar(c.fila, rechazo);
    }
    return c;
}

}  // namespace reports::comisiones
