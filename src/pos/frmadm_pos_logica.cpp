/*
 * Converts between the ini file's text and the Ajustes struct, and supplies the warehouse query.
 * Leer() and Grabar() handle the same keys in the same section, while the small helpers translate
 * offsets, warehouse lists and type letters. None of it touches a widget, and no state is kept
 * between calls.
 */
#include "pos/frmadm_pos_logica.h"

#include "shell/llamadas.h"

#include "base/ini.h"
#include "base/texto.h"

namespace frmAdm_POSLogica {

namespace {

QString leer(const QString& ini, const char* clave)
{
    return Funciones::LeerIni(ini, kSeccion, QLatin1String(clave), QString());
}

}  // namespace

Ajustes Leer(const QString& ini)
{
    // Filled by position, so the keys must stay in the order of the struct's fields.
    return {leer(ini, "PEDIDO"), leer(ini, "PRNPEDIDOS"), leer(ini, "PRNFACTURAS"), leer(ini, "BODEGAS"),
            leer(ini, "PX"),     leer(ini, "PY"),         leer(ini, "FX"),          leer(ini, "FY"),
            leer(ini, "TipoPOS")};
}

bool Grabar(const QString& ini, const Ajustes& a, QString* motivo)
{
    // The whole table is built before the first write, so the offsets are already converted. The
    // other values go out as given.
    const std::pair<const char*, QString> claves[] = {
        {"PEDIDO", a.pedido},       {"PRNPEDIDOS", a.prnPedidos}, {"PRNFACTURAS", a.prnFacturas},
        {"BODEGAS", a.bodegas},     {"PX", NumeroIni(a.px)},      {"PY", NumeroIni(a.py)},
        {"FX", NumeroIni(a.fx)},    {"FY", NumeroIni(a.fy)},      {"TipoPOS", a.tipoPOS},
    };
    for (const auto& [clave, valor] : claves)
        if (!Funciones::EscribirIni(ini, kSeccion, QLatin1String(clave), valor, motivo)) return false;
    return true;
}

QString NumeroIni(const QString& texto)
{
    QString t = texto;
    // "1,234" becomes "1.234", while "1,234.5" keeps its comma for ADecimal to handle.
    if (!t.contains(QLatin1Char('.'))) t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Funciones::ADecimal(t).texto();
}

bool BodegaMarcada(const QString& bodegas, const QString& idBodega)
{
    const QString id = idBodega.trimmed();
    if (id.isEmpty()) return false;
    // Skipping empty parts drops the piece after the closing blank: "1 10 " gives "1" and "10".
    const QStringList ids = bodegas.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::any_of(ids.begin(), ids.end(),
                       [&](const QString& b) { return b.compare(id, Qt::CaseInsensitive) == 0; });
}

QString ArmarBodegas(const QStringList& marcadas)
{
    QString s;
    for (const QString& id : marcadas) s += id + QLatin1Char(' ');
    return s;
}

int IndiceTipo(const QString& tipoPOS)
{
    // An exact, case-sensitive match; the results are positions in kTipos.
    return tipoPOS == QLatin1String("A") ? 1 : 0;
}

QString LetraTipo(const QString& entrada)
{
    return entrada.left(1);
}

db::Statement Bodegas()
{
    return db::Statement::opcion(QStringLiteral("xopGetBodegas"), QStringLiteral("E"));
}

std::optional<std::vector<Bodega>> ListarBodegas(shell::Llamadas& db)
{
    db::RecordSet rs;
    // A failed query gives no value, whereas a query without rows gives an empty vector.
    if (!db.consultar(Bodegas(), rs)) return std::nullopt;
    std::vector<Bodega> out;
    for (; !rs.eof(); rs.next()) out.push_back({rs.text(QStringLiteral("IDBODEGA")), rs.text(QStringLiteral("NOMBRE"))});
    return out;
}

}  // namespace frmAdm_POSLogica
