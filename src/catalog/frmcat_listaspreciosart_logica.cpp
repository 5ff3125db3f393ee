/*
 * Holds the queries, rules and messages of the price list's articles, without the window. Listar
 * runs Consulta and turns the result into lines with Filas, and ColorPrecio then judges the
 * amounts of a line. For an import, RevisarMotivo checks the reason, CargarPlantilla sends the
 * rows that LeerFila interprets, and AvisarCarga reports the outcome. CargarPlantilla paints the
 * workbook without saving it, so the caller has to save it afterwards.
 */
#include "catalog/frmcat_listaspreciosart_logica.h"

#include "db/respuesta.h"
#include "platform/xlsx.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosArtLogica {

namespace {

// A database null stays apart from zero, so a missing cost shows as an empty cell and sets no
// limit in ColorPrecio.
std::optional<base::Decimal> numero(const db::RecordSet& rs, const char* columna)
{
    const db::Field f = rs.field(QLatin1String(columna));
    if (f.isNull()) return std::nullopt;
    return f.toDecimal();
}

}  // namespace

// The order is a contract: the first heading is grid column 1 and template column 0. LeerFila
// relies on the list, the SKU, the price and the minimum being at 1, 2, 8 and 9 in the template.
QStringList Encabezados()
{
    return {QStringLiteral("IdTabla"),      QStringLiteral("IdListaPrecios"), QStringLiteral("SKU"),    QStringLiteral("Codigo"),
            QStringLiteral("Descripcion"),  QStringLiteral("Presentacion"),   QStringLiteral("Proveedor"), QStringLiteral("Costo (Sin IVA)"),
            QStringLiteral("Precio"),       QStringLiteral("Minimo"),         QStringLiteral("PrecioMM"), QStringLiteral("CostoConIVA"),
            QString::fromUtf8("Liquidación")};
}

