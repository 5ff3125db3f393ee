/*
 * Builds the database calls for the lines of a special price list and turns their results into
 * typed rows, cell texts and computed figures. Reading goes from a statement to a record set and
 * then to plain structs, with the text formatting kept in separate helpers. On the editing side, a
 * general price is read first, the typed price is then turned into a factor over it, and that
 * factor goes into the save statement. Functions that talk to the server take the connection as an
 * argument and show some messages themselves, so a caller mostly decides whether to go on or
 * close.
 */
#include "catalog/frmcat_listaspreciosesp_logica.h"

#include "db/respuesta.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosEspLogica {

namespace {

// Keeps a null column apart from a real 0, so that a missing figure ends up as a blank cell rather
// than as "0.0000".
std::optional<base::Decimal> numero(const db::RecordSet& rs, const char* columna)
{
    const db::Field f = rs.field(QLatin1String(columna));
    if (f.isNull()) return std::nullopt;
    return f.toDecimal();
}

QString formato(const std::optional<base::Decimal>& v, const char* f)
{
    return v ? print::format(*v, QLatin1String(f)) : QString();
}

QString fecha(const QDate& d) { return d.isValid() ? print::format(d, QStringLiteral("dd-MMM-yyyy")) : QString(); }

const QString kErrorCosto = QStringLiteral("ERROR EN COSTO");

}  // namespace

// The order is a contract: the kCol constants in the header and the texts from Textos count on it.
// "Costo" is the sixth heading, hence kColCosto = 6, and the 14 texts of Textos fill columns 6 to
// 19. Moving or inserting a heading means changing both.
QStringList Encabezados()
{
    return {QStringLiteral("IdTabla"),       QStringLiteral("SKU"),          QStringLiteral("Codigo"),
            QStringLiteral("Articulo"),      QStringLiteral("Proveedor"),    QStringLiteral("Costo"),
            QStringLiteral("Precio Lista"),  QStringLiteral("Precio Especial"), QStringLiteral("Descuento"),
            QStringLiteral("Ganancia"),      QStringLiteral("Margen"),       QStringLiteral("Factor"),
            QStringLiteral("Valido Desde"),  QStringLiteral("Valido Hasta"), QStringLiteral("Precio Anterior KG"),
            QStringLiteral("Precio Sistema KG"), QStringLiteral("Precio Autorizado KG"), QStringLiteral("Costo Recompra KG"),
            QStringLiteral("Comentarios")};
}

db::Statement Consulta(const QString& idListaPrecios)
{
    // toLongLong gives 0 for an id that is empty or not a number, so such an id is sent as list 0
    // and raises no error here.
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("Opcion"), QStringLiteral("02"))
        .integer(QStringLiteral("IdListaPrecios"), idListaPrecios.toLongLong());
}

// Reads from the record set's current row to its end and leaves it there, so the same set cannot
// be passed through twice without rewinding.
std::vector<Linea> Filas(db::RecordSet& rs)
{
    std::vector<Linea> out;
    for (; !rs.eof(); rs.next()) {
        Linea l;
        l.idTabla = rs.field(QStringLiteral("IdTabla")).toInt();
        l.idPresentacion = rs.field(QStringLiteral("IdPresentacion")).toInt();
        l.codigo = rs.text(QStringLiteral("IdArticulo"));
        l.descripcion = rs.text(QStringLiteral("Descripcion"));
        l.proveedor = rs.text(QStringLiteral("Proveedor"));
        l.comentarios = rs.text(QStringLiteral("Comentarios"));
        l.costo = numero(rs, "COSTO");
        l.precioOriginal = numero(rs, "PrecioOriginal");
        l.precioEspecial = numero(rs, "PrecioEspecial");
        l.factor = numero(rs, "Factor");
        l.precioAn = numero(rs, "PrecioAn");
        l.preA = numero(rs, "PreA");
        l.precioAu = numero(rs, "PrecioAu");
        l.costoR = numero(rs, "CostoR");
        l.desde = rs.field(QStringLiteral("Desde")).toDate();
        l.vence = rs.field(QStringLiteral("Vence")).toDate();
        out.push_back(std::move(l));
    }
    return out;
}

