#pragma once
#include "base/decimal.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// What the reprint chooser decides apart from its window: the caption of format 115's legend and the
// lines of the cash receipt. What each format code prints is the format table's chooser step.
namespace frmCon_FacturasImprimirLogica {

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
