/*
 * Keeps the workstation's invoicing settings as text in an ini file and supplies the statements
 * behind the window's two lists. Settings of a series go in a section named after it, those of the
 * workstation in one fixed section. Nothing is cached: each read or write goes through the ini
 * functions with the path it is given, and the printer's key is made in one place so that reading
 * and writing agree.
 */
#include "invoicing/frmadm_facturacion_logica.h"

#include "shell/llamadas.h"

#include "base/ini.h"
#include "base/texto.h"

namespace frmAdm_FacturacionLogica {

QString ClaveImpresora(bool enRdp, const QString& login)
{
    // For login "ana" the shared-workstation key is "ana-FacturaRDP", so one series section can
    // hold a printer for each user.
    return enRdp ? login + QStringLiteral("-FacturaRDP") : QStringLiteral("PRNFACTURAS");
}

AjustesSerie LeerSerie(const QString& ini, const QString& serie, bool enRdp, const QString& login)
{
    using Funciones::LeerIni;
    return {LeerIni(ini, serie, ClaveImpresora(enRdp, login), QString()), LeerIni(ini, serie, QStringLiteral("FX"), QString()),
            LeerIni(ini, serie, QStringLiteral("FY"), QString())};
}

bool GrabarSerie(const QString& ini, const QString& serie, bool enRdp, const QString& login, const AjustesSerie& a)
{
    using Funciones::EscribirIni;
    // The chain stops at the first write that fails and leaves the earlier ones in the file, so
    // after a false some keys may already hold new values.
    return EscribirIni(ini, serie, ClaveImpresora(enRdp, login), a.impresora)
           && EscribirIni(ini, serie, QStringLiteral("RD"), enRdp ? QStringLiteral("S") : QStringLiteral("N"))
           && EscribirIni(ini, serie, QStringLiteral("FX"), NumeroIni(a.fx))
           && EscribirIni(ini, serie, QStringLiteral("FY"), NumeroIni(a.fy));
}

AjustesCaja LeerCaja(const QString& ini)
{
    using Funciones::LeerIni;
    // The values follow the field order of AjustesCaja: id, description, receipt printer.
    return {LeerIni(ini, kSeccionCaja, QStringLiteral("CAJA"), QStringLiteral("0")),
            LeerIni(ini, kSeccionCaja, QStringLiteral("CAJATXT"), QString()),
            LeerIni(ini, kSeccionCaja, QStringLiteral("PRNRECIBOS"), QString())};
}

bool GrabarCaja(const QString& ini, const AjustesCaja& a)
{
    using Funciones::EscribirIni;
    return EscribirIni(ini, kSeccionCaja, QStringLiteral("CAJA"), NumeroIni(a.caja))
           && EscribirIni(ini, kSeccionCaja, QStringLiteral("CAJATXT"), a.texto)
           && EscribirIni(ini, kSeccionCaja, QStringLiteral("PRNRECIBOS"), a.impresoraRecibos);
}

QString NumeroIni(const QString& texto)
{
    return Funciones::ADecimal(texto).texto();
}

db::Statement Series()
{
    return db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("S"));
}

db::Statement Cajas()
{
    // The quoted aliases are the field names that the window gives to LlenarCombo, so both must
    // change together. Only boxes in state 'A' are listed, which is why a stored box may be absent
    // from the combo.
    return db::Statement::sql(
        QStringLiteral("SELECT idcaja AS \"IDCAJA\", nombre AS \"DESCRIPCION\" FROM cajas WHERE estado = 'A' ORDER BY nombre"));
}

Carga Cargar(shell::Llamadas& db)
{
    Carga c;
    c.enRdp = shell::LeerParametro(db, QStringLiteral("EN-RDP")) == QLatin1String("S");
    db::RecordSet rs;
    // On a failed read series stays without a value, while a read with no rows gives an empty
    // vector, so a caller can tell the two apart. The enRdp already read is returned either way.
    if (!db.consultar(Series(), rs)) return c;
    std::vector<Serie> filas;
    for (; !rs.eof(); rs.next()) filas.push_back({rs.text(QStringLiteral("SERIE")), rs.text(QStringLiteral("DESCRIPCION"))});
    c.series = std::move(filas);
    return c;
}

}  // namespace frmAdm_FacturacionLogica