// The cost is tested before the special price, so a line lacking both shows the error text, not a
// blank. With a special price of 12 and a cost of 10 the gain is 2.
QString Ganancia(const std::optional<base::Decimal>& especial, const std::optional<base::Decimal>& costo, int decimales)
{
    if (!costo || costo->esCero()) return kErrorCosto;
    if (!especial) return QString();
    return (*especial - *costo).conMiles(decimales);
}

// The percentage is taken over the cost, not over the selling price: special 12 and cost 10 give
// 100 × 2 ÷ 10 = 20. The zero test must stay ahead of the division.
QString Margen(const std::optional<base::Decimal>& especial, const std::optional<base::Decimal>& costo, int decimales)
{
    if (!costo || costo->esCero()) return kErrorCosto;
    if (!especial) return QString();
    // Multiplying by 100 before dividing keeps the rounding of the quotient from being magnified a
    // hundredfold.
    const base::Decimal m = (base::Decimal(100) * (*especial - *costo)).dividido(*costo, 6);
    return m.conMiles(decimales) + QStringLiteral(" %");
}

QStringList Textos(const Linea& l)
{
    std::optional<base::Decimal> descuento;
    // This discount is an amount, not a percentage: list price 100 and special price 80 give 20.
    // It stays blank when either price is missing.
    if (l.precioOriginal && l.precioEspecial) descuento = *l.precioOriginal - *l.precioEspecial;
    return {formato(l.costo, "##,##0.0000"),
            formato(l.precioOriginal, "##,##0.0000"),
            formato(l.precioEspecial, "##,##0.0000"),
            formato(descuento, "##,##0.0000"),
            Ganancia(l.precioEspecial, l.costo),
            Margen(l.precioEspecial, l.costo),
            formato(l.factor, "##,##0.00000"),
            fecha(l.desde),
            fecha(l.vence),
            formato(l.precioAn, "##,##0.00"),
            formato(l.preA, "##,##0.00"),
            formato(l.precioAu, "##,##0.00"),
            formato(l.costoR, "##,##0.00"),
            l.comentarios};
}

// A special price of 80 over a general price of 100 gives 0.8. A special price above the general
// one is accepted and gives a factor over 1.
std::optional<base::Decimal> Factor(const base::Decimal& especial, const base::Decimal& general)
{
    if (general.esCero()) return std::nullopt;
    return especial.dividido(general, 6);
}

// A factor of 0.8 reads as 20 percent; a factor of 1.1 gives −10, a surcharge shown as a negative
// discount.
QString TextoDescuento(const base::Decimal& factor)
{
    return print::format(base::Decimal(100) * (base::Decimal(1) - factor), QStringLiteral("##,##0.0000")) + QStringLiteral(" %");
}

// DESCUENTO carries the factor from Factor, not the percentage on screen: 80 over 100 is sent as
// 0.8, not 20. Factor and price share a type, so swapping them in a call would still compile.
db::Statement Guardar(const QString& idListaPrecios, const QString& idArticulo, qint64 idPresentacion, const base::Decimal& factor,
                      const QString& usuario, const base::Decimal& precio, const QString& idMoneda)
{
    return db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("O"))
        .integer(QStringLiteral("IDLISTAPRECIOS"), idListaPrecios.toLongLong())
        .text(QStringLiteral("IDARTICULO"), idArticulo)
        .integer(QStringLiteral("IDPRESENTACION"), idPresentacion)
        .decimal(QStringLiteral("DESCUENTO"), factor)
        .text(QStringLiteral("USUARIO"), usuario)
        .decimal(QStringLiteral("PRECIO"), precio)
        .text(QStringLiteral("IDMONEDA"), idMoneda);
}

