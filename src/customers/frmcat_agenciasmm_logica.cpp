/*
 * Does the data work behind the agency minimum and maximum windows: it checks input, builds the
 * stored-procedure statements and copies result rows into plain structs. A suggestion goes through
 * Generar in a fixed order, the dates first, then the period count, its limit and last the rows,
 * and stops at the first step that fails. A workbook load goes through Cargar, which reads each
 * row with LeerFila and Numero and writes it with GrabarMM, the same statement GuardarMM uses for
 * a single edit. No state is kept between calls, so the session, agency and user come in as
 * arguments.
 */
#include "customers/frmcat_agenciasmm_logica.h"

#include "customers/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

#include <QStringList>

namespace maxmin {

// The first failed check decides the answer, and the later ones rely on it: both dates are known
// to be present before they are compared. Equal dates pass, so a range of one day is accepted.
// Generar hands the control name back as `foco`.
Falta RevisarFechas(const std::optional<QDate>& inicial, const std::optional<QDate>& final_)
{
    if (!inicial) return {QStringLiteral("Error en Fecha Inicial"), QStringLiteral("FechaInicial")};
    if (!final_) return {QStringLiteral("Error en Fecha Final"), QStringLiteral("FechaFinal")};
    if (*final_ < *inicial) return {QStringLiteral("La fecha final debe ser mayor a la inicial"), QStringLiteral("FechaFinal")};
    return {};
}

QString RevisarPeriodos(int periodos)
{
    // Exactly 12 periods pass and 13 are refused; an empty string means accepted.
    if (periodos > kMaximoPeriodos)
        return QStringLiteral("El maximo de peridos posibles de calcular es de 12, cambie su rango de fechas");
    return {};
}

QString Asterisco(int paso)
{
    static constexpr int kEspacios[] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};
    // The second remainder keeps the index within 0 to 9 for negative steps too: -1 gives -1, then
    // 9, then 9. Step 13 gives index 3, so three spaces and the dash.
    const int i = ((paso % 10) + 10) % 10;
    return QString(kEspacios[i], QLatin1Char(' ')) + QLatin1Char('-');
}

QString AvisoCarga()
{
    return QStringList{QStringLiteral("El archivo de Excel debe contener la informacion en la hoja 1"),
                       QStringLiteral("La columna A tomara el codigo de presentacion, en la G el Mínimo"),
                       QStringLiteral("y en la H el Máximo, no se tomaran en cuenta productos con maximo"),
                       QStringLiteral("y minimo en cero, tampoco aquellos cuyo maximo es menor que el minimo,"),
                       QStringLiteral("esta informacion sobreescribe cualquiera existente en la base de datos,"),
                       QStringLiteral("en cuanto el sistema encuentre una celda en blanco se detendra")}
        .join(QLatin1Char('\r'));
}

base::Decimal Numero(const platform::XlsxCell& celda)
{
    // A true number wins, and text is parsed only when the cell holds none. Whatever is left
    // becomes zero, which LeerFila reads as the end of the sheet in column A and as a row to skip
    // in G or H.
    if (const auto n = celda.number()) return *n;
    if (celda.kind == platform::XlsxCell::Kind::Text) {
        if (const auto n = base::Decimal::leer(celda.text)) return *n;
    }
    return {};
}

FilaCarga LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    FilaCarga f;
    f.presentacion = Numero(hoja.cell(fila, 0)).entero();
    // `accion` still has its initial value Fin here, and that is how Cargar learns that the data
    // is over.
    if (f.presentacion == 0) return f;
    f.minimo = Numero(hoja.cell(fila, 6));
    f.maximo = Numero(hoja.cell(fila, 7));
    // One zero is enough to skip: minimum 0 with maximum 5 is not written. Minimum 5 with maximum
    // 5 is written, and minimum 5 with maximum 3 is skipped.
    f.accion = (f.minimo.esCero() || f.maximo.esCero() || f.maximo < f.minimo) ? FilaCarga::Accion::Saltar : FilaCarga::Accion::Grabar;
    return f;
}

