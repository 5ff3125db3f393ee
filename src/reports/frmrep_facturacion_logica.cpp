/*
 * Turns a report type, the installation and the country into a plan of what to do, and the
 * window's criteria into a database statement. RevisarFechas has to come first, because Sentencia
 * converts the dates without refusing bad ones. PlanImprimir and PlanExportar choose by the number
 * in the type code, and Sentencia takes the procedure, selector and seller flag that a Plan
 * carries. The functions keep no state between calls, and only LimitesVendedores reads the
 * database.
 */
#include "reports/frmrep_facturacion_logica.h"

#include "shell/llamadas.h"

#include "reports/reportecomun.h"

namespace frmRep_FacturacionLogica {

// The two digits in front are what reports::codigoTipo cuts out, and the switches below go by that
// number, so renumbering a row here sends it to another branch.
QStringList Tipos()
{
    return {
        QStringLiteral("01 - DETALLADO"),
        QStringLiteral("02 - RESUMIDO POR VENDEDOR"),
        QStringLiteral("03 - DETALLADO EXENTOS"),
        QStringLiteral("04 - RESUMIDO POR FECHA"),
        QStringLiteral("05 - RESUMIDO POR CLIENTE"),
        QStringLiteral("06 - REPORTE DE ANULADAS"),
        QStringLiteral("07 - AGRUPADO CLIENTES POR VENDEDOR"),
        QStringLiteral("08 - VERIFICACION DE GENERACION ELECTRONICA"),
        QStringLiteral("09 - VERIFICACION DE ANULACION ELECTRONICA"),
        QStringLiteral("10 - DETALLE DE ANULACIONES POR VENDEDOR"),
        QStringLiteral("11 - DESCUENTOS RESUMIDO POR FACTURA"),
        QStringLiteral("12 - DESCUENTOS DETALLADO POR ARTICULO"),
        QStringLiteral("13 - HONDURAS - DETALLADO"),
        QStringLiteral("14 - HONDURAS - RESUMIDO POR FECHA"),
        QStringLiteral("15 - HONDURAS - REPORTE DE EXONERADOS (EXCEL)"),
        QStringLiteral("16 - EL SALVADOR - DETALLADO DTE ELECTRONICA (EXCEL)"),
        QStringLiteral("17 - EL SALVADOR - GENERAR RESPALDO FACTURAS Y CCF (IMPRIMIR)"),
        QStringLiteral("18 - EL SALVADOR - GENERAR RESPALDO NOTAS CREDITO (IMPRIMIR)"),
    };
}

std::optional<Rechazo> RevisarFechas(const Criterios& c)
{
    const auto ini = reports::fechaDeTexto(c.fechaInicial);
    if (!ini) return Rechazo{QStringLiteral("Ingrese una fecha inicial válida!"), QStringLiteral("fInicial")};
    const auto fin = reports::fechaDeTexto(c.fechaFinal);
    // The test for an empty fin must stand first, since dereferencing it would be undefined. Equal
    // dates pass: 05-03-2024 in both boxes is a one-day range.
    if (!fin || *fin < *ini) return Rechazo{QStringLiteral("Ingrese una fecha final válida!"), QStringLiteral("fFinal")};
    return std::nullopt;
}

namespace {

// Leaves the seller range on and recoding off, so types 5 and 10 change their own copy of the plan
// afterwards.
Plan diseno(const char* d, const char* sel, const char* proc = "xopGetFacturas")
{
    Plan p;
    p.accion = Accion::Diseno;
    p.diseno = QLatin1String(d);
    p.selector = QLatin1String(sel);
    p.procedimiento = QLatin1String(proc);
    return p;
}

bool esSalvador(const QString& pais) { return pais.trimmed().compare(QLatin1String("sv"), Qt::CaseInsensitive) == 0; }

}  // namespace

// toInt reads "04" as 4 but gives 0 for text that is not wholly a number, so a full row such as
// "04 - RESUMIDO POR FECHA" would fall to the default; pass the code alone.
Plan PlanImprimir(const QString& tipo, int instalacion, const QString& pais)
{
    const int t = tipo.toInt();
    switch (t) {
    case 1:
        // The installation is asked before the country.
        if (instalacion == 23) return diseno("arRep_FacturacionYK", "37");
        if (esSalvador(pais)) return diseno("arRep_FacturacionSV", "E");
        return diseno("arRep_Facturacion", "E");
    case 2: return diseno("arRep_CostoVenta02", "F");
    case 3: return diseno("arRep_Facturacion", "J");
    // Installation 23 with country "sv" shows why the order matters: type 1 gives
    // arRep_FacturacionYK with selector 37, type 4 gives arRep_Facturacion4SV with N.
    case 4:
        // Here the country comes first.
        if (esSalvador(pais)) return diseno("arRep_Facturacion4SV", "N");
        if (instalacion == 23) return diseno("arRep_Facturacion4YK", "42");
        return diseno("arRep_Facturacion4", "N");
    case 5: {
        Plan p = diseno("arRep_Facturacion", "Q");
        p.recodificar = true;
        return p;
    }
    case 6: return diseno("arRep_Facturacion", "T");
    case 7: return diseno("arRep_Facturacion5", "A", "xopRepFacturas");
    case 8: return diseno("arRep_Facturacion8", "12");
    case 9: return diseno("arRep_Facturacion8", "15");
    case 10: {
        Plan p = diseno("arRep_Facturacion10", "01", "xopRepFacturas");
        p.conVendedores = false;
        return p;
    }
    // The braces fill Plan by position: action, empty layout name, procedure, selector. A field
    // inserted before these in the struct would shift the values.
    case 11: return Plan{Accion::DescuentosResumido, {}, QStringLiteral("xopRepDescuentos"), QStringLiteral("02")};
    case 12: return Plan{Accion::DescuentosDetallado, {}, QStringLiteral("xopRepDescuentos"), QStringLiteral("01")};
    case 13: return diseno("arRep_FacturacionHN", "49");
    case 14: return diseno("arRep_Facturacion4HN", "50");
    case 16: return Plan{Accion::DteXls, {}, QStringLiteral("xopGetFacturas"), QStringLiteral("53")};
    case 17:
    case 18: {
        Plan p;
        p.accion = Accion::Respaldo;
        p.tagRespaldo = t == 17 ? QStringLiteral("F") : QStringLiteral("D");
        return p;
    }
    default: return {};  // 15 prints nothing
    }
}

// Values go in by position: selector, first grid column, drop the last column, sheet columns kept
// as text. Types not listed, such as 3 or 17, keep Accion::Nada.
PlanExcel PlanExportar(const QString& tipo, int instalacion)
{
    PlanExcel p;
    switch (tipo.toInt()) {
    case 1: p = {Accion::Diseno, instalacion == 23 ? QStringLiteral("37") : QStringLiteral("E"), 1, false, {}}; break;
    case 2: p = {Accion::Diseno, QStringLiteral("F"), 1, true, {QStringLiteral("A")}}; break;
    case 6: p = {Accion::Diseno, QStringLiteral("T"), 1, false, {}}; break;
    case 13: p = {Accion::Diseno, QStringLiteral("49"), 2, false, {QStringLiteral("F")}}; break;
    case 14: p = {Accion::Diseno, QStringLiteral("50"), 2, false, {}}; break;
    case 15: p = {Accion::Diseno, QStringLiteral("51"), 2, false, {QStringLiteral("F")}}; break;
    case 11: p.accion = Accion::DescuentosResumido; break;
    case 12: p.accion = Accion::DescuentosDetallado; break;
    case 16: p.accion = Accion::DteXls; break;
    default: break;
    }
    return p;
}

// "01-03-2024" becomes "2024-03-01"; "31-02-2024" does not parse and gives empty text.
QString FechaSql(const QString& texto)
{
    const auto f = reports::fechaDeTexto(texto);
    return f ? f->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

db::Statement Sentencia(const QString& procedimiento, const QString& selector, const Criterios& c, bool conVendedores)
{
    auto s = db::Statement::procedure(procedimiento, QStringLiteral("OPCION"), selector)
                 .text(QStringLiteral("FECHA_INICIAL"), FechaSql(c.fechaInicial))
                 .text(QStringLiteral("FECHA_FINAL"), FechaSql(c.fechaFinal))
                 .text(QStringLiteral("IDMONEDA"), reports::codigoMoneda(c.textoMoneda, true));
    // Both limits are sent or neither is; the plan of type 10 turns them off.
    if (conVendedores) s.text(QStringLiteral("VINICIAL"), c.vInicial).text(QStringLiteral("VFINAL"), c.vFinal);
    s.text(QStringLiteral("Series"), c.series);
    return s;
}

QString Subtitulo(const QString& tipo, const Criterios& c)
{
    switch (tipo.toInt()) {
    case 1: case 5: case 6: case 7: case 8: case 9: case 10: case 13:
        // With a single seller, code and name replace the report type: limits "07" and "07" give
        // "07 - " plus the name. The comparison is of text, so "7" and "07" count as a range.
        if (c.vInicial == c.vFinal) return c.vInicial + QStringLiteral(" - ") + c.vInicialN;
        return c.textoTipo;
    case 2: return c.textoTipo + QStringLiteral("         MONEDA: ") + c.textoMoneda;
    default: return c.textoTipo;
    }
}

std::optional<std::pair<QString, QString>> LimitesVendedores(shell::Llamadas& db)
{
    db::RecordSet rs;
    if (!db.consultar(db::Statement::procedure(QStringLiteral("xopGetReportLimits"), QStringLiteral("OPCION"), QStringLiteral("C")), rs)
        || rs.eof())
        return std::nullopt;
    return std::pair{rs.field(QStringLiteral("MINIMO")).toString(), rs.field(QStringLiteral("MAXIMO")).toString()};
}

}  // namespace frmRep_FacturacionLogica
