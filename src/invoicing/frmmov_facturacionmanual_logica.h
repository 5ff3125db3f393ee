#pragma once
#include "invoicing/creacionfactura.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// What the manual-numbering form checks before it sends anything.
namespace frmMov_FacturacionManualLogica {

inline const QString kTitulo = QStringLiteral("Facturacion Manual");
inline const QString kFechaInvalida = QStringLiteral("Ingrese una fecha valida");
inline const QString kNumeroInvalido = QStringLiteral("Ingrese un numero valildo");

// The invoice number typed: the digits it starts with (thousands separators and blanks dropped), so
// "12abc" is 12; 0 when it starts with none or they do not fit a number.
qint64 NumeroDe(const QString& texto);

// The number and date to send, or the message that stops the form (the date is checked first).
struct Envio {
    qint64 numero = 0;
    QDate fecha;
};
struct Revision {
    std::optional<Envio> envio;
    QString aviso;
};
Revision Revisar(const std::optional<QDate>& fecha, const QString& numero);

// "Facturar": the number and date checked (the message that stops the form shown, answering false),
// then the invoice asked of the one invoice-creating call (`crear`); its refusal is shown titled
// "ERROR". True once the order was sent, made or refused.
using Crear = std::function<CreacionFactura::Respuesta(const db::Statement&)>;
bool FacturarManual(const Crear& crear, const QString& serie, int numero, const QString& usuario, const QString& corrida,
                    const std::optional<QDate>& fecha, const QString& numeroFactura);

}  // namespace frmMov_FacturacionManualLogica