namespace {

// Keeps Null apart from a real zero, so a row can carry no value at all.
std::optional<base::Decimal> numero(const db::Field& f)
{
    if (f.isNull()) return std::nullopt;
    return f.toDecimal();
}

}  // namespace

db::Statement Valores(qint64 idAgencia)
{
    return db::Statement::opcion(QStringLiteral("xopGetMaxMin"), QStringLiteral("01")).integer(QStringLiteral("IdAgencia"), idAgencia);
}

// No value means the query failed; an empty vector means it ran and the agency has no rows.
std::optional<std::vector<FilaMM>> ListarMM(shell::Llamadas& db, qint64 idAgencia)
{
    db::RecordSet rs;
    if (!db.consultar(Valores(idAgencia), rs)) return std::nullopt;
    std::vector<FilaMM> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdPresentacion")).toInt(), rs.text(QStringLiteral("IdArticulo")),
                         rs.text(QStringLiteral("Descripcion")), rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Proveedor")),
                         numero(rs.field(QStringLiteral("Minimo"))), numero(rs.field(QStringLiteral("Maximo"))),
                         rs.text(QStringLiteral("IdUsuario")), customers::FechaHora(rs.field(QStringLiteral("Fecha")))});
    return filas;
}

// Both selectors get identical parameters, so the periods counted by '01' and the rows returned by
// '02' come from the same request.
db::Statement Reporte(const char* selector, const Pedido& p)
{
    return db::Statement::procedure(QStringLiteral("xopRepMaximosMinimos"), QStringLiteral("Opcion"), QLatin1String(selector))
        .text(QStringLiteral("FInicial"), p.textoInicial)
        .text(QStringLiteral("FFinal"), p.textoFinal)
        .text(QStringLiteral("TipoPeriodo"), p.tipoPeriodo)
        .integer(QStringLiteral("IdAgencia"), p.idAgencia)
        .decimal(QStringLiteral("PMaximo"), p.pMaximo);
}

// The result shows how far the run got. `foco` is filled only when a date fails, `periodos`
// without `filas` means the limit or the second query stopped it, and `filas` may be present but
// empty when the server suggests nothing.
Generado Generar(shell::Llamadas& db, const Pedido& p, const std::function<void()>& antesDeSugerir)
{
    Generado g;
    const Falta f = RevisarFechas(p.inicial, p.final_);
    if (!f.ok()) {
        Funciones::MostrarError(f.mensaje);
        g.foco = f.control;
        return g;
    }
    db::RecordSet rs;
    if (!db.consultar(Reporte("01", p), rs) || rs.eof()) return g;
    g.periodos = int(rs.text(QStringLiteral("Periodos")).toLongLong());
    if (const QString aviso = RevisarPeriodos(*g.periodos); !aviso.isEmpty()) {
        Funciones::MostrarError(aviso);
        return g;
    }
    // Called only once the request has passed every check. The test is needed because calling an
    // empty std::function throws.
    if (antesDeSugerir) antesDeSugerir();
    db::RecordSet sugerencia;
    if (!db.consultar(Reporte("02", p), sugerencia)) return g;
    std::vector<Sugerencia> filas;
    for (; !sugerencia.eof(); sugerencia.next())
        filas.push_back({sugerencia.field(QStringLiteral("IdPresentacion")).toInt(), sugerencia.text(QStringLiteral("IdArticulo")),
                         sugerencia.text(QStringLiteral("Descripcion")).left(50), sugerencia.text(QStringLiteral("Presentacion")).left(50),
                         sugerencia.text(QStringLiteral("Proveedor")), numero(sugerencia.field(QStringLiteral("Promedio"))),
                         numero(sugerencia.field(QStringLiteral("MaximoS")))});
    g.filas = std::move(filas);
    return g;
}

