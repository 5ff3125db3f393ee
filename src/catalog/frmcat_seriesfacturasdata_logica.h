#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QDate>
#include <QString>
#include <optional>

namespace shell {
class Llamadas;
}

// What the invoice-series edit window decides apart from its widgets: the checks of "Grabar" in
// their order, the statements of its choice lists, and the save it sends.
namespace frmCat_SeriesFacturasDataLogica {

// A masked date box as the window reads it: empty (the bare mask), a real date, or neither.
struct Fecha {
    bool vacia = true;
    std::optional<QDate> fecha;
};

// The entries of the window: texts as typed, choices by their codes.
struct Valores {
    QString serie, descripcion, correlativo, tipo, moneda, cxcTransaccion, seriePedido, formato, largo, tipoR, anula;
    QString checklist, agencia, ccNC, ccNA;
    QString cuentaCaja, cuentaClientes, cuentaIva, cuentaVentas, sucursal, centroCosto, seccion, face, establecimiento;
    bool exportacion = false;
    QString razonSocial, nombreComercial, direccion, direccionRS, municipio, departamento, nit, codigoPostal, cai;
    QString hnEstablecimiento, hnPEmision, hnCodigoDoc, hnCorrelativoInicial, hnCorrelativoFinal;
    Fecha hnFechaInicial, hnFechaFinal;
    QString fesvTipoEstablecimiento, fesvCodigoEstablecimiento, fesvCodigoPOS, fesvZip, fesvTipoDTE;
    QString sapCuentaEfectivo, sapCuentaTarjeta, sapcc1, sapcc2, sapcc3, sapcc4;
};

// A refused entry: the message, the control that gets the focus, and the tab shown first ("" = stay).
struct Aviso {
    QString texto;
    QString control;
    QString pestana = {};
};

// The checks of "Grabar" before the order-series question (steps 1 to 9).
std::optional<Aviso> RevisarInicio(const Valores& v);
// Whether the order-series question is asked: a series with order ("T") outside single-series mode
// (SFUnica absent or blank); its missing receivables transaction is refused first.
bool PreguntaSeriePedido(const Valores& v, const QString& sfUnica);
std::optional<Aviso> RevisarTransaccion(const Valores& v);
// The checks after it: the check list, the agency, the "Impresion" tab, and the Honduras dates, which
// are sent only when they are real dates.
std::optional<Aviso> RevisarFinal(const Valores& v);

// xopSetSeriesFacturas '08': the warning about the chosen order series ("" = none).
db::Statement SentenciaAviso(const Valores& v);
// '04' (new) or '05' with every parameter in its order; `oCorrelativo` is the correlative as loaded
// (0 for a new series), so the server moves it only from there.
db::Statement SentenciaGrabar(const Valores& v, bool nuevo, qint64 oCorrelativo, const QString& usuario);
// '07': the record.
db::Statement SentenciaLeer(const QString& serie);

// The choice lists.
db::Statement SentenciaFormatos();
db::Statement SentenciaMonedas();
db::Statement SentenciaAgencias();
// Order series of the kind the invoice series needs: POS for type "M", VTA otherwise.
db::Statement SentenciaSeriesPedido(const QString& tipo);
// Invoice receivables transactions of the currency that no other series holds; `propia` (the loaded
// series' own code) stays offered.
db::Statement SentenciaTransacciones(const QString& moneda, const QString& propia);
// Note transactions of a kind ("N" credit, "A" payment).
db::Statement SentenciaNotas(const QString& tipo2);

// SFUnica, read when the window opens: "S" is single-series mode.
QString LeerSerieUnica(shell::Llamadas& db);

// A stored series as the window shows it: its codes and texts, the names shown beside codes the lists
// may not offer, and what the server says may change.
struct Registro {
    Valores v;
    QDate hnFechaInicial, hnFechaFinal;
    QString dTipo, dMoneda, dFormato, dTipoR, dAnula, dAgencia, dNC, dNA, dSucursal, dCentro, dSeccion, dTipoE, dTipoDTE;
    QString dSeriePedido, dTransaccion;
    qint64 correlativo = 0;
    bool modifica = true;   // Modifica1 "N": type, transaction, electronic and currency stay
    ui::DatosAuditoria auditoria;
};
// The read of '07': `leida` false when it failed (its message shown); no record when the series is not there.
struct Lectura {
    bool leida = false;
    std::optional<Registro> registro;
};
Lectura Leer(shell::Llamadas& db, const QString& serie);
QString NoExiste(const QString& serie);

// What "Grabar" knows beyond the boxes.
struct Entorno {
    bool nuevo = false;
    QString sfUnica;
    qint64 oCorrelativo = 0;
    QString usuario;
};
// "Grabar": the checks in their order, the order-series warning (its question, answered No, saves
// nothing), then the save. `aviso` is the refused entry the window shows; `grabado` the save went through.
struct Guardado {
    bool grabado = false;
    std::optional<Aviso> aviso;
};
Guardado Grabar(shell::Llamadas& db, const Valores& v, const Entorno& e);

}  // namespace frmCat_SeriesFacturasDataLogica
