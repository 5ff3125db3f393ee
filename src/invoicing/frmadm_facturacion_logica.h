#pragma once
#include "db/statement.h"

#include <QString>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// The workstation's invoicing settings in Vexa.ini, apart from the window: per invoice series its
// printer and print offsets, for the workstation its cash box and receipt printer.
namespace frmAdm_FacturacionLogica {

inline const QString kTitulo = QStringLiteral("Configuracion de Facturacion");

// The key of a series' invoice printer: PRNFACTURAS, or "<login>-FacturaRDP" when Parametros EN-RDP is
// "S" (one workstation shared by several users, each with a printer of their own).
QString ClaveImpresora(bool enRdp, const QString& login);

struct AjustesSerie {
    QString impresora;
    QString fx;
    QString fy;
};
AjustesSerie LeerSerie(const QString& ini, const QString& serie, bool enRdp, const QString& login);
// Writes the printer under its key with RD "S" (per user) or "N", and FX and FY as numbers (an empty box
// is 0). False when the file could not be written.
bool GrabarSerie(const QString& ini, const QString& serie, bool enRdp, const QString& login, const AjustesSerie& a);

inline const QString kSeccionCaja = QStringLiteral("CAJA");
struct AjustesCaja {
    QString caja = QStringLiteral("0");   // the cash box id; "0" = none
    QString texto;                        // its description
    QString impresoraRecibos;
};
AjustesCaja LeerCaja(const QString& ini);
// CAJA as a number, CAJATXT and PRNRECIBOS as they stand.
bool GrabarCaja(const QString& ini, const AjustesCaja& a);

// The number a box holds as written to the file: "1,5" is 15, "" is 0.
QString NumeroIni(const QString& texto);

db::Statement Series();
db::Statement Cajas();

// What the window reads when it opens: Parametros EN-RDP, then the invoice series (nothing when the
// read failed).
struct Serie {
    QString serie;
    QString descripcion;
};
struct Carga {
    bool enRdp = false;
    std::optional<std::vector<Serie>> series;
};
Carga Cargar(shell::Llamadas& db);

}  // namespace frmAdm_FacturacionLogica
