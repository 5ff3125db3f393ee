#pragma once
#include "db/statement.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace shell {
class Llamadas;
}

// What the invoicing report decides, apart from its window: which designer and statement a report type
// takes, its subtitle, the date checks and the workbook copy of each type.
namespace frmRep_FacturacionLogica {

// The eighteen rows of `cbTipo`, in order.
QStringList Tipos();

// What the window holds when a button is pressed.
struct Criterios {
    QString fechaInicial, fechaFinal;  // the masked boxes' text, "dd-MM-yyyy"
    QString textoTipo;                 // the chosen cbTipo row
    QString textoMoneda;               // the chosen cbMoneda row
    QString vInicial, vFinal, vInicialN;
    QString series;                    // cmdSeries.Tag: a comma list, "" every series
    int instalacion = 0;               // gIdInstalacion
    QString pais;                      // gIdAgencia
};

// A date check's refusal: its message and the box that gets the focus; nothing when both dates do.
struct Rechazo {
    QString mensaje;
    QString control;
};
std::optional<Rechazo> RevisarFechas(const Criterios& c);

enum class Accion { Nada, Diseno, DescuentosResumido, DescuentosDetallado, DteXls, Respaldo };

// "Imprimir" of a type: the designer and its statement, a workbook, the backup window or nothing.
struct Plan {
    Accion accion = Accion::Nada;
    QString diseno;                 // arRep_...
    QString procedimiento;          // xopGetFacturas, xopRepFacturas, xopRepDescuentos
    QString selector;
    bool conVendedores = true;      // type 10 sends no seller range
    bool recodificar = false;       // type 05: "FECHA" reads "CODIGO", no series, number or payment
    QString tagRespaldo;            // 17 "F", 18 "D"
};
Plan PlanImprimir(const QString& tipo, int instalacion, const QString& pais);

// "Excel" of a type: the grid copy from a first grid column (1 or 2), without the last column for
// type 02, with sheet columns kept as text; or a workbook routine; or "Not Implemented".
struct PlanExcel {
    Accion accion = Accion::Nada;   // Diseno stands for the grid copy here
    QString selector;
    int primeraColumna = 1;
    bool sinUltima = false;
    QStringList columnasTexto;
};
PlanExcel PlanExportar(const QString& tipo, int instalacion);

// The report statement: @FECHA_INICIAL, @FECHA_FINAL ("yyyy-MM-dd"), @IDMONEDA (trimmed), @VINICIAL,
// @VFINAL (unless left out), @Series, each bound.
db::Statement Sentencia(const QString& procedimiento, const QString& selector, const Criterios& c, bool conVendedores = true);

// The subtitle `lTipo` of a type.
QString Subtitulo(const QString& tipo, const Criterios& c);

// "dd-MM-yyyy" to "yyyy-MM-dd"; "" when it is not a date.
QString FechaSql(const QString& texto);

// The seller range the window starts with (xopGetReportLimits 'C': MINIMO, MAXIMO); nothing when the
// read failed or answered no row.
std::optional<std::pair<QString, QString>> LimitesVendedores(shell::Llamadas& db);

}  // namespace frmRep_FacturacionLogica
