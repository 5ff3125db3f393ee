/*
 * Translates the audit's filters into a stored procedure call and its records into rows of text
 * ready for the grid. The families make a round trip: Familias lists them, Codigos joins the
 * ticked ones, and that string returns in Filtros for Aplicar to check and Sentencia to send. A
 * failed read comes back as no value, which is different from a read that found no rows.
 */
#include "catalog/frmcat_listaspreciosauditoria_logica.h"

#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmCat_ListasPreciosAuditoriaLogica {

// Exactly one of the three "Abajo" flags is "S". With the specific option and "15" typed they go
// as N, N, S with 15; an empty box gives 0. Under the other options the number is sent as 0,
// whatever was typed.
db::Statement Sentencia(const Filtros& f)
{
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    return db::Statement::procedure(QStringLiteral("xopGetAuditoriaPrecios"))
        .text(QStringLiteral("AbajoMargen"), sn(f.opcion == Opcion::AbajoMinimo))
        .text(QStringLiteral("AbajoCosto"), sn(f.opcion == Opcion::AbajoCosto))
        .text(QStringLiteral("AbajoEspecifico"), sn(f.opcion == Opcion::Especifico))
        .decimal(QStringLiteral("Especifico"), f.opcion == Opcion::Especifico ? QString::number(f.especifico.toLongLong()) : QStringLiteral("0"))
        .text(QStringLiteral("PrecioCero"), sn(f.precioCero))
        .text(QStringLiteral("CostoCero"), sn(f.costoCero))
        .text(QStringLiteral("Existencia"), sn(f.existencia))
        .text(QStringLiteral("Transito"), sn(f.transito))
        .text(QStringLiteral("Familias"), f.familias);
}

Consulta Aplicar(shell::Llamadas& db, const Filtros& f)
{
    if (f.familias.isEmpty()) {
        Funciones::MostrarError(kSinFamilias);
        return {true, std::nullopt};
    }
    db::RecordSet rs;
    if (!db.consultar(Sentencia(f), rs)) return {};
    // Reads the record `rs` stands on at the time of the call. A null amount gives an empty cell,
    // so it cannot be mistaken for a zero.
    const auto monto = [&rs](const char* c) {
        const db::Field v = rs.field(QLatin1String(c));
        return v.isNull() ? QString() : print::format(v.toDecimal(), QStringLiteral("#,###.##"));
    };
    const auto margen = [&rs](const char* c) {
        const db::Field v = rs.field(QLatin1String(c));
        return v.isNull() ? QString() : print::format(v.toDecimal(), QStringLiteral("#.##%"));
    };
    std::vector<QStringList> filas;
    for (; !rs.eof(); rs.next())
        filas.push_back({rs.text(QStringLiteral("IdPresentacion")), rs.text(QStringLiteral("Codigo")), rs.text(QStringLiteral("Articulo")),
                         rs.text(QStringLiteral("Presentacion")), rs.text(QStringLiteral("Proveedor")), monto("Costo_Us_Iva"),
                         monto("Precio_Sistema"), margen("Margen_Precio_Sistema"), monto("Precio_Minimo"), margen("Margen_Precio_Minimo")});
    return {false, std::move(filas)};
}

std::optional<std::vector<Familia>> Familias(shell::Llamadas& db, const QString& consulta)
{
    // An empty search goes as "%%", so the parameter always carries some text.
    const QString texto = consulta.isEmpty() ? QStringLiteral("%%") : consulta;
    db::RecordSet rs;
    if (!db.consultar(db::Statement::opcion(QStringLiteral("xopGetFamilias"), QStringLiteral("06")).text(QStringLiteral("Consulta"), texto), rs))
        return std::nullopt;
    std::vector<Familia> filas;
    // Only the code and description are given; `marcada` keeps its default, so each family starts
    // unticked.
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("IdFamilia")), rs.text(QStringLiteral("Descripcion"))});
    return filas;
}

// Keeps the order of the list and adds no trailing comma: with A1 and C3 ticked out of A1, B2 and
// C3 the result is "A1,C3".
QString Codigos(const std::vector<Familia>& familias)
{
    QStringList codigos;
    for (const Familia& f : familias)
        if (f.marcada) codigos << f.idFamilia;
    return codigos.join(QLatin1Char(','));
}

}  // namespace frmCat_ListasPreciosAuditoriaLogica