// Same order as the fields of Consumo, which holds one value per heading.
QStringList EncabezadosConsumo()
{
    return {QStringLiteral("Codigo"),          QStringLiteral("Articulo"),       QStringLiteral("Valido Desde"),
            QStringLiteral("Valido Hasta"),    QStringLiteral("Consumo Mensual"), QStringLiteral("Consumo Total"),
            QStringLiteral("Actual Mensual"),  QStringLiteral("Actual Total")};
}

}  // namespace frmCat_ListasPreciosEspLogica

namespace frmCat_ListasPreciosEspLogica {

namespace {

const QString kCuatro = QStringLiteral("##,##0.0000");

}  // namespace

bool VeCostos(shell::Llamadas& db) { return shell::TienePermiso(db, QStringLiteral("COS"), true); }

// Three outcomes: a failed call leaves both flags false, a refused list sets both, and a good read
// sets `leida` alone. Testing `leida` by itself therefore does not tell a refusal from a list
// without lines.
Lectura LeerLineas(shell::Llamadas& db, const QString& idListaPrecios)
{
    Lectura l;
    db::RecordSet rs;
    if (!db.consultar(Consulta(idListaPrecios), rs)) return l;
    l.leida = true;
    // A refusal arrives as text in the "Error" column of the first row. The end test comes first
    // because a list with no rows is valid and has no row to look at. Looking does not advance the
    // set, so Filas still starts at the first line.
    if (!rs.eof() && !rs.text(QStringLiteral("Error")).isEmpty()) {
        Funciones::MostrarError(rs.text(QStringLiteral("Error")));
        l.rechazada = true;
        return l;
    }
    l.lineas = Filas(rs);
    return l;
}

bool EliminarLinea(shell::Llamadas& db, qint64 idTabla)
{
    // Nothing is sent until the answer is Yes; closing or declining the question leaves the line
    // as it was.
    if (ui::messages().box(QStringLiteral("Eliminar?"), QStringLiteral("Desea eliminar el precio seleccionado?"), ui::Icon::Question,
                           ui::Buttons::YesNo)
        != ui::Answer::Yes)
        return false;
    db.grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("N"))
                  .integer(QStringLiteral("IDTABLA"), idTabla));
    return true;
}

// Nothing is returned when the call fails, while a search without matches gives an empty vector;
// callers should keep the two apart.
std::optional<std::vector<Candidata>> Candidatas(shell::Llamadas& db, const QString& consulta, const QString& idListaPrecios)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetArticulos"), QStringLiteral("OPCION"), QStringLiteral("3"))
                          .text(QStringLiteral("CONSULTA"), consulta)
                          .integer(QStringLiteral("IDLISTAPRECIOS"), idListaPrecios.toLongLong()),
                      rs))
        return std::nullopt;
    std::vector<Candidata> filas;
    // The values are matched to Candidata by position, so reordering its fields means reordering
    // these. A balance of 0 or below counts as out of stock.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")),
                         rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Proveedor")),
                         rs.field(QStringLiteral("Saldo")).toDecimal() > base::Decimal(0)});
    return filas;
}

namespace {

// Shared by the new and the existing line, so both queries must return PGENERAL and COSTO. The
// general price is kept as a number beside its text so that the factor can be worked out from the
// unformatted figure.
void completar(Precio& p, const db::RecordSet& rs)
{
    p.generalValor = rs.field(QStringLiteral("PGENERAL")).toDecimal();
    p.costo = print::format(rs.field(QStringLiteral("COSTO")).toDecimal(), kCuatro);
    p.general = print::format(p.generalValor, kCuatro);
}

}  // namespace