// The maximum comes before the minimum, and both have the same type, so swapped arguments would
// still compile.
db::Statement GrabarMM(qint64 idAgencia, qint64 idPresentacion, const base::Decimal& maximo, const base::Decimal& minimo,
                       const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetMaxMin"), QStringLiteral("01"))
        .integer(QStringLiteral("IdAgencia"), idAgencia)
        .integer(QStringLiteral("IdPresentacion"), idPresentacion)
        .decimal(QStringLiteral("Maximo"), maximo)
        .decimal(QStringLiteral("Minimo"), minimo)
        .text(QStringLiteral("IdUsuario"), usuario);
}

Carga Cargar(shell::Llamadas& db, const platform::XlsxSheet& hoja, qint64 idAgencia, const QString& usuario,
             const std::function<void()>& paso)
{
    Carga c;
    // The writes go through this one session rather than `db`, and it is released on return.
    // Without a session the load counts as failed and the loop never starts.
    const std::unique_ptr<shell::Llamadas> cn = db.grupo();
    c.fallo = !cn;
    // Starts at 1 to pass over the heading row and stops after the first failed write. The last
    // index read is 99999; getting there without an end row leaves both `completa` and `fallo`
    // false.
    for (int fila = 1; !c.fallo && fila < kUltimaFila; ++fila) {
        if (paso) paso();
        const FilaCarga f = LeerFila(hoja, fila);
        if (f.accion == FilaCarga::Accion::Fin) {
            c.completa = true;
            break;
        }
        if (f.accion == FilaCarga::Accion::Saltar) continue;
        c.fallo = !cn->grabar(GrabarMM(idAgencia, f.presentacion, f.maximo, f.minimo, usuario));
    }
    return c;
}

// A failed query and a presentation without a row give the same empty result.
std::optional<DatosMM> LeerMM(shell::Llamadas& db, qint64 idPresentacion, qint64 idAgencia)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetAgenciasResurtido"), QStringLiteral("09"))
                          .integer(QStringLiteral("IdPresentacion"), idPresentacion)
                          .integer(QStringLiteral("IdAgencia"), idAgencia),
                      rs)
        || rs.eof())
        return std::nullopt;
    const auto texto = [](const db::Field& f) { return f.isNull() ? QString() : f.toDecimal().conMiles(2); };
    return DatosMM{rs.text(QStringLiteral("IdArticulo")),   rs.text(QStringLiteral("Articulo")), rs.text(QStringLiteral("Presentacion")),
                   rs.text(QStringLiteral("Proveedor")),    rs.text(QStringLiteral("IdUsuario")),
                   customers::FechaHora(rs.field(QStringLiteral("Fecha"))), texto(rs.field(QStringLiteral("Maximo"))),
                   texto(rs.field(QStringLiteral("Minimo")))};
}

GuardadoMM GuardarMM(shell::Llamadas& db, qint64 idAgencia, qint64 idPresentacion, const QString& maximo, const QString& minimo,
                     const QString& usuario)
{
    // Text that cannot be read as a number counts as zero. A maximum of "abc" with a minimum of 5
    // is therefore refused, since 0 is less than 5, while equal values go through to the write.
    const base::Decimal mayor = base::Decimal::leer(maximo).value_or(base::Decimal());
    const base::Decimal menor = base::Decimal::leer(minimo).value_or(base::Decimal());
    if (mayor < menor) {
        Funciones::MostrarError(QStringLiteral("El maximo debe ser mayor al minimo"));
        return {false, true};
    }
    // A failed write returns both flags false; only the comparison above sends the focus to the
    // maximum.
    return {db.grabar(GrabarMM(idAgencia, idPresentacion, mayor, menor, usuario)), false};
}

std::optional<std::vector<Articulo>> BuscarArticulos(shell::Llamadas& db, const QString& consulta)
{
    db::RecordSet rs;
    // The search text is cut to its first 100 characters before it is sent.
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetArticulos"), QStringLiteral("48")).text(QStringLiteral("Consulta"), consulta.left(100)),
                      rs))
        return std::nullopt;
    std::vector<Articulo> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdPresentacion")).toInt(), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Articulo")),
                         rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Marca")), rs.text(QStringLiteral("Proveedor"))});
    return filas;
}

}  // namespace maxmin
