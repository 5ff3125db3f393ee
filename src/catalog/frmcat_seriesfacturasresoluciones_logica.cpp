/*
 * Checks, saves, lists, reads and deletes invoice-number resolutions through database procedures,
 * and builds the user-facing texts that go with them. A save runs in a fixed order: the entries
 * are checked, the user confirms, and only then is the statement built and sent. Reading goes the
 * other way, turning record sets into plain rows or a single record for a window to show. Nothing
 * is kept between calls: the connection, the series and the user come in as arguments, and the
 * outcome goes back in the return value.
 */
#include "catalog/frmcat_seriesfacturasresoluciones_logica.h"

#include "catalog/comun.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_SeriesFacturasResolucionesLogica {

namespace {
// Blank text, text that is not a whole number and values beyond 64 bits all give 0, because
// toLongLong returns 0 on failure: " 12 " gives 12, "12a" gives 0. Revisar relies on this, so its
// zero test catches an unreadable number as well as a typed 0.
qint64 numero(const QString& t)
{
    return t.trimmed().toLongLong();
}
}  // namespace

std::optional<Aviso> Revisar(const Valores& v)
{
    if (v.establecimiento.trimmed().isEmpty())
        return Aviso{QStringLiteral("El Establecimiento es obligatorio"), QStringLiteral("Establecimiento")};
    if (v.pEmision.trimmed().isEmpty()) return Aviso{QStringLiteral("El punto de emision es obligatorio"), QStringLiteral("PEmision")};
    if (v.codigoDoc.trimmed().isEmpty())
        return Aviso{QStringLiteral("El Codigo de Documento es obligatorio"), QStringLiteral("CodigoDoc")};
    const qint64 inicial = numero(v.inicial), final_ = numero(v.final_);
    if (inicial == 0) return Aviso{QStringLiteral("El correlativo inicial no puede ser cero"), QStringLiteral("Inicial")};
    // With a start of 100, a final of 99 or unreadable text (read as 0) is refused, while 100
    // passes as a range of one number.
    if (final_ == 0 || final_ < inicial)
        return Aviso{QStringLiteral("El correlativo final debe ser mayor al inicial"), QStringLiteral("Final")};
    if (!v.fechaInicial) return Aviso{QStringLiteral("Ingrese una fecha inicial Válida"), QStringLiteral("fechaInicial")};
    if (!v.fechaFinal) return Aviso{QStringLiteral("Ingrese una fecha final Válida"), QStringLiteral("fechaFinal")};
    // Both optionals are known to hold a date here, so this comparison has to stay below the two
    // presence tests. Equal dates are refused.
    if (*v.fechaFinal <= *v.fechaInicial)
        return Aviso{QStringLiteral("La fecha final debe ser mayor a la inicial"), QStringLiteral("fechaFinal")};
    // An empty alarm is no number inside the range.
    const qint64 alarma = numero(v.alarma1);
    // Both ends of the range count: for 1 to 500, alarms of 1 and 500 pass and 501 is refused.
    if (v.alarma1.trimmed().isEmpty() || alarma < inicial || alarma > final_)
        return Aviso{QStringLiteral("La Alarma debe estar entre el rango autorizado"), QStringLiteral("Alarma1")};
    // Outer blanks are not counted: 10 characters are refused, 11 pass.
    if (v.cai.trimmed().size() <= 10) return Aviso{QStringLiteral("El CAI Es Obligatorio"), QStringLiteral("CAI")};
    return std::nullopt;
}

QString Confirmacion()
{
    return QStringLiteral("Tomar nota de la informacion ingresada, \n"
                          "Usted como usuario es el unico responsable \n"
                          "de los datos aqui consignados, un mal dato \n"
                          "puede generar multas ante el fisco, luego  \n"
                          "de emitida y firmada la primer factura no se \n"
                          "podran hacer modificaciones, solo puede haber \n"
                          "una resolucion activa, si usted activa esta \n"
                          "resolucion se desactivan las otras. \n");
}

// Does no checking of its own; Grabar calls it only after Revisar has passed the same values. A
// missing date would go out as empty text rather than be dereferenced.
db::Statement SentenciaGrabar(const Valores& v, std::optional<qint64> id, const QString& serie, const QString& tipo,
                              const QString& usuario)
{
    auto s = db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), id ? QStringLiteral("06") : QStringLiteral("03"));
    if (id) s.integer(QStringLiteral("IdResolucionHN"), *id);
    // Dates are sent as year-month-day text, 5 March 2024 as "2024-03-05", unlike the day-first
    // form the list shows.
    const QString fecha = QStringLiteral("yyyy-MM-dd");
    s.text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("Tipo"), tipo)
        .integer(QStringLiteral("Inicial"), numero(v.inicial))
        .integer(QStringLiteral("Final"), numero(v.final_))
        .text(QStringLiteral("FechaInicial"), v.fechaInicial ? v.fechaInicial->toString(fecha) : QString())
        .text(QStringLiteral("FechaFinal"), v.fechaFinal ? v.fechaFinal->toString(fecha) : QString())
        .integer(QStringLiteral("Alarma1"), numero(v.alarma1))
        .integer(QStringLiteral("Alarma2"), numero(v.alarma2))
        .text(QStringLiteral("hnEstablecimiento"), v.establecimiento.trimmed())
        .text(QStringLiteral("PEmision"), v.pEmision.trimmed())
        .text(QStringLiteral("CodigoDoc"), v.codigoDoc.trimmed())
        .text(QStringLiteral("CAI"), v.cai.trimmed())
        .text(QStringLiteral("Estado"), v.activa ? QStringLiteral("1") : QStringLiteral("0"))
        .text(QStringLiteral("IdUsuario"), usuario);
    return s;
}

