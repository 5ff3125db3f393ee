#pragma once
#include "db/statement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// The workstation's counter settings, section [POS] of Vexa.ini, apart from the window.
namespace frmAdm_POSLogica {

inline const QString kTitulo = QStringLiteral("Configuracion de POS");
inline const QString kSeccion = QStringLiteral("POS");

struct Ajustes {
    QString pedido;        // PEDIDO: the order series of the standard and advanced counters
    QString prnPedidos;    // PRNPEDIDOS: the order ticket's printer
    QString prnFacturas;   // PRNFACTURAS: the receipt printer of the invoice layouts
    QString bodegas;       // BODEGAS: warehouse ids, each followed by a blank
    QString px, py, fx, fy;
    QString tipoPOS;       // "E" or "A"
};

Ajustes Leer(const QString& ini);
// The nine keys in the order the counters have always found them: PEDIDO, PRNPEDIDOS, PRNFACTURAS,
// BODEGAS, PX, PY, FX, FY, TipoPOS; the offsets as numbers. False (with `motivo`) when the file could not
// be written; the keys written before the failure stay.
bool Grabar(const QString& ini, const Ajustes& a, QString* motivo = nullptr);

// An offset as written to the file: a decimal comma is taken as the point ("1,5" -> "1.5"), commas
// beside a point are thousands separators; empty or not a number -> "0".
QString NumeroIni(const QString& texto);

// Whether the stored BODEGAS names the warehouse: split on blanks and compared whole ("10" is not 1 or 0),
// letters in any case.
bool BodegaMarcada(const QString& bodegas, const QString& idBodega);
// The ticked ids, in list order, each followed by one blank; "" when none.
QString ArmarBodegas(const QStringList& marcadas);

// "Avanzado" for the stored "A", "Estandar" for anything else; and back to the key's letter.
int IndiceTipo(const QString& tipoPOS);
QString LetraTipo(const QString& entrada);
inline const QStringList kTipos = {QStringLiteral("Estandar"), QStringLiteral("Avanzado")};

db::Statement Bodegas();

// The warehouses the counter may sell from; nothing when the read failed.
struct Bodega {
    QString idBodega, nombre;
};
std::optional<std::vector<Bodega>> ListarBodegas(shell::Llamadas& db);

}  // namespace frmAdm_POSLogica
