/*
 * Holds the rules and database calls for internal customers, with no window of its own. Small
 * builders pick a selector and bind the parameters; the reading functions run those statements
 * through the shell::Llamadas they are given and copy the rows into plain structs. On a save, the
 * typed values are compared with those read earlier to word the log. The import turns sheet rows
 * into statements one at a time until a row has no SKU.
 */
#include "customers/frmcat_clienteinterno_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace clienteinterno {

QString SiNo(int soloLista)
{
    return soloLista ? QStringLiteral("SI") : QStringLiteral("NO");
}

// Text that cannot be read gives zero, so callers cannot tell it from a typed 0. LeerFila calls
// leer directly because it needs that difference.
base::Decimal Margen(const QString& texto)
{
    return base::Decimal::leer(texto).value_or(base::Decimal());
}

QString TextoLog(const Guardado& antes, const QString& margenTecleado, const QString& estado, int soloLista)
{
    QString log;
    auto unir = [&log](const QString& frase) { log += (log.isEmpty() ? QString() : QStringLiteral(", ")) + frase; };
    if (Margen(margenTecleado) != antes.margen)
        unir(QStringLiteral("El usuario modifico el margen de [") + antes.margen.conMiles(2) + QStringLiteral("] a [") + margenTecleado
             + QStringLiteral("]"));
    if (estado != antes.estado)
        unir(QStringLiteral("El usuario modifico el estado de [") + antes.estado + QStringLiteral("] a [") + estado + QStringLiteral("]."));
    // Both sides are reduced to zero or not zero, the same test SiNo makes, so the sentence cannot
    // read from SI to SI.
    if ((soloLista != 0) != (antes.soloLista != 0))
        unir(QStringLiteral("El usuario modifico la seleccion de productos de solo los de lista de detalle de [") + SiNo(antes.soloLista)
             + QStringLiteral("] a [") + SiNo(soloLista) + QStringLiteral("]."));
    return log;
}

// The SKU may be a numeric cell or text that reads as a number. Anything else becomes 0 and marks
// the end, so a written note in the first column stops the import just as an empty cell does.
FilaPlantilla LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    FilaPlantilla f;
    const platform::XlsxCell& sku = hoja.cell(fila, 0);
    std::optional<base::Decimal> n = sku.number();
    if (!n && sku.kind == platform::XlsxCell::Kind::Text) n = base::Decimal::leer(sku.text);
    f.presentacion = n ? n->entero() : 0;
    if (f.presentacion == 0) {
        f.fin = true;
        return f;
    }
    const platform::XlsxCell& m = hoja.cell(fila, 5);
    f.margen = m.number();
    if (!f.margen && m.kind == platform::XlsxCell::Kind::Text) f.margen = base::Decimal::leer(m.text);
    // An empty cell means a margin of 0, while text that is no number leaves margen without a
    // value for the caller to report.
    if (!f.margen && m.isEmpty()) f.margen = base::Decimal();
    return f;
}

namespace {

// The selectors are numbered apart from those of set: 01 lists customers here but adds one there.
db::Statement get(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopGetClienteInterno"), QLatin1String(selector));
}

db::Statement set(const char* selector)
{
    return db::Statement::opcion(QStringLiteral("xopSetClienteInterno"), QLatin1String(selector));
}

// The last rows a template import reads.
constexpr int kUltimaFila = 100000;

}  // namespace

db::Statement Lista()
{
    return get("01");
}

db::Statement Leer(const QString& idCliente)
{
    return get("02").text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Log(const QString& idCliente)
{
    return get("03").text(QStringLiteral("IdCliente"), idCliente);
}

db::Statement Productos(const QString& idCliente, const QString& consulta)
{
    return get("04").text(QStringLiteral("IdCliente"), idCliente).text(QStringLiteral("Consulta"), consulta);
}

// nullopt means the query failed; an empty vector means it ran and found no customers.
std::optional<std::vector<Fila>> Listar(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(Lista(), rs)) return std::nullopt;
    std::vector<Fila> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdCliente")), rs.text(QStringLiteral("Nombre")), rs.text(QStringLiteral("Estado")),
                         Margen(rs.text(QStringLiteral("Margen")))});
    return filas;
}