// Leaves article, description and presentation empty in the result, since the caller opening a new
// line already knows them.
std::optional<Precio> LeerPrecioNuevo(shell::Llamadas& db, qint64 idPresentacion, const QString& moneda, const QString& idListaPrecios)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("O"))
                          .integer(QStringLiteral("IDPRESENTACION"), idPresentacion)
                          .text(QStringLiteral("IDMONEDA"), moneda)
                          .integer(QStringLiteral("IDLISTAPRECIOS"), idListaPrecios.toLongLong()),
                      rs))
        return std::nullopt;
    const db::Respuesta r = db::leerRespuesta(rs);
    // An answer without rows is treated like a refusal with code 1; the description is used only
    // when there is a row.
    if (rs.eof() || r.codigo == 1) {
        ui::messages().box(QStringLiteral("ERROR"), rs.eof() ? QString() : r.descripcion, ui::Icon::Critical, ui::Buttons::Ok);
        return std::nullopt;
    }
    Precio p;
    p.idPresentacion = idPresentacion;
    p.especial = QStringLiteral("0.0000");
    completar(p, rs);
    return p;
}

std::optional<Precio> LeerPrecio(shell::Llamadas& db, qint64 idTabla)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("06"))
                          .integer(QStringLiteral("IdTabla"), idTabla),
                      rs))
        return std::nullopt;
    // The line may have been deleted after the grid was read, so finding no row is an expected
    // case with its own message.
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("EL PRECIO YA NO EXISTE"));
        return std::nullopt;
    }
    Precio p;
    p.idArticulo = rs.text(QStringLiteral("IdArticulo"));
    p.idPresentacion = rs.field(QStringLiteral("IdPresentacion")).toInt();
    p.descripcion = rs.text(QStringLiteral("Descripcion"));
    p.presentacion = rs.text(QStringLiteral("Presentacion"));
    p.especial = print::format(rs.field(QStringLiteral("Especial")).toDecimal(), kCuatro);
    completar(p, rs);
    return p;
}

// The text is parsed before the factor is computed, so bad input is reported ahead of a zero
// general price. Typing 80 over a general price of 100 yields the factor 0.8, the 20 percent text
// and the price rewritten to four places.
std::optional<Calculo> Calcular(const QString& especial, const base::Decimal& general)
{
    const auto valor = base::Decimal::leer(especial);
    if (!valor) {
        Funciones::MostrarError(QStringLiteral("EL PRECIO ESPECIAL NO ES VALIDO"));
        return std::nullopt;
    }
    const auto factor = Factor(*valor, general);
    if (!factor) {
        // No factor exists over a general price of 0: nothing is sent and the form stays.
        Funciones::MostrarError(SinGeneral());
        return std::nullopt;
    }
    return Calculo{*valor, *factor, TextoDescuento(*factor), print::format(*valor, kCuatro)};
}

std::optional<std::vector<Consumo>> Consumos(shell::Llamadas& db, const QString& idListaPrecios)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetConsumoLP2025"))
                          .integer(QStringLiteral("IdListaPrecios"), idListaPrecios.toLongLong()),
                      rs))
        return std::nullopt;
    // Both lambdas hold the record set by reference, so each call reads the row the loop below is
    // on. This `fecha` takes a column name and hides the file-level one, which takes a date.
    const auto fecha = [&rs](const char* c) {
        const QDate d = rs.field(QLatin1String(c)).toDate();
        return d.isValid() ? print::format(d, QStringLiteral("dd-MMM-yyyy")) : QString();
    };
    const auto cifra = [&rs](const char* c) { return rs.field(QLatin1String(c)).toDecimal(); };
    std::vector<Consumo> filas;
    // Consumo is filled by position: the agreed monthly and total volumes come first, then the
    // consumed ones. Swapping two of these figures would compile and put them under the wrong
    // headings.
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdArticulo")), rs.text(QStringLiteral("Descripcion")), fecha("Desde"), fecha("Hasta"),
                         cifra("KGMensual"), cifra("KGTotal"), cifra("KGMConsumo"), cifra("KGTConsumo")});
    return filas;
}

}  // namespace frmCat_ListasPreciosEspLogica