db::Statement Consulta(const QString& texto, const QString& idListaPrecios)
{
    return db::Statement::procedure(QStringLiteral("xopGetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("05"))
        .text(QStringLiteral("CONSULTA"), texto)
        .integer(QStringLiteral("IDLISTAPRECIOS"), idListaPrecios.toLongLong());
}

// Reads from the current record to the end, so the record set is used up afterwards. An empty one
// gives an empty vector.
std::vector<Linea> Filas(db::RecordSet& rs, int instalacion)
{
    std::vector<Linea> out;
    for (; !rs.eof(); rs.next()) {
        Linea l;
        l.idTabla = rs.field(QStringLiteral("IdTabla")).toInt();
        l.idListaPrecios = rs.field(QStringLiteral("IdListaPrecios")).toInt();
        l.idPresentacion = rs.field(QStringLiteral("IdPresentacion")).toInt();
        // Installation 23 identifies articles by their EAN; the others show the article id.
        l.codigo = rs.text(instalacion == 23 ? QStringLiteral("EAN") : QStringLiteral("IdArticulo"));
        l.descripcion = rs.text(QStringLiteral("Descripcion"));
        l.presentacion = rs.text(QStringLiteral("Presentacion"));
        l.proveedor = rs.text(QStringLiteral("Proveedor"));
        l.costo = numero(rs, "Costo");
        l.precio = numero(rs, "Precio");
        l.minimo = numero(rs, "Minimo");
        l.precioMM = numero(rs, "PrecioMM");
        l.costoConIva = numero(rs, "CostoConIva");
        l.liquidacion = rs.text(QStringLiteral("Liquidacion"));
        out.push_back(std::move(l));
    }
    return out;
}

// The cost is tested first, so red wins when both limits apply, and a value equal to a limit
// counts as below it. With a CostoConIva of 115 and a PrecioMM of 130, 115 is red, 130 is blue and
// 130.01 gets no colour. The empty result is an invalid QColor, which stands for no colour of its
// own.
QColor ColorPrecio(const std::optional<base::Decimal>& valor, const Linea& l)
{
    if (!valor) return {};
    if (l.costoConIva && *valor <= *l.costoConIva) return QColor(255, 0, 0);
    if (l.precioMM && *valor <= *l.precioMM) return QColor(0, 0, 255);
    return {};
}

QString PreguntaEliminar(const QString& codigo, const QString& descripcion, const QString& presentacion)
{
    return QStringLiteral("DESEA ELIMINAR LA PRESENTACION >>") + codigo + u' ' + descripcion + u' ' + presentacion + u' '
           + QStringLiteral("<< DE ESTA LISTA DE PRECIOS?");
}

// Returns the message to show, or nothing when the reason is accepted. Outer spaces do not count
// and at least six characters are needed: "error" is refused and "ajuste" passes.
std::optional<QString> RevisarMotivo(const std::optional<QString>& motivo)
{
    if (!motivo || motivo->trimmed().size() <= 5) return QStringLiteral("Debe ingresar un motivo de cambio");
    return std::nullopt;
}

// Turns one template row into a price to load, the end of the data or an error. The four cells are
// read before the end is recognised, so stray text in one of those columns below the last row is
// an error, not the end.
FilaPlantilla LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    FilaPlantilla f;
    // A cell's number; an empty cell is 0, anything else that does not read as a number stops the import.
    auto leer = [&](int columna, base::Decimal& valor) {
        const platform::XlsxCell& c = hoja.cell(fila, columna);
        if (c.isEmpty() || (c.kind == platform::XlsxCell::Kind::Text && c.text.trimmed().isEmpty())) {
            valor = {};
            return true;
        }
        const auto n = c.number();
        if (n) {
            valor = *n;
            return true;
        }
        f.tipo = FilaPlantilla::Tipo::Error;
        // Rows count from 0 here and from 1 in a spreadsheet, so row 4 is reported as 5. The
        // cell's text is inserted last, so a percent sign in it is not taken for a placeholder.
        f.error = QStringLiteral("La celda %1%2 no contiene un numero: %3").arg(platform::Xlsx::columnName(columna)).arg(fila + 1).arg(c.text);
        return false;
    };
    base::Decimal lista, presentacion;
    // Reading stops at the first bad cell, so the message names that one and is not overwritten by
    // a later cell.
    if (!leer(1, lista) || !leer(2, presentacion) || !leer(8, f.precio) || !leer(9, f.minimo)) return f;
    // Whole numbers as the spreadsheet rounds them: a half to the even number.
    f.lista = lista.redondeado(0, base::Redondeo::MitadPar).entero();
    // With this rounding 2.5 becomes 2 and 3.5 becomes 4.
    f.presentacion = presentacion.redondeado(0, base::Redondeo::MitadPar).entero();
    // An empty presentation cell was read as 0, so the first blank row ends the import and rows
    // below it are not looked at.
    f.tipo = f.presentacion == 0 ? FilaPlantilla::Tipo::Fin : FilaPlantilla::Tipo::Precio;
    return f;
}

}  // namespace frmCat_ListasPreciosArtLogica

namespace frmCat_ListasPreciosArtLogica {

namespace {

// The rows a template may hold under its heading row.
constexpr int kUltimaFila = 100000;

}  // namespace

bool VeCostos(shell::Llamadas& db) { return shell::TienePermiso(db, QStringLiteral("COS"), true); }

// Nothing means that the read failed; an empty vector means that no article matched.
std::optional<std::vector<Linea>> Listar(shell::Llamadas& db, const QString& texto, const QString& idListaPrecios, int instalacion)
{
    db::RecordSet rs;
    if (!db.consultar(Consulta(texto, idListaPrecios), rs)) return std::nullopt;
    return Filas(rs, instalacion);
}

// An answer other than Yes counts as a refusal.
bool PreguntaRegenerar()
{
    return ui::messages().box(QStringLiteral("ACTUALIZAR?"),
                              QStringLiteral("SE DETECTO QUE ESTA ES LA LISTA DE PRECIOS GENERAL, DESEA ACTUALIZAR LOS REGISTROS"),
                              ui::Icon::Question, ui::Buttons::YesNo)
           == ui::Answer::Yes;
}

// Asks nothing itself, so the caller must have had a yes from PreguntaRegenerar.
bool Regenerar(shell::Llamadas& db, const QString& usuario)
{
    return db.grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("G"))
                         .text(QStringLiteral("USUARIO"), usuario));
}

