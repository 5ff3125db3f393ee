/*
 * Chooses the electronic invoicing scheme from two parameters, reads the invoices to list under it
 * and runs the retry of one. The same Esquema value selects the query's option in Sentencia and
 * the step that Reintentar must pass before printing. The outside calls of a retry come in through
 * Servicios, whose functions may be empty.
 */
#include "invoicing/frmmov_facturassinfirma_logica.h"

#include "db/recordset.h"
#include "print/format.h"
#include "shell/llamadas.h"
#include "ui/messages.h"

namespace frmMov_FacturasSinFirmaLogica {

Esquema EsquemaDe(const QString& fesv, const QString& fel)
{
    // FESV wins over FEL: "S" in both gives ElSalvador. Only a capital "S" counts, so "s" or an
    // empty text in both falls through to GFACE.
    if (fesv == QLatin1String("S")) return Esquema::ElSalvador;
    if (fel == QLatin1String("S")) return Esquema::FEL;
    return Esquema::GFACE;
}

Esquema EsquemaVigente(shell::Llamadas& db)
{
    const QString fesv = shell::LeerParametro(db, QStringLiteral("FESV"));
    return EsquemaDe(fesv, shell::LeerParametro(db, QStringLiteral("FEL")));
}

db::Statement Sentencia(Esquema esquema, const QString& usuario)
{
    // FEL and GFACE share option "05"; only ElSalvador reads with "10".
    return db::Statement::opcion(QStringLiteral("xopGetEDocumento"), esquema == Esquema::ElSalvador ? QStringLiteral("10") : QStringLiteral("05"))
        .text(QStringLiteral("IdUsuario"), usuario);
}

std::vector<Fila> Filas(db::RecordSet& rs)
{
    std::vector<Fila> filas;
    for (; !rs.eof(); rs.next()) {
        Fila f;
        f.serie = rs.text(QStringLiteral("Serie"));
        f.numero = int(rs.field(QStringLiteral("Numero")).toInt());
        f.fecha = rs.field(QStringLiteral("Fecha")).toDateTime();
        f.nit = rs.text(QStringLiteral("tNit"));
        f.cliente = rs.text(QStringLiteral("tNombre"));
        f.valor = rs.field(QStringLiteral("Total")).toDecimal();
        filas.push_back(std::move(f));
    }
    return filas;
}

std::optional<std::vector<Fila>> ListarFacturas(shell::Llamadas& db, Esquema esquema, const QString& usuario)
{
    db::RecordSet rs;
    // A failed read gives nullopt, while a user with no invoices gets an empty vector.
    if (!db.consultar(Sentencia(esquema, usuario), rs)) return std::nullopt;
    return Filas(rs);
}

QString TextoValor(const base::Decimal& valor)
{
    return print::format(valor, QStringLiteral("#,###.##"));
}

QString TextoGfaceNoDisponible()
{
    return QStringLiteral("El registro GFACE no esta disponible en esta version");
}

// Registration or certification comes first and a failure returns before printing. The functions
// are tested before they are called, because an empty std::function throws.
bool Reintentar(Esquema esquema, const QString& serie, int numero, const Servicios& s)
{
    switch (esquema) {
    case Esquema::ElSalvador:
        // This scheme has no step to pass here and goes straight to printing.
        break;
    case Esquema::GFACE:
        if (!s.registrarGface) {
            Funciones::MostrarError(TextoGfaceNoDisponible());
            return false;
        }
        // Only 3 counts as registered; another answer ends the retry unprinted.
        if (s.registrarGface(serie, numero) != 3) return false;
        break;
    case Esquema::FEL:
        // The certification tells the user why it refused; the invoice stays in the list.
        if (!s.certificar || s.certificar(QStringLiteral("FAC"), serie, numero, 0) != -1) return false;
        break;
    }
    // Printing is optional: with no reimprimir set, the retry still answers true.
    if (s.reimprimir) s.reimprimir(serie, numero);
    return true;
}

}  // namespace frmMov_FacturasSinFirmaLogica