// A failed query and a missing customer both give nullopt. The caller has to keep guardado as
// read, since Guardar compares the change with it.
std::optional<Datos> LeerDatos(shell::Llamadas& db, const QString& idCliente)
{
    db::RecordSet rs;
    if (!db.consultar(Leer(idCliente), rs) || rs.eof()) return std::nullopt;
    Datos d;
    d.nombre = rs.text(QStringLiteral("Nombre"));
    d.guardado.margen = rs.field(QStringLiteral("Margen")).toDecimal();
    d.guardado.estado = rs.text(QStringLiteral("Estado"));
    d.guardado.soloLista = rs.text(QStringLiteral("SoloLista")) == QLatin1String("0") ? 0 : 1;
    d.auditoria = customers::LeerAuditoria(rs);
    return d;
}

// Builds the statement without running it. A margin that cannot be read is sent as 0.
db::Statement Grabar(bool nuevo, const Cambio& c, const QString& log, const QString& usuario)
{
    return set(nuevo ? "01" : "02")
        .text(QStringLiteral("IdCliente"), c.idCliente)
        .decimal(QStringLiteral("Margen"), Margen(c.margen))
        .text(QStringLiteral("Estado"), c.activo ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdUsuario"), usuario)
        .text(QStringLiteral("LogText"), log)
        .integer(QStringLiteral("SoloLista"), c.soloLista);
}

// The log is worded first because it travels inside the statement. The state letter is derived
// here and again in Grabar; the two must agree, or the log would name a state that was not the one
// sent.
bool Guardar(shell::Llamadas& db, bool nuevo, const Guardado& antes, const Cambio& c, const QString& usuario)
{
    const QString estado = c.activo ? QStringLiteral("A") : QStringLiteral("I");
    const QString log = nuevo ? QString() : TextoLog(antes, c.margen, estado, c.soloLista);
    return db.grabar(Grabar(nuevo, c, log, usuario));
}

// IdPresentacion is converted from its text to 64 bits, and toLongLong gives 0 when the text is no
// number.
std::optional<std::vector<Producto>> ListarProductos(shell::Llamadas& db, const QString& idCliente, const QString& consulta)
{
    db::RecordSet rs;
    if (!db.consultar(Productos(idCliente, consulta), rs)) return std::nullopt;
    std::vector<Producto> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdTabla")).toInt(), rs.text(QStringLiteral("IdPresentacion")).toLongLong(),
                         rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Presentacion")),
                         rs.text(QStringLiteral("Proveedor")), rs.field(QStringLiteral("Margen")).toDecimal()});
    return filas;
}

// The result of the save is not passed on: true says that the user agreed, even if the database
// refused the removal.
bool QuitarProducto(shell::Llamadas& db, qint64 idTabla, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar el registro seleccionado?"), QStringLiteral("Eliminar?"))) return false;
    db.grabar(set("04").integer(QStringLiteral("IdTabla"), idTabla).text(QStringLiteral("IdUsuario"), usuario));
    return true;
}

db::Statement GrabarProducto(const QString& idCliente, const base::Decimal& margen, const QString& usuario, qint64 idPresentacion)
{
    return set("03")
        .text(QStringLiteral("IdCliente"), idCliente)
        .decimal(QStringLiteral("Margen"), margen)
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("IdPresentacion"), idPresentacion);
}

// cn is held until the function returns, so the rows share it. A null one ends the loop before the
// first row and gives false, as does reaching the row limit.
bool Importar(shell::Llamadas& db, const platform::XlsxSheet& hoja, const QString& idCliente, const QString& usuario)
{
    const auto falla = [](const QString& texto) { Funciones::Mensaje(texto, QStringLiteral("Error"), ui::Icon::Critical); };
    const std::unique_ptr<shell::Llamadas> cn = db.grupo();
    for (int fila = 1; cn && fila < kUltimaFila; ++fila) {
        const FilaPlantilla f = LeerFila(hoja, fila);
        if (f.fin) return true;
        if (!f.margen) {
            falla(QStringLiteral("El margen de la fila %1 no es un valor numerico").arg(fila + 1));
            continue;
        }
        cn->grabar(GrabarProducto(idCliente, *f.margen, usuario, f.presentacion));
    }
    return false;
}

QString FinDeImportacion(bool completa)
{
    return completa ? QStringLiteral("Carga finalizada") : QStringLiteral("Carga Finalizada");
}

}  // namespace clienteinterno