// False covers both a refusal and a failed deletion; true means the line is gone and the list on
// screen is out of date.
bool EliminarLinea(shell::Llamadas& db, qint64 idTabla, const QString& codigo, const QString& descripcion, const QString& presentacion)
{
    const QString pregunta = PreguntaEliminar(codigo, descripcion, presentacion);
    if (ui::messages().box(QStringLiteral("ELIMINAR?"), pregunta, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) return false;
    return db.grabar(db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("N"))
                         .integer(QStringLiteral("IdTabla"), idTabla));
}

// Stops at the first unreadable cell or failed call, but a rejected row just sets errores and the
// loop continues. No message about the result is shown here: it goes back in the Carga for
// AvisarCarga.
Carga CargarPlantilla(shell::Llamadas& db, const platform::XlsxSheet& hoja, platform::XlsxPatch& libro, const QString& idListaPrecios,
                      const QString& usuario, const QString& motivo)
{
    Carga c;
    // The group is held until the function returns, and all the rows are sent through it.
    const auto sesion = db.grupo();
    c.fallo = !sesion;
    for (int fila = 1; !c.fallo && fila < kUltimaFila; ++fila) {
        const FilaPlantilla f = LeerFila(hoja, fila);
        if (f.tipo == FilaPlantilla::Tipo::Fin) {
            c.mensaje = QStringLiteral("Carga finalizada");
            break;
        }
        if (f.tipo == FilaPlantilla::Tipo::Error) {
            c.mensaje = f.error;
            c.fallo = true;
            break;
        }
        // Only the open list's prices are loaded: a row of another list is not sent.
        bool cargada = false;
        // The comparison is between texts, so idListaPrecios must be plain digits: "7" matches
        // list 7, "07" does not.
        if (QString::number(f.lista) == idListaPrecios) {
            db::RecordSet rs;
            const auto s = db::Statement::procedure(QStringLiteral("xopSetListasPrecios"), QStringLiteral("OPCION"), QStringLiteral("09"))
                               .integer(QStringLiteral("IDLISTAPRECIOS"), f.lista)
                               .integer(QStringLiteral("IDPRESENTACION"), f.presentacion)
                               .decimal(QStringLiteral("PRECIO"), f.precio)
                               .decimal(QStringLiteral("MINIMO"), f.minimo)
                               .text(QStringLiteral("USUARIO"), usuario)
                               .text(QStringLiteral("NOTAS"), motivo);
            if (!sesion->consultar(s, rs)) {
                // The failure has been shown; the rows before it stay written and painted.
                c.fallo = true;
                c.mensaje.clear();
                break;
            }
            const db::Respuesta r = db::leerRespuesta(rs);
            // The row counts as loaded when the server gave an answer and its code is 0.
            cargada = r.presente && r.codigo == 0;
        }
        c.errores = c.errores || !cargada;
        // Rows of another list are painted as rejected too, since cargada stayed false for them.
        libro.fillRange(0, fila, 0, 9, cargada ? kCargada : kRechazada);
    }
    return c;
}

// Shows at most one message. A stop comes before rejected rows, and its text is empty when the
// failure was already on screen, in which case nothing more appears.
void AvisarCarga(const Carga& c)
{
    if (c.fallo) {
        if (!c.mensaje.isEmpty()) Funciones::Mensaje(c.mensaje, QStringLiteral("Error"), ui::Icon::Critical);
    } else if (c.errores) {
        Funciones::Mensaje(QStringLiteral("Se detectaron errores en la carga, revise su plantilla"), QStringLiteral("Info"));
    } else {
        Funciones::Mensaje(c.mensaje, QStringLiteral("Info"));
    }
}

}  // namespace frmCat_ListasPreciosArtLogica
