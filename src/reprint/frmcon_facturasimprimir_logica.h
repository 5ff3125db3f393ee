#pragma once
#include "base/decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// What the reprint chooser decides apart from its window: which preparation each format code takes, the
// printer registered for it, the caption of format 115's legend and the lines of the cash receipt.
namespace frmCon_FacturasImprimirLogica {

// Directa: the direct layouts, printed at once with the series' paper length; LeyendaYCertificar: the
// legend prompt for holders of VX03 (1 for the rest), then the certification; Certificar: certified
// and printed without a legend.
enum class Preparacion { Directa, LeyendaYCertificar, Certificar };
// None for a code the chooser does not print.
std::optional<Preparacion> PreparacionDe(int formato);

// What a chooser layout is called with.
struct Llamada {
    QString serie;
    int numero = 0;
    short leyenda = 0;
    double largo = 0;   // the series' paper length in inches
};
// Prints (or previews) the invoice; throws std::exception when the layout fails half way.
using Impresion = std::function<void(const Llamada& llamada)>;

// The layout of a code the chooser knows; an empty one takes it out. A known code without a layout
// tells the user its format is not available in this version.
void RegistrarFormato(int formato, Impresion impresion);
Impresion FormatoDe(int formato);

// FelV2.CertificarDocumento: -1 when the invoice is certified now or was before. The program's own
// until a test sets another.
using Certificador = std::function<short(const QString& tipo, const QString& serie, int numero, short forzar)>;
void FijarCertificador(Certificador certificador);
Certificador CertificadorActual();

// Format 115's copy caption: 2 "ORIGINAL", 3 "COPIA 1", 4 "COPIA 2", any other "RE IMPRESION".
QString TextoLeyenda115(short leyenda);

// The cash receipt as the database answers it.
struct EncabezadoRecibo {
    QString nit, cliente, nombre, direccion, serie;
    base::Decimal valor;
};
struct DocumentoRecibo {
    QString descripcion, numero;
    base::Decimal valor;
};
struct PagoRecibo {
    QString tipo, moneda, banco, numeroEx;
    base::Decimal valor, tasa, total;
};
struct Recibo {
    QString cctran;
    int ccnum = 0;
    EncabezadoRecibo encabezado;
    std::vector<DocumentoRecibo> documentos;
    std::vector<PagoRecibo> pagos;
};

// The receipt's lines, one printed line each, in order: the name and address cut into pieces of at most
// 40 characters (after the last blank, or at 40 when a piece holds none), "Fecha" the moment of the
// reprint, "Cajero" the login that reprints.
QStringList LineasRecibo(const Recibo& recibo, const QDateTime& fecha, const QString& cajero);

}  // namespace frmCon_FacturasImprimirLogica
