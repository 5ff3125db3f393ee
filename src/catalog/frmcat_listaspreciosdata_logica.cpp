/*
 * Checks a price list's header, builds the statements that read and save it, and turns a stored
 * row into values and audit texts. Encabezado is the common shape: LeerLista fills one, Revisar
 * tests it and Grabar turns it into parameters. GrabarLista runs the last two in that order, so a
 * header that fails the checks is not sent.
 */
#include "catalog/frmcat_listaspreciosdata_logica.h"

#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosDataLogica {

std::optional<QString> Revisar(const Encabezado& e)
{
    // The first failed check is the one reported, so with both fields empty the user is told about
    // the currency.
    if (e.moneda.trimmed().isEmpty()) return QStringLiteral("Debe seleccionar una moneda");
    // Spaces at the ends do not count: " ABC " has 3 characters and is refused, "ABCD" passes. The
    // trimming serves the check only, and Grabar sends the text as typed.
    if (e.descripcion.trimmed().size() <= 3) return QStringLiteral("La descripcion debe ser mayor a 3 caracteres");
    return std::nullopt;
}

db::Statement Grabar(bool nuevo, qint64 idListaPrecios, const Encabezado& e, const QString& usuario)
{
    db::Statement s = db::Statement::opcion(QStringLiteral("xopSetListasPrecios"), nuevo ? QStringLiteral("01") : QStringLiteral("02"));
    if (!nuevo) s.integer(QStringLiteral("IdListaPrecios"), idListaPrecios);
    return s.text(QStringLiteral("Descripcion"), e.descripcion)
        .text(QStringLiteral("Todos"), e.todos ? QStringLiteral("S") : QStringLiteral("N"))
        .text(QStringLiteral("Estado"), e.activa ? QStringLiteral("A") : QStringLiteral("I"))
        .text(QStringLiteral("IdMoneda"), e.moneda)
        .text(QStringLiteral("IdUsuario"), usuario)
        .integer(QStringLiteral("OnLine"), e.online ? 1 : 0)
        .integer(QStringLiteral("IVAlp"), e.iva ? 1 : 0);
}

db::Statement Leer(qint64 idListaPrecios)
{
    return db::Statement::opcion(QStringLiteral("xopGetListasPrecios"), QStringLiteral("01"))
        .integer(QStringLiteral("IdListaPrecios"), idListaPrecios);
}

QString Auditoria(const QString& usuario, const QDateTime& fecha)
{
    if (!fecha.isValid()) return usuario;
    return usuario + QStringLiteral("  ") + print::format(fecha, QStringLiteral("dd-MMM-yyyy HH:MM:SS AMPM"));
}

}  // namespace frmCat_ListasPreciosDataLogica

namespace frmCat_ListasPreciosDataLogica {

std::optional<Registro> LeerLista(shell::Llamadas& db, qint64 idListaPrecios)
{
    db::RecordSet rs;
    // A failed read and a number with no list behind it look the same to the caller.
    if (!db.consultar(Leer(idListaPrecios), rs) || rs.eof()) return std::nullopt;
    Registro r;
    r.e.descripcion = rs.text(QStringLiteral("Descripcion"));
    r.e.moneda = rs.text(QStringLiteral("IdMoneda"));
    r.e.activa = rs.text(QStringLiteral("Estado")) == u"A";
    r.e.todos = rs.text(QStringLiteral("Todos")) == u"S";
    r.e.online = rs.field(QStringLiteral("Online")).toInt() == 1;
    r.e.iva = rs.field(QStringLiteral("IVA")).toInt() == 1;
    r.generado = Auditoria(rs.text(QStringLiteral("IdUsuarioCrea")), rs.field(QStringLiteral("FechaCrea")).toDateTime());
    r.modificado = Auditoria(rs.text(QStringLiteral("IdUsuarioModifica")), rs.field(QStringLiteral("FechaModifica")).toDateTime());
    return r;
}

bool GrabarLista(shell::Llamadas& db, bool nuevo, qint64 idListaPrecios, const Encabezado& e, const QString& usuario)
{
    if (const auto aviso = Revisar(e)) {
        Funciones::MostrarError(*aviso);
        return false;
    }
    return db.grabar(Grabar(nuevo, idListaPrecios, e, usuario));
}

}  // namespace frmCat_ListasPreciosDataLogica