// The key travels as "Resolucion" here, while the save and the single read name it
// "IdResolucionHN".
db::Statement SentenciaEliminar(qint64 id, const QString& serie, const QString& usuario)
{
    return db::Statement::opcion(QStringLiteral("xopSetSeriesFacturas"), QStringLiteral("07"))
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("Resolucion"), id)
        .text(QStringLiteral("Serie"), serie);
}

QString Titulo(const QString& serie)
{
    return QStringLiteral("Resolcuiones Serie: ") + serie;
}

}  // namespace frmCat_SeriesFacturasResolucionesLogica

namespace frmCat_SeriesFacturasResolucionesLogica {

namespace {

// A null field gives empty text, so the list shows a blank cell; 5 March 2024 gives "05-03-2024".
QString fechaCorta(const db::Field& f)
{
    return f.isNull() ? QString() : f.toDate().toString(QStringLiteral("dd-MM-yyyy"));
}

}  // namespace

db::Statement SentenciaLista(const QString& serie, const QString& tipo)
{
    return db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("15"))
        .text(QStringLiteral("Serie"), serie)
        .text(QStringLiteral("Tipo"), tipo);
}

// Nothing comes back when the query failed; an empty vector means it ran and found no resolutions.
// Callers must keep the two apart.
std::optional<std::vector<Resolucion>> Listar(shell::Llamadas& db, const QString& serie, const QString& tipo)
{
    db::RecordSet rs;
    if (!db.consultar(SentenciaLista(serie, tipo), rs)) return std::nullopt;
    std::vector<Resolucion> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.field(QStringLiteral("IdResolucionHN")).toInt(), rs.text(QStringLiteral("Inicial")),
                         rs.text(QStringLiteral("Final")), fechaCorta(rs.field(QStringLiteral("FechaInicial"))),
                         fechaCorta(rs.field(QStringLiteral("FechaFinal"))), rs.text(QStringLiteral("Estado"))});
    return filas;
}

// False covers both a declined question and a failed deletion, so the caller cannot tell them
// apart from the result.
bool Eliminar(shell::Llamadas& db, qint64 id, const QString& serie, const QString& usuario)
{
    if (!Funciones::Preguntar(QStringLiteral("Desea eliminar la resolucion ") + QString::number(id), QStringLiteral("Eliminar?")))
        return false;
    return db.grabar(SentenciaEliminar(id, serie, usuario));
}

Lectura Leer(shell::Llamadas& db, qint64 id)
{
    Lectura l;
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetSeriesFacturas"), QStringLiteral("09"))
                          .integer(QStringLiteral("IdResolucionHN"), id),
                      rs))
        return l;
    // Set before the row is looked for, so a missing resolution still counts as a completed read:
    // `leida` true with no `registro`.
    l.leida = true;
    if (rs.eof()) {
        Funciones::MostrarError(QStringLiteral("La resolucion ") + QString::number(id) + QStringLiteral(" no existe"));
        return l;
    }
    Registro r;
    r.v.inicial = rs.text(QStringLiteral("Inicial"));
    r.v.final_ = rs.text(QStringLiteral("Final"));
    // The dates go into the record's own fields, not into r.v, whose optional dates stay empty.
    // Passing r.v straight to Revisar would therefore stop at the missing start date; the dates
    // have to be filled in first.
    r.fechaInicial = rs.field(QStringLiteral("FechaInicial")).toDate();
    r.fechaFinal = rs.field(QStringLiteral("FechaFinal")).toDate();
    r.v.alarma1 = rs.text(QStringLiteral("Alarma1"));
    r.v.alarma2 = rs.text(QStringLiteral("Alarma2"));
    r.v.establecimiento = rs.text(QStringLiteral("Establecimiento"));
    r.v.pEmision = rs.text(QStringLiteral("PEmision"));
    r.v.codigoDoc = rs.text(QStringLiteral("CodigoDoc"));
    r.v.cai = rs.text(QStringLiteral("CAI"));
    r.v.activa = rs.field(QStringLiteral("Estado")).toInt() == 1;
    // Only an exact "N" blocks changes; empty text or another value leaves the resolution
    // editable.
    r.modifica = rs.text(QStringLiteral("Modifica")) != QLatin1String("N");
    r.auditoria = catalog::LeerAuditoria(rs);
    l.registro = std::move(r);
    return l;
}

// Three different outcomes come back with `grabado` false: a refused check, which alone carries an
// `aviso`, a No to the question, and a failed save.
Guardado Grabar(shell::Llamadas& db, const Valores& v, std::optional<qint64> id, const QString& serie, const QString& tipo,
                const QString& usuario)
{
    if (auto a = Revisar(v)) return {false, std::move(a)};
    if (!Funciones::Preguntar(Confirmacion(), QStringLiteral("Continuar?"))) return {};
    return {db.grabar(SentenciaGrabar(v, id, serie, tipo, usuario)), std::nullopt};
}

}  // namespace frmCat_SeriesFacturasResolucionesLogica
